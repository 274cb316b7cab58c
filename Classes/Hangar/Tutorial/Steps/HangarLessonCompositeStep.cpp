/*
 * Turns the calls in which a lesson is written into step objects, each created with this
 * composite's tutorial and appended to its list. Nothing is played here: the calls only record
 * what the steps will need when they run. Plain steps go in through AddStep, which returns this
 * composite so that the chain goes on at the same level; nested composites go in through Append,
 * which returns the new child so that the following calls fill it. Optional properties are set on
 * a step before it is added, because the chain does not hand plain steps back.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonCompositeStep.h"

#include "Classes/Hangar/Tutorial/Steps/HangarLessonCrewSteps.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonGarageSteps.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonLayerSteps.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonModuleSteps.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonParallelStep.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonResultsSteps.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonSequenceStep.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonWaitSteps.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

namespace
{
/// A button's frame lies this far inside it.
constexpr float kButtonMargin = 2;

/// Keys are plain ASCII, so each character becomes one wide character.
std::wstring Widen(const std::string& key)
{
    // Copies char by char without decoding, so a multi-byte UTF-8 character in a key would fall
    // apart into several wide ones.
    return {key.begin(), key.end()};
}

UIHangarTutorialLayer::DialogSettings Settings(bool withShadow, int sides)
{
    // The third field is left value-initialised. A caller who needs it set passes whole settings
    // to the other ShowDialog overload.
    return {withShadow, sides, {}};
}
} // namespace

HangarLessonCompositeStep::~HangarLessonCompositeStep() = default;

HangarLessonCompositeStep* HangarLessonCompositeStep::SetPredicate(HangarPredicate newPredicate)
{
    // The base stores the predicate; the override is there for its return type, which lets
    // StartSequenceIf and Loop return the result as a composite to be filled.
    HangarLessonStep::SetPredicate(newPredicate);
    return this;
}

// The builders below all end here, directly or through Append. The step must not be null, as it is
// dereferenced at once.
HangarLessonCompositeStep* HangarLessonCompositeStep::AddStep(const RefPtr<HangarLessonStep>& step)
{
    // The parent is what leads a chain back out of a nested composite when its end call is
    // reached.
    step->SetParent(this);
    steps.push_back(step);
    return this;
}

// The chain moves into the new sequence. In StartSequence("a")->Wait(1)->EndSequence()->Wait(2)
// the first wait lands in the sequence, and the second in the composite on which StartSequence was
// called.
HangarLessonCompositeStep* HangarLessonCompositeStep::StartSequence(const std::string& label)
{
    HangarLessonCompositeStep* sequence = Append(MakeRef<HangarLessonSequenceStep>(GetTutorial()));
    sequence->SetLabel(label);
    return sequence;
}

HangarLessonCompositeStep* HangarLessonCompositeStep::StartSequenceIf(HangarPredicate predicate)
{
    // The predicate goes to the new sequence and not to this composite. Inside a Switch, this is
    // the way to write a branch with its condition.
    return Append(MakeRef<HangarLessonSequenceStep>(GetTutorial()))->SetPredicate(predicate);
}

// Each step added directly to the fork is a side of its own. A side made of several steps in a row
// has to be wrapped in StartSequence and EndSequence.
HangarLessonCompositeStep* HangarLessonCompositeStep::Fork(const std::string& label)
{
    HangarLessonCompositeStep* fork = Append(MakeRef<HangarLessonParallelStep>(GetTutorial()));
    fork->SetLabel(label);
    return fork;
}

HangarLessonCompositeStep* HangarLessonCompositeStep::Loop(HangarPredicate predicate)
{
    // The predicate belongs to the loop as a whole; the steps added to it afterwards may carry
    // their own.
    return Append(MakeRef<HangarLessonLoopStep>(GetTutorial()))->SetPredicate(predicate);
}

// Takes no predicate itself, since the choice rests on those of the branches. They are tried in
// the order in which they were added, so a branch without a condition belongs last.
HangarLessonCompositeStep* HangarLessonCompositeStep::Switch(const std::string& label)
{
    HangarLessonCompositeStep* choice = Append(MakeRef<HangarLessonSwitchStep>(GetTutorial()));
    choice->SetLabel(label);
    return choice;
}

HangarLessonCompositeStep* HangarLessonCompositeStep::CancelLesson()
{
    return AddStep(MakeRef<HangarLessonCancelStep>(GetTutorial()));
}

// Packs the two loose options into settings and leaves the rest to the overload below, so both
// forms create the same kind of step.
HangarLessonCompositeStep* HangarLessonCompositeStep::ShowDialog(const std::string& textKey,
                                                                 const std::string& controlPath, bool withShadow,
                                                                 int sides)
{
    return ShowDialog(textKey, controlPath, Settings(withShadow, sides));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ShowDialog(const std::string& textKey,
                                                                 const std::string& controlPath,
                                                                 const UIHangarTutorialLayer::DialogSettings& settings)
{
    // The step takes its text key as a wide string, hence the conversion here, while control paths
    // stay narrow.
    return AddStep(MakeRef<HangarLessonDialogStep>(GetTutorial(), Widen(textKey), controlPath, settings));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ShowDialogForGeneratedControlPath(const std::string& textKey,
                                                                                        ControlPathGenerator generator,
                                                                                        const std::string& controlPath,
                                                                                        bool withShadow, int sides)
{
    auto step =
        MakeRef<HangarLessonDialogStep>(GetTutorial(), Widen(textKey), controlPath, Settings(withShadow, sides));
    // The generator is handed over, not called, so no path is generated while the lesson is being
    // put together. The fixed path goes to the step as well.
    step->SetControlPathGenerator(std::move(generator));
    return AddStep(step);
}

// The one highlight builder that lets the caller choose the margin. The others fix it at 0 or at
// kButtonMargin.
HangarLessonCompositeStep* HangarLessonCompositeStep::ClipHighlight(bool keepUpdating, const std::string& controlPath,
                                                                    const std::string& excludedControlPath, float left,
                                                                    float top, float right, float bottom, float margin)
{
    return AddStep(MakeRef<HangarLessonClipHighlightStep>(
        GetTutorial(), keepUpdating, controlPath, excludedControlPath,
        HangarLessonHighlightControlStep::Insets{left, top, right, bottom, margin}));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightControl(const std::string& controlPath,
                                                                       const std::string& extraControlPath, float left,
                                                                       float top, float right, float bottom)
{
    // The margin is 0 and the closing flag false; HighlightButton and HighlightControlAndHide each
    // differ from this call in just one of the two.
    return AddStep(MakeRef<HangarLessonHighlightControlStep>(
        GetTutorial(), controlPath, extraControlPath,
        HangarLessonHighlightControlStep::Insets{left, top, right, bottom, 0}, false));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightButton(const std::string& controlPath,
                                                                      const std::string& extraControlPath, float left,
                                                                      float top, float right, float bottom)
{
    // Insets of 5 on each side become {5, 5, 5, 5, 2} here, where HighlightControl would pass {5,
    // 5, 5, 5, 0}.
    return AddStep(MakeRef<HangarLessonHighlightControlStep>(
        GetTutorial(), controlPath, extraControlPath,
        HangarLessonHighlightControlStep::Insets{left, top, right, bottom, kButtonMargin}, false));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightControlWithGeneratedControlPath(
    ControlPathGenerator generator, const std::string& controlPath, const std::string& extraControlPath, float left,
    float top, float right, float bottom)
{
    // Built with the same arguments as in HighlightControl; the generator is the only addition, so
    // a change to one of the two usually belongs in both.
    auto step = MakeRef<HangarLessonHighlightControlStep>(
        GetTutorial(), controlPath, extraControlPath,
        HangarLessonHighlightControlStep::Insets{left, top, right, bottom, 0}, false);
    step->SetControlPathGenerator(std::move(generator));
    return AddStep(step);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightControlAndHide(const std::string& controlPath,
                                                                              const std::string& extraControlPath,
                                                                              float left, float top, float right,
                                                                              float bottom)
{
    // The closing true is what sets this apart from HighlightControl. The insets are passed on
    // unchanged, with no margin.
    return AddStep(MakeRef<HangarLessonHighlightControlStep>(
        GetTutorial(), controlPath, extraControlPath,
        HangarLessonHighlightControlStep::Insets{left, top, right, bottom, 0}, true));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HideUI()
{
    return AddStep(MakeRef<HangarLessonHideUIStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::BringUIFront()
{
    return AddStep(MakeRef<HangarLessonBringUIFrontStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightTankCells(const std::string& listPath, bool enabled,
                                                                         bool clipToList)
{
    // The tutorial comes first, then the arguments in the order of this method's own. The two
    // flags are adjacent, and swapping them would still compile.
    return AddStep(MakeRef<HangarLessonHighlightTankCellsStep>(GetTutorial(), listPath, enabled, clipToList));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightTankClassesWithDialog(const std::string& containerPath,
                                                                                     Tank::eTankClass tankClass,
                                                                                     const std::string& titleKey,
                                                                                     const std::string& textKey,
                                                                                     int iconFrame)
{
    // Shares its step class with HighlightTank1Level. The mode given to the constructor decides
    // how vehicles are picked, and MODE_BY_CLASS needs the class set below.
    auto step = MakeRef<HangarLessonHighlightVoduvStep>(GetTutorial(), containerPath,
                                                        HangarLessonHighlightVoduvStep::MODE_BY_CLASS);
    step->SetClass(tankClass);
    step->SetTexts(Widen(titleKey), Widen(textKey), iconFrame);
    step->SetWithShadow(true);
    return AddStep(step);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightTank1Level(const std::string& containerPath,
                                                                          const std::string& textKey)
{
    // Picks by level, so no class is set. Unlike the builder above it takes neither title nor icon
    // from the caller, and it asks for the lock on the chosen vehicle instead of the shadow.
    auto step = MakeRef<HangarLessonHighlightVoduvStep>(GetTutorial(), containerPath,
                                                        HangarLessonHighlightVoduvStep::MODE_FIRST_LEVEL);
    step->SetTexts(L"", Widen(textKey), -1);
    step->SetLockOnChosen(true);
    return AddStep(step);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightMasteryParams(const std::string& controlPath,
                                                                             const Vector4& margins)
{
    return AddStep(MakeRef<HighlightMasteryParamsStep>(GetTutorial(), controlPath, margins));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ScrollToControlWithGeneratedControlPath(
    const std::string& scrollViewPath, ControlPathGenerator generator, const std::string& targetPath)
{
    // The constructor takes the two paths side by side, though the generator stands between them
    // in this method's parameters.
    auto step = MakeRef<HangarLessonScrollStep>(GetTutorial(), scrollViewPath, targetPath);
    step->SetControlPathGenerator(std::move(generator));
    return AddStep(step);
}

// Only waits for the action. LockOnControlAndWaitAction also restricts input to one control in the
// meantime.
HangarLessonCompositeStep* HangarLessonCompositeStep::WaitAction(HangarAction action)
{
    return AddStep(MakeRef<HangarLessonWaitActionStep>(GetTutorial(), action));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::WaitWhile(HangarPredicate condition)
{
    // The wait ends once the condition is false. To wait until something has happened, pass a
    // predicate that holds as long as it has not.
    return AddStep(MakeRef<HangarLessonWaitWhileStep>(GetTutorial(), condition));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::WaitTap(bool showHint)
{
    return AddStep(MakeRef<HangarLessonWaitTapStep>(GetTutorial(), showHint));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::WaitTapControl(const std::string& controlPath, bool allowDrag)
{
    // The tap itself ends this step, whatever it brings about. Where the lesson depends on the
    // outcome, LockOnControlAndWaitAction fits better.
    return AddStep(MakeRef<HangarLessonWaitTapControlStep>(GetTutorial(), controlPath, allowDrag));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::LockOnControl(const std::string& controlPath, bool allowDrag)
{
    return AddStep(MakeRef<HangarLessonLockOnControlStep>(GetTutorial(), controlPath, allowDrag));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::LockOnControlAndWaitAction(const std::string& controlPath,
                                                                                 HangarAction action, bool allowDrag)
{
    // A single step does both jobs, so this is not the same as chaining LockOnControl and
    // WaitAction, which would append two.
    return AddStep(MakeRef<HangarLessonLockOnControlAndWaitActionStep>(GetTutorial(), controlPath, action, allowDrag));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::WaitUpdate()
{
    return AddStep(MakeRef<HangarLessonWaitUpdateStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::Wait(float seconds)
{
    return AddStep(MakeRef<HangarLessonWaitStep>(GetTutorial(), seconds));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::MarkCompleted(TutorialIds::Enum lesson, bool logAnalytics)
{
    return AddStep(MakeRef<HangarLessonMarkCompletedStep>(GetTutorial(), lesson, logAnalytics));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::SetTutorialObjective(TutorialIds::Enum lesson, bool animated)
{
    // Objective and bonus come from the same lesson in the usual case. The three-argument overload
    // exists for a bonus that is taken from another lesson.
    return SetTutorialObjective(lesson, lesson, animated);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::SetTutorialObjective(TutorialIds::Enum lesson,
                                                                           TutorialIds::Enum bonusLesson, bool animated)
{
    auto step = MakeRef<SetTutorialObjectiveStep>(GetTutorial(), lesson, bonusLesson);
    step->SetAnimated(animated);
    return AddStep(step);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::SetTutorialObjective(const std::wstring& text,
                                                                           TutorialIds::Enum lesson, bool animated)
{
    auto step = MakeRef<SetTutorialObjectiveStep>(GetTutorial(), lesson, lesson);
    // The text is passed as it stands, not as a key, so the caller must already have it in its
    // final wording. The lesson still serves for the bonus.
    step->SetText(text);
    step->SetAnimated(animated);
    return AddStep(step);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HideTutorialObjective()
{
    // Hiding is the same step with NONE for both lessons. SetAnimated is not called, so the step's
    // own default applies.
    return AddStep(MakeRef<SetTutorialObjectiveStep>(GetTutorial(), TutorialIds::NONE, TutorialIds::NONE));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::AddCompletedNotification(TutorialIds::Enum lesson)
{
    // As with the objective, the lesson stands in for its own bonus lesson.
    return AddCompletedNotification(lesson, lesson);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::AddCompletedNotification(TutorialIds::Enum lesson,
                                                                               TutorialIds::Enum bonusLesson)
{
    return AddStep(MakeRef<LessonCompletedNotificationStep>(GetTutorial(), lesson, bonusLesson));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::SetVoduvListFilter(HangarFilter* filter, bool permanent)
{
    // The filter is passed on as a plain pointer, and nothing here takes or releases it.
    // RestoreVoduvListFilter appends the counterpart.
    return AddStep(MakeRef<SetVoduvListFilterStep>(GetTutorial(), filter, permanent));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::RestoreVoduvListFilter()
{
    return AddStep(MakeRef<RestoreVoduvListFilterStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::Select2ndLevelTank()
{
    return AddStep(MakeRef<Select2ndLevelTankStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ShowSliderAnimation(const std::string& sliderPath)
{
    return AddStep(MakeRef<SliderAnimationStep>(GetTutorial(), sliderPath));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::WaitTapGunUnlock()
{
    // No path is asked for: the step gets nothing but the tutorial and has to find its control
    // itself. The same goes for WaitTapVehicleUnlock.
    return AddStep(MakeRef<LockOnGunStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::WaitTapVehicleUnlock()
{
    return AddStep(MakeRef<LockOnVehicleStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ShowFakeExcellentBattleScreen()
{
    return AddStep(MakeRef<ShowFakeExcellentBattleScreenStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::TryToShowAnyBattleResultsFaked()
{
    return AddStep(MakeRef<TryToShowAnyBattleResultsFakedStep>(GetTutorial()));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightUndistributedSkills(const std::string& controlPath)
{
    // The flag tells the two uses of this step class apart: true here, false in
    // HighlightSkillsAndHide. No class or text is set in this form.
    return AddStep(MakeRef<HighlightSkillsStep>(GetTutorial(), controlPath, true));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::HighlightSkillsAndHide(const std::string& controlPath,
                                                                             Tank::eTankClass tankClass,
                                                                             const std::string& textKey)
{
    // With the flag false, the step is given a class, a dialog text and the shadow, none of which
    // HighlightUndistributedSkills sets.
    auto step = MakeRef<HighlightSkillsStep>(GetTutorial(), controlPath, false);
    step->SetClass(tankClass);
    step->SetDialogText(Widen(textKey));
    step->SetWithShadow(true);
    return AddStep(step);
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ShowSkillProgress(const std::string& listPath,
                                                                        Tank::eTankClass tankClass)
{
    return AddStep(MakeRef<ShowSkillProgressStep>(GetTutorial(), listPath, tankClass));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ShowTrainedSkill(const std::string& listPath,
                                                                       const SkillID& skill)
{
    return AddStep(MakeRef<ShowTrainedSkillStep>(GetTutorial(), listPath, skill));
}

HangarLessonCompositeStep* HangarLessonCompositeStep::ShowCrewControl(const std::string& listPath,
                                                                      const std::string& panelPath, float delay)
{
    // The delay is not a constructor argument, so it has to be set before the step goes into the
    // list.
    auto step = MakeRef<ShowCrewControlStep>(GetTutorial(), listPath, panelPath);
    step->SetDelay(delay);
    return AddStep(step);
}
