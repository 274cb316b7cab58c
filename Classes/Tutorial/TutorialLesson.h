#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <vector>

class TutorialTask;

namespace Pelma
{
class KeyedArchive;
}

/// One lesson of the battle tutorial: its tasks, under "task 1", "task 2", ... up to the first number missing.
class TutorialLesson final : public Pelma::BaseObject
{
public:
    explicit TutorialLesson(const Pelma::KeyedArchive* archive);

    /// Null outside the list.
    TutorialTask* GetTask(int index) const;
    int GetTasksCount() const { return static_cast<int>(tasks.size()); }

private:
    std::vector<Pelma::RefPtr<TutorialTask>> tasks;
};
