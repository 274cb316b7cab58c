#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"

class HangarFilter;

/// Shows only some vehicles in the carousel; one that is not permanent stands in until the filter is restored.
class SetVoduvListFilterStep final : public HangarLessonStep
{
public:
    SetVoduvListFilterStep(HangarTutorial* tutorial, HangarFilter* filter, bool permanent);
    ~SetVoduvListFilterStep() override;
    void Start() override;

private:
    Pelma::RefPtr<HangarFilter> filter;
    bool permanent;
};

/// Brings back the carousel's filter that was in use before.
class RestoreVoduvListFilterStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;
    void Start() override;
};

/// Selects the tutorial's second-level vehicle.
class Select2ndLevelTankStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;
    void Start() override;
};

/// Sets the garage's objective panel to a lesson, with the reward of another, or hides it. It waits for as long as
/// another view than the garage's main one is on top.
class SetTutorialObjectiveStep final : public HangarLessonStep
{
public:
    SetTutorialObjectiveStep(HangarTutorial* tutorial, TutorialIds::Enum lesson, TutorialIds::Enum bonusLesson);
    void SetText(std::wstring newText) { text = std::move(newText); }
    void SetAnimated(bool isAnimated) { animated = isAnimated; }
    void Start() override;
    void Update(float timeElapsed) override;

private:
    bool TrySet();

    TutorialIds::Enum lessonId;
    TutorialIds::Enum bonusLessonId;
    std::wstring text;
    bool animated = true;
};

/// The notification that a lesson is complete, with the reward of another; nothing else can be touched until the
/// player has closed it.
class LessonCompletedNotificationStep final : public HangarLessonStep
{
public:
    LessonCompletedNotificationStep(HangarTutorial* tutorial, TutorialIds::Enum lesson, TutorialIds::Enum bonusLesson);
    void Start() override;
    void HandleAction(HangarAction action) override;

private:
    TutorialIds::Enum lessonId;
    TutorialIds::Enum bonusLessonId;
};

/// How much experience the selected vehicle still lacks for the next one.
class ShowNotEnoughXpStep final : public HangarLessonStep
{
public:
    ShowNotEnoughXpStep(HangarTutorial* tutorial, std::string controlPath);
    void Start() override;
    /// What researching the vehicle costs from the vehicle before it; 0 for a premium one and one with none before.
    int GetVehicleXpCost(ItemCompactDescr vehicle) const;

private:
    std::string controlPath;
};

/// A ghost of a slider's thumb that slides to the slider's end, over and over, until the overlay is cleared.
class SliderAnimationStep final : public HangarLessonStep
{
public:
    static constexpr float kSlideSeconds = 2.0f;

    SliderAnimationStep(HangarTutorial* tutorial, std::string sliderPath);
    ~SliderAnimationStep() override;
    void Start() override;

private:
    void StartAnimation();
    void OnAnimationFinished() { StartAnimation(); }

    std::string sliderPath;
    Pelma::RefPtr<Pelma::UIControl> thumb;
    Pelma::RefPtr<Pelma::UIControl> ghost;
    Pelma::Vector2 target;
};
