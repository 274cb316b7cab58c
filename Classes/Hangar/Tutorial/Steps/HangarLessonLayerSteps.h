#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"

#include <optional>

/// A dialog that points at a control, and stays until the overlay is cleared.
class HangarLessonDialogStep final : public HangarLessonStep
{
public:
    HangarLessonDialogStep(HangarTutorial* tutorial, std::wstring text, std::string controlPath,
                           UIHangarTutorialLayer::DialogSettings settings);
    void Start() override;

private:
    std::wstring text;
    std::string controlPath;
    UIHangarTutorialLayer::DialogSettings settings;
};

/// Clears the overlay.
class HangarLessonHideUIStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;
    void Start() override;
};

/// Raises the overlay above what the screen has just added.
class HangarLessonBringUIFrontStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;
    void Start() override;
};

/// A frame around a control, which cuts a hole in the shadow, or the control's own "highlight" child where it has one.
class HangarLessonHighlightControlStep final : public HangarLessonStep
{
public:
    /// The rectangle grows by the four amounts and shrinks by the margin.
    struct Insets
    {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        float margin = 0;
    };

    HangarLessonHighlightControlStep(HangarTutorial* tutorial, std::string controlPath, std::string extraControlPath,
                                     const Insets& insets, bool clone);
    void Start() override;

private:
    std::string controlPath;
    std::string extraControlPath;
    Insets insets;
    bool clone;
};

/// Confines the shadow's holes and later highlights to a control, less another that lies over it; kept up to date
/// every frame when asked, and then never over by itself.
class HangarLessonClipHighlightStep final : public HangarLessonStep
{
public:
    HangarLessonClipHighlightStep(HangarTutorial* tutorial, bool keepUpdating, std::string controlPath,
                                  std::string excludedControlPath,
                                  const HangarLessonHighlightControlStep::Insets& insets);
    void Start() override;
    void Update(float timeElapsed) override;

    /// `clip` less `excluded`, kept one rectangle: the larger part that stays.
    static Pelma::Rect CutOut(Pelma::Rect clip, const Pelma::Rect& excluded);

private:
    void UpdateClipRect();

    std::string controlPath;
    std::string excludedControlPath;
    HangarLessonHighlightControlStep::Insets insets;
    bool keepUpdating;
};

/// Frames the carousel's cells of vehicles that may, or may not, go to battle.
class HangarLessonHighlightTankCellsStep final : public HangarLessonStep
{
public:
    HangarLessonHighlightTankCellsStep(HangarTutorial* tutorial, std::string listPath, bool enabled, bool clipToList);
    void Start() override;

private:
    std::string listPath;
    bool enabled;
    bool clipToList;
};

/// Lights vehicles of the research tree: those of one class, with a titled dialog, or those of the first level.
class HangarLessonHighlightVoduvStep final : public HangarLessonStep
{
public:
    enum eMode
    {
        MODE_BY_CLASS = 0,
        MODE_FIRST_LEVEL = 1,
    };

    HangarLessonHighlightVoduvStep(HangarTutorial* tutorial, std::string containerPath, eMode mode);
    void SetClass(Tank::eTankClass newClass) { tankClass = newClass; }
    void SetTexts(std::wstring newTitle, std::wstring newText, int newIconFrame);
    void SetLockOnChosen(bool lock) { lockOnChosen = lock; }
    void Start() override;

private:
    std::string containerPath;
    std::wstring title;
    std::wstring text;
    int iconFrame = -1;
    eMode mode;
    Tank::eTankClass tankClass = Tank::eTankClass(0);
    bool lockOnChosen = false;
};

/// Scrolls a view at once until a control of it is in sight.
class HangarLessonScrollStep final : public HangarLessonStep
{
public:
    HangarLessonScrollStep(HangarTutorial* tutorial, std::string scrollViewPath, std::string targetPath);
    void Start() override;

private:
    std::string scrollViewPath;
    std::string targetPath;
};

/// The crew mastery panel's title and the bars of its parameter table, with their dialog.
class HighlightMasteryParamsStep final : public HangarLessonStep
{
public:
    HighlightMasteryParamsStep(HangarTutorial* tutorial, std::string controlPath, const Pelma::Vector4& margins);
    void Start() override;

    /// The panel's title and the bar rows of the first parameter table in its "Content", before the margins; none
    /// without a title.
    static std::optional<Pelma::Rect> FrameOf(const Pelma::UIControl& panel);
    /// What the step's words tell of, and so stand clear of: the frame, and the whole table with the figures below its
    /// bars. The frame alone without a table.
    static std::optional<Pelma::Rect> ToldOf(const Pelma::UIControl& panel);

private:
    std::string controlPath;
    Pelma::Vector4 margins;
};
