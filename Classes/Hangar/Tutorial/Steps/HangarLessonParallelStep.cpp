/*
 * Steps that decide how the steps below them run. The parallel step starts its children in order,
 * then passes each action and frame to them until one has finished. The switch picks one child at
 * its start and passes later calls to that one alone. Both read a child's IsFinished after each
 * call to it and then finish themselves. The cancel step ends the whole lesson through the
 * tutorial.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonParallelStep.h"

#include "Classes/Hangar/Tutorial/HangarTutorial.h"

using namespace Pelma;

void HangarLessonParallelStep::Start()
{
    const RefPtr<HangarLessonStep> self(this);
    if (steps.empty())
    {
        Finish();
        return;
    }
    // A copy with its own references: a child's start may bring the lesson to its end, and the
    // loop must still have children to walk.
    const auto children = steps;
    for (const RefPtr<HangarLessonStep>& step : children)
    {
        // Those already started run on until the lesson moves past this step.
        if (!IsPredicateTrue(step->GetPredicate()))
        {
            Finish();
            return;
        }
        step->Start();
        if (step->IsFinished())
        {
            Finish();
            return;
        }
    }
}

template <class Offer>
void HangarLessonParallelStep::OfferToEach(Offer offer)
{
    if (IsFinished())
    {
        return;
    }
    const RefPtr<HangarLessonStep> self(this);
    const auto children = steps;
    for (const RefPtr<HangarLessonStep>& step : children)
    {
        offer(*step);
        if (step->IsFinished())
        {
            Finish();
            return;
        }
    }
}

void HangarLessonParallelStep::HandleAction(HangarAction action)
{
    OfferToEach([action](HangarLessonStep& step) { step.HandleAction(action); });
}

void HangarLessonParallelStep::Update(float timeElapsed)
{
    OfferToEach([timeElapsed](HangarLessonStep& step) { step.Update(timeElapsed); });
}

void HangarLessonParallelStep::Reset()
{
    HangarLessonCompositeStep::Reset();
    for (const RefPtr<HangarLessonStep>& step : steps)
    {
        step->Reset();
    }
}

void HangarLessonSwitchStep::Start()
{
    const RefPtr<HangarLessonStep> self(this);
    for (int i = 0; i < static_cast<int>(steps.size()); ++i)
    {
        if (IsPredicateTrue(steps[i]->GetPredicate()))
        {
            // Set before the branch starts, so that an action sent during that start already
            // reaches it through HandleAction.
            chosenIndex = i;
            const RefPtr<HangarLessonStep> chosen = steps[i];
            chosen->Start();
            if (chosen->IsFinished())
            {
                Finish();
            }
            return;
        }
    }
    Finish();
}

void HangarLessonSwitchStep::HandleAction(HangarAction action)
{
    if (chosenIndex == NONE_CHOSEN || IsFinished())
    {
        return;
    }
    const RefPtr<HangarLessonStep> self(this);
    const RefPtr<HangarLessonStep> chosen = steps[chosenIndex];
    chosen->HandleAction(action);
    if (chosen->IsFinished())
    {
        Finish();
    }
}

void HangarLessonSwitchStep::Update(float timeElapsed)
{
    if (chosenIndex == NONE_CHOSEN || IsFinished())
    {
        return;
    }
    const RefPtr<HangarLessonStep> self(this);
    const RefPtr<HangarLessonStep> chosen = steps[chosenIndex];
    chosen->Update(timeElapsed);
    if (chosen->IsFinished())
    {
        Finish();
    }
}

void HangarLessonSwitchStep::Reset()
{
    HangarLessonCompositeStep::Reset();
    // Only the chosen branch was started, so it alone is reset. The predicates are asked afresh at
    // the next Start.
    if (chosenIndex != NONE_CHOSEN)
    {
        steps[chosenIndex]->Reset();
        chosenIndex = NONE_CHOSEN;
    }
}

void HangarLessonCancelStep::Start()
{
    // Finish is not called, so a sequence that reaches this step stays on it and starts nothing
    // after it.
    GetTutorial()->CancelCurrentLesson();
}
