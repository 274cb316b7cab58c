/*
 * Runs a lesson's steps in turn. StartStep goes forward from the current index until a step waits
 * or the list ends. Each later action or frame goes to that waiting step alone, and once it has
 * finished the walk goes on. The loop replaces Finish, so that the end of the list leads to a new
 * round while its predicate holds.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonSequenceStep.h"

#include "Engine/Core/Base/Logger.h"

using namespace Pelma;

void HangarLessonSequenceStep::Start()
{
    if (IsFinished())
    {
        return;
    }
    currentIndex = 0;
    StartStep();
}

void HangarLessonSequenceStep::StartStep()
{
    // Held, because a step's start sends actions, which may end the lesson that holds this.
    const RefPtr<HangarLessonStep> self(this);
    while (currentIndex < static_cast<int>(steps.size()))
    {
        const RefPtr<HangarLessonStep> step = steps[currentIndex];
        if (!IsPredicateTrue(step->GetPredicate()))
        {
            ++currentIndex;
            continue;
        }
        step->Start();
        if (!step->IsFinished())
        {
            return;
        }
        ++currentIndex;
    }
    Finish();
}

void HangarLessonSequenceStep::HandleAction(HangarAction action)
{
    if (currentIndex >= static_cast<int>(steps.size()))
    {
        return;
    }
    const RefPtr<HangarLessonStep> self(this);
    const RefPtr<HangarLessonStep> step = steps[currentIndex];
    step->HandleAction(action);
    // The call may itself have moved the sequence on, through an action sent from within it. The
    // index then points at another step, and a second advance would skip that one.
    if (step->IsFinished() && currentIndex < static_cast<int>(steps.size()) && steps[currentIndex] == step)
    {
        ++currentIndex;
        StartStep();
    }
}

void HangarLessonSequenceStep::Update(float timeElapsed)
{
    if (currentIndex >= static_cast<int>(steps.size()))
    {
        return;
    }
    const RefPtr<HangarLessonStep> self(this);
    const RefPtr<HangarLessonStep> step = steps[currentIndex];
    step->Update(timeElapsed);
    if (step->IsFinished() && currentIndex < static_cast<int>(steps.size()) && steps[currentIndex] == step)
    {
        ++currentIndex;
        StartStep();
    }
}

void HangarLessonSequenceStep::Reset()
{
    HangarLessonCompositeStep::Reset();
    currentIndex = 0;
    for (const RefPtr<HangarLessonStep>& step : steps)
    {
        step->Reset();
    }
}

void HangarLessonLoopStep::Finish()
{
    if (!IsPredicateTrue(GetPredicate()))
    {
        HangarLessonStep::Finish();
        return;
    }
    if (isRestarting)
    {
        Logger::Error("HangarLessonLoopStep: a round of \"%s\" ended without waiting; the loop stops",
                      GetLabel().c_str());
        HangarLessonStep::Finish();
        return;
    }
    // Reset comes first, because steps still finished from the last round would be passed straight
    // through. A Finish reached inside Start, as when each step ends at once, finds the flag set
    // and stops the loop.
    isRestarting = true;
    Reset();
    Start();
    isRestarting = false;
}
