/*
 * Gives lessons a small language of chained calls, grouped by the part of the garage they deal
 * with. Each opening call, such as StartSequence or Fork, moves the chain into a new child, and
 * the matching end call moves it back to the parent; the remaining builders stay at the same
 * level. The concrete kinds of composite derive from this class, override their own end call and
 * work on the shared list of steps. Text keys and control paths are taken as plain strings and
 * passed on to the steps without being checked here.
 */
#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Engine/Core/Base/RefPtr.h"

class HangarFilter;

/// A step made of steps, which it owns. Lessons are written as chains of its builder calls: each appends one step and
/// returns this composite, or the new composite to be filled and closed again by the end call of its kind.
class HangarLessonCompositeStep : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;
    ~HangarLessonCompositeStep() override;

    // Returns the composite type, so that a chain can go on adding steps after the predicate is
    // set.
    HangarLessonCompositeStep* SetPredicate(HangarPredicate newPredicate) override;

    // Each returns the parent when called on its own kind, and null on any other.
    virtual HangarLessonCompositeStep* EndSequence() { return nullptr; }
    // End calls must mirror the opening calls in reverse: Fork, StartSequence, EndSequence,
    // EndFork. Closing a fork with EndSequence returns null, and the next call in the chain would
    // then be made on a null pointer.
    virtual HangarLessonCompositeStep* EndFork() { return nullptr; }
    virtual HangarLessonCompositeStep* EndLoop() { return nullptr; }
    virtual HangarLessonCompositeStep* EndSwitch() { return nullptr; }

    // A reference to the live list, which later builder calls extend. Iterators into it do not
    // outlast such a call.
    const Pelma::Vector<Pelma::RefPtr<HangarLessonStep>>& GetSteps() const { return steps; }

    // Composites
    HangarLessonCompositeStep* AddStep(const Pelma::RefPtr<HangarLessonStep>& step);
    // Close with EndSequence, or the steps that follow still land inside the sequence.
    HangarLessonCompositeStep* StartSequence(const std::string& label);
    // Also closed with EndSequence, since it opens the same kind of step as StartSequence.
    HangarLessonCompositeStep* StartSequenceIf(HangarPredicate predicate);
    /// Side by side, until the first ends.
    HangarLessonCompositeStep* Fork(const std::string& label);
    /// Again and again while the predicate holds.
    HangarLessonCompositeStep* Loop(HangarPredicate predicate);
    /// The first branch whose predicate holds.
    HangarLessonCompositeStep* Switch(const std::string& label);
    HangarLessonCompositeStep* CancelLesson();

    // The overlay
    HangarLessonCompositeStep* ShowDialog(const std::string& textKey, const std::string& controlPath, bool withShadow,
                                          int sides);
    // For settings beyond the shadow and the sides; the overload above fills in just those two.
    HangarLessonCompositeStep* ShowDialog(const std::string& textKey, const std::string& controlPath,
                                          const UIHangarTutorialLayer::DialogSettings& settings);
    // For a control whose path is not known when the lesson is written. The generator is kept by
    // the step.
    HangarLessonCompositeStep* ShowDialogForGeneratedControlPath(const std::string& textKey,
                                                                 ControlPathGenerator generator,
                                                                 const std::string& controlPath, bool withShadow,
                                                                 int sides);
    // The four insets come in the order left, top, right, bottom, as in the other highlight calls,
    // with the margin after them.
    HangarLessonCompositeStep* ClipHighlight(bool keepUpdating, const std::string& controlPath,
                                             const std::string& excludedControlPath, float left, float top, float right,
                                             float bottom, float margin);
    HangarLessonCompositeStep* HighlightControl(const std::string& controlPath, const std::string& extraControlPath,
                                                float left, float top, float right, float bottom);
    /// As `HighlightControl`, a little inside the control, where a button's frame lies.
    HangarLessonCompositeStep* HighlightButton(const std::string& controlPath, const std::string& extraControlPath,
                                               float left, float top, float right, float bottom);
    HangarLessonCompositeStep* HighlightControlWithGeneratedControlPath(ControlPathGenerator generator,
                                                                        const std::string& controlPath,
                                                                        const std::string& extraControlPath, float left,
                                                                        float top, float right, float bottom);
    /// With the control's highlight cloned above the shadow.
    HangarLessonCompositeStep* HighlightControlAndHide(const std::string& controlPath,
                                                       const std::string& extraControlPath, float left, float top,
                                                       float right, float bottom);
    HangarLessonCompositeStep* HideUI();
    HangarLessonCompositeStep* BringUIFront();
    HangarLessonCompositeStep* HighlightTankCells(const std::string& listPath, bool enabled, bool clipToList);
    // Both keys are plain ASCII and are widened for the step.
    HangarLessonCompositeStep* HighlightTankClassesWithDialog(const std::string& containerPath,
                                                              Tank::eTankClass tankClass, const std::string& titleKey,
                                                              const std::string& textKey, int iconFrame);
    HangarLessonCompositeStep* HighlightTank1Level(const std::string& containerPath, const std::string& textKey);
    HangarLessonCompositeStep* HighlightMasteryParams(const std::string& controlPath, const Pelma::Vector4& margins);
    HangarLessonCompositeStep* ScrollToControlWithGeneratedControlPath(const std::string& scrollViewPath,
                                                                       ControlPathGenerator generator,
                                                                       const std::string& targetPath);

    // Waiting
    HangarLessonCompositeStep* WaitAction(HangarAction action);
    HangarLessonCompositeStep* WaitTap(bool showHint);
    /// For as long as the predicate holds.
    HangarLessonCompositeStep* WaitWhile(HangarPredicate condition);
    /// Until the locked control is tapped.
    HangarLessonCompositeStep* WaitTapControl(const std::string& controlPath, bool allowDrag);
    // Compare WaitTapControl, which also waits for the tap, and LockOnControlAndWaitAction, which
    // waits for an action.
    HangarLessonCompositeStep* LockOnControl(const std::string& controlPath, bool allowDrag);
    HangarLessonCompositeStep* LockOnControlAndWaitAction(const std::string& controlPath, HangarAction action,
                                                          bool allowDrag);
    /// One frame.
    HangarLessonCompositeStep* WaitUpdate();
    /// With everything locked.
    HangarLessonCompositeStep* Wait(float seconds);

    // The lesson's progress
    HangarLessonCompositeStep* MarkCompleted(TutorialIds::Enum lesson, bool logAnalytics);
    HangarLessonCompositeStep* SetTutorialObjective(TutorialIds::Enum lesson, bool animated);
    // Takes the objective from the first lesson and the bonus from the second. The two have the
    // same type, so swapping them goes unnoticed by the compiler.
    HangarLessonCompositeStep* SetTutorialObjective(TutorialIds::Enum lesson, TutorialIds::Enum bonusLesson,
                                                    bool animated);
    // Shows the given text, already in its final form, in place of one derived from the lesson.
    HangarLessonCompositeStep* SetTutorialObjective(const std::wstring& text, TutorialIds::Enum lesson, bool animated);
    HangarLessonCompositeStep* HideTutorialObjective();
    HangarLessonCompositeStep* AddCompletedNotification(TutorialIds::Enum lesson);
    // The second lesson is the one whose bonus counts; the shorter form uses a single lesson for
    // both.
    HangarLessonCompositeStep* AddCompletedNotification(TutorialIds::Enum lesson, TutorialIds::Enum bonusLesson);

    // The garage's vehicles
    HangarLessonCompositeStep* SetVoduvListFilter(HangarFilter* filter, bool permanent);
    // Meant to follow SetVoduvListFilter in the chain; the two are separate steps, and nothing
    // here pairs them up.
    HangarLessonCompositeStep* RestoreVoduvListFilter();
    HangarLessonCompositeStep* Select2ndLevelTank();
    HangarLessonCompositeStep* ShowSliderAnimation(const std::string& sliderPath);

    // The module tree
    HangarLessonCompositeStep* WaitTapGunUnlock();
    HangarLessonCompositeStep* WaitTapVehicleUnlock();

    // The crew
    HangarLessonCompositeStep* HighlightUndistributedSkills(const std::string& controlPath);
    // Needs a class and a text key, whereas HighlightUndistributedSkills gets by with the path
    // alone.
    HangarLessonCompositeStep* HighlightSkillsAndHide(const std::string& controlPath, Tank::eTankClass tankClass,
                                                      const std::string& textKey);
    HangarLessonCompositeStep* ShowSkillProgress(const std::string& listPath, Tank::eTankClass tankClass);
    HangarLessonCompositeStep* ShowTrainedSkill(const std::string& listPath, const SkillID& skill);
    // The delay is a float like that of Wait and is handed to the step unchanged.
    HangarLessonCompositeStep* ShowCrewControl(const std::string& listPath, const std::string& panelPath, float delay);

    // The battle results
    HangarLessonCompositeStep* ShowFakeExcellentBattleScreen();
    HangarLessonCompositeStep* TryToShowAnyBattleResultsFaked();

protected:
    /// Appends it and hands it back.
    template <class Step>
    Step* Append(Pelma::RefPtr<Step> step)
    {
        AddStep(step);
        // The plain pointer outlives the local reference because the list now holds one too.
        // AddStep would return this composite instead, which is why opening calls go through here.
        return step.Get();
    }

    // In the order of the builder calls. The references held here keep alive the children whose
    // plain pointers the opening calls hand out.
    Pelma::Vector<Pelma::RefPtr<HangarLessonStep>> steps;
};
