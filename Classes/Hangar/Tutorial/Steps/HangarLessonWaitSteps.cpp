/*
 * Each step of a hangar lesson here holds the lesson up until something happens, then calls
 * Finish(). Start() sets up what the step needs, such as a lock on the interface or a request to
 * the tutorial. After that the end comes either from Update(), which watches time or a predicate,
 * or from HandleAction(), which watches for one action. The steps share the UI layer, so a lock
 * made by one outlives it unless that step or a later one calls UnlockInterface().
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonWaitSteps.h"

#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"

HangarLessonWaitActionStep::HangarLessonWaitActionStep(HangarTutorial* tutorial, HangarAction action)
    : HangarLessonStep(tutorial)
    , action(action)
{
}

void HangarLessonWaitActionStep::HandleAction(HangarAction received)
{
    // Other actions are ignored and the step goes on waiting.
    if (received == action)
    {
        Finish();
    }
}

HangarLessonWaitWhileStep::HangarLessonWaitWhileStep(HangarTutorial* tutorial, HangarPredicate condition)
    : HangarLessonStep(tutorial)
    , condition(condition)
{
}

void HangarLessonWaitWhileStep::Start()
{
    // A condition that is already false ends the step here, without waiting for the first update.
    if (!IsPredicateTrue(condition))
    {
        Finish();
    }
}

void HangarLessonWaitWhileStep::Update(float /*timeElapsed*/)
{
    // Start() may have ended the step already, so IsFinished() is asked first and Finish() is not
    // called a second time from here.
    if (!IsFinished() && !IsPredicateTrue(condition))
    {
        Finish();
    }
}

HangarLessonWaitTapStep::HangarLessonWaitTapStep(HangarTutorial* tutorial, bool showHint)
    : HangarLessonStep(tutorial)
    , showHint(showHint)
{
}

void HangarLessonWaitTapStep::Start()
{
    GetUILayer()->WaitTap(showHint);
}

void HangarLessonWaitTapStep::HandleAction(HangarAction action)
{
    // The hook is set up by WaitTap() in Start(). It is released before Finish(), so that whatever
    // follows meets an open interface.
    if (action == ACTION_TAP_HOOK)
    {
        GetUILayer()->UnlockInterface();
        Finish();
    }
}

HangarLessonWaitStep::HangarLessonWaitStep(HangarTutorial* tutorial, float seconds)
    : HangarLessonStep(tutorial)
    , duration(seconds)
{
}

void HangarLessonWaitStep::Start()
{
    GetUILayer()->LockInterface();
    // Set here and not in the constructor, so that every start waits the full duration.
    remaining = duration;
}

void HangarLessonWaitStep::Update(float timeElapsed)
{
    remaining -= timeElapsed;
    // The wait ends on the first update that uses the time up: 0.05 s with updates of 0.03 s
    // leaves 0.02, then -0.01, and ends on the second. A duration of 0 still lasts until the first
    // update.
    if (remaining <= 0)
    {
        GetUILayer()->UnlockInterface();
        Finish();
    }
}

HangarLessonLockOnControlStep::HangarLessonLockOnControlStep(HangarTutorial* tutorial, std::string controlPath,
                                                             bool allowDrag)
    : HangarLessonStep(tutorial)
    , allowDrag(allowDrag)
    , controlPath(std::move(controlPath))
{
}

void HangarLessonLockOnControlStep::Start()
{
    Pelma::UIControl* control = GetControlByPath(controlPath);
    // A path that leads nowhere is reported, while a control that exists but is not shown is
    // passed over silently. Neither case locks anything.
    if (!control)
    {
        ReportUnknownControl(controlPath);
    }
    else if (IsShown(control))
    {
        GetUILayer()->SetAllowDrag(allowDrag);
        GetUILayer()->AddLockControl(control);
    }
    // Reached in all three cases. When a lock was made it stays in place, and the lesson needs a
    // later step that unlocks.
    Finish();
}

HangarLessonLockOnControlAndWaitActionStep::HangarLessonLockOnControlAndWaitActionStep(HangarTutorial* tutorial,
                                                                                       std::string controlPath,
                                                                                       HangarAction action,
                                                                                       bool allowDrag)
    : HangarLessonStep(tutorial)
    , action(action)
    , controlPath(std::move(controlPath))
    , allowDrag(allowDrag)
{
}

void HangarLessonLockOnControlAndWaitActionStep::Start()
{
    // Locked on a control that is missing or put away, the player could tap nothing: the step is over at once.
    Pelma::UIControl* control = GetControlByPath(controlPath);
    if (!control || !IsShown(control))
    {
        if (!control)
        {
            ReportUnknownControl(controlPath);
        }
        // The return keeps the lock below from being made after the step is over, when nothing in
        // this step would be left to release it.
        Finish();
        return;
    }
    GetUILayer()->SetAllowDrag(allowDrag);
    GetUILayer()->AddLockControl(control);
}

void HangarLessonLockOnControlAndWaitActionStep::HandleAction(HangarAction received)
{
    // Until this action comes the lock stays, whatever other actions arrive.
    if (received == action)
    {
        GetUILayer()->UnlockInterface();
        Finish();
    }
}

HangarLessonMarkCompletedStep::HangarLessonMarkCompletedStep(HangarTutorial* tutorial, TutorialIds::Enum lessonId,
                                                             bool logAnalytics)
    : HangarLessonStep(tutorial)
    , lessonId(lessonId)
    , logAnalytics(logAnalytics)
{
}

void HangarLessonMarkCompletedStep::Start()
{
    // The step is not finished here. It stays open until HandleAction() receives
    // ACTION_LESSON_MARKED, so the next step does not run ahead of the answer.
    GetTutorial()->MarkLessonCompleted(lessonId, HangarTutorial::SELECTED_VEHICLE, logAnalytics);
}

void HangarLessonMarkCompletedStep::HandleAction(HangarAction action)
{
    // The action carries no lesson id, so it is taken as the answer to the request made in
    // Start().
    if (action == ACTION_LESSON_MARKED)
    {
        Finish();
    }
}
