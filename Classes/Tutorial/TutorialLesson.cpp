/*
 * Reads a lesson's tasks once, in number order, when it is built, and hands them out by index from
 * zero: "task 1" is GetTask(0).
 */
#include "Classes/Tutorial/TutorialLesson.h"

#include "Classes/Tutorial/TutorialTask.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

TutorialLesson::TutorialLesson(const KeyedArchive* archive)
{
    // A null archive gives a lesson without tasks.
    for (int number = 1; archive != nullptr; ++number)
    {
        const KeyedArchive* task = archive->GetArchive(Format("task %d", number));
        if (task == nullptr)
        {
            break;
        }
        tasks.push_back(MakeRef<TutorialTask>(task));
    }
}

TutorialTask* TutorialLesson::GetTask(int index) const
{
    return index >= 0 && index < GetTasksCount() ? tasks[static_cast<std::size_t>(index)].Get() : nullptr;
}
