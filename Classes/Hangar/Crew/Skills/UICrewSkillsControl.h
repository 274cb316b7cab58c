#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/UI/UIControl.h"

#include <map>
#include <string>

class UISkillControl;
class UISkillDescriptionControl;

/// Hears what the player does on the skills page.
class UICrewSkillsControlDelegate
{
public:
    virtual ~UICrewSkillsControlDelegate() = default;

    virtual void TankClassSelected(Tank::eTankClass tankClass) = 0;
    virtual void SkillSelected(const std::string& name, bool byUser) = 0;
    virtual void TrainSkillPressed() = 0;
    virtual void ResetSkillsPressed() = 0;
    virtual void ForceTrainSkillPressed() = 0;
    virtual void SkillDescriptionViewToggled() = 0;
};

/// The skills page: a button for each vehicle class, a row of skill cells for each, the selected skill's description
/// and a footer with the actions. The crew experience of a class shows in the title while it is handed out.
class UICrewSkillsControl final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDelegate(UICrewSkillsControlDelegate* newDelegate) { delegate = newDelegate; }

    /// Puts the cell into its class's row; a tap on it selects its skill.
    void AddSkillControl(Tank::eTankClass tankClass, const std::string& name, UISkillControl* cell);
    UISkillControl* GetSkillControl(const std::string& name) const;
    /// Marks the cell of this skill alone, and tells the delegate.
    void SelectSkill(const std::string& name, bool byUser);

    UISkillDescriptionControl* GetSkillDescriptionControl() const;
    Pelma::UIControl* GetTrainButton() const;
    Pelma::UIControl* GetForceTrainButton() const;
    void SetTrainButtonText(const std::string& key);
    void SetResetButtonVisible(bool visible);
    void SetScreenDescriptionText(const std::string& key, const Pelma::Color& color);
    /// The crew experience of the selected class in the title, in place of its icon.
    void SetUndistributedXpVisible(bool visible);
    /// What the class has left to hand out, of all it had.
    void SetDistributionProgress(Tank::eTankClass tankClass, int32_t remaining, int32_t total);
    /// Marks a class that still has crew experience to hand out. Its button no longer leads anywhere.
    void SetVehicleClassUndistributedIndicator(Tank::eTankClass tankClass, bool shown);

    void LoadFromYamlNodeCompleted() override;
    void UpdateLayout() override;

    /// The panel of vehicle classes is a quarter as wide as it is high.
    static float ClassPanelWidth(float height);

private:
    void OnSkillPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnClassPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnTrain() { Tell(&UICrewSkillsControlDelegate::TrainSkillPressed); }
    void OnForceTrain() { Tell(&UICrewSkillsControlDelegate::ForceTrainSkillPressed); }
    void OnReset() { Tell(&UICrewSkillsControlDelegate::ResetSkillsPressed); }
    void OnToggleView() { Tell(&UICrewSkillsControlDelegate::SkillDescriptionViewToggled); }
    void Tell(void (UICrewSkillsControlDelegate::*operation)());

    UICrewSkillsControlDelegate* delegate = nullptr;
    std::map<std::string, UISkillControl*> cells; // owned by their rows
};
