#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector4.h"

class HangarContext;
class UISkillControl;

namespace Pelma
{
class UIList;
}

/// A band across the crew's skills panel at one class's row, with a dialog.
class HighlightSkillsStep final : public HangarLessonStep
{
public:
    HighlightSkillsStep(HangarTutorial* tutorial, std::string controlPath, bool findUndistributed);
    void SetDialogText(const std::wstring& newText) { text = newText; }
    void SetClass(Tank::eTankClass newClass) { tankClass = newClass; }
    void Start() override;

private:
    std::string controlPath;
    std::wstring text;
    int tankClass = -1;
    bool findUndistributed;
};

/// The skill that a class's crews train, floated above two of the carousel's vehicles.
class ShowSkillProgressStep final : public HangarLessonStep
{
public:
    ShowSkillProgressStep(HangarTutorial* tutorial, std::string listPath, Tank::eTankClass tankClass);
    ~ShowSkillProgressStep() override;
    void Start() override;

private:
    Pelma::UIControl* HighlightVehicleType(Pelma::UIControl* cell);
    void SetupSkillControl();

    std::string listPath;
    Tank::eTankClass tankClass;
    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::RefPtr<UISkillControl> skillControl;
};

/// A control floated above the carousel's vehicles, framed, joined to them by an arrow, with a dialog.
class ShowCrewHintStep : public HangarLessonStep
{
public:
    ShowCrewHintStep(HangarTutorial* tutorial, std::string listPath);
    void Start() override;

    virtual Pelma::UIControl* GetOverlayControl() = 0;
    virtual void ShowDialog(Pelma::UIControl* anchor) = 0;
    virtual float GetControlIndent() = 0;

protected:
    Pelma::UIControl* HighlightVehicles(Pelma::UIList* list);
    /// The garage's strip of what the vehicle carries stands between the carousel and what floats above it: an arrow
    /// that would end on one of its slots goes down beside it, onto the vehicles, where there is room.
    Pelma::Vector2 BesideTheInventory(Pelma::Vector2 target, const Pelma::Rect& vehicles, float rise) const;

private:
    std::string listPath;
    Pelma::Vector4 margins{-4, -4, -4, -4};
};

/// A skill level just trained, with the classes whose crews gain it.
class ShowTrainedSkillStep final : public ShowCrewHintStep
{
public:
    ShowTrainedSkillStep(HangarTutorial* tutorial, std::string listPath, const SkillID& skill);
    ~ShowTrainedSkillStep() override;
    void Start() override;
    Pelma::UIControl* GetOverlayControl() override;
    void ShowDialog(Pelma::UIControl* anchor) override;
    float GetControlIndent() override { return 10; }

    /// Fills the dialog's "Description" with a chip of `chipTemplate` for each class that gains the skill, in rows
    /// as wide as the description, and makes the dialog higher when its description cannot hold them.
    static void LayOutClasses(Pelma::UIControl& dialog, Pelma::UIControl& chipTemplate);

private:
    void SetupSkillControl();
    void SetupDialog();

    SkillID skillId;
    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::RefPtr<UISkillControl> skillControl;
    Pelma::RefPtr<Pelma::UIControl> dialog;
    Pelma::RefPtr<Pelma::UIControl> vehicleTypeTemplate;
};

/// The garage's crew button, lifted above the vehicles; after a tap it flies back to its place.
class ShowCrewControlStep final : public ShowCrewHintStep
{
public:
    enum eState
    {
        STATE_IDLE = 0,
        STATE_DELAY = 1,
        STATE_WAIT_TAP = 2,
        STATE_RETURN = 3,
    };

    ShowCrewControlStep(HangarTutorial* tutorial, std::string listPath, std::string panelPath);
    void SetDelay(float seconds) { delay = seconds; }
    void Start() override;
    void HandleAction(HangarAction action) override;
    void Update(float timeElapsed) override;
    Pelma::UIControl* GetOverlayControl() override;
    void ShowDialog(Pelma::UIControl* anchor) override;
    float GetControlIndent() override { return 5; }

private:
    void SetState(eState newState);
    void OnAnimationFinished();

    std::string panelPath;
    Pelma::Vector2 buttonPosition;
    Pelma::Vector2 buttonPivot;
    float delay = 0;
    Pelma::UIControl* panel = nullptr; // owned by the screen
    Pelma::RefPtr<Pelma::UIControl> buttonClone;
    eState state = STATE_IDLE;
};
