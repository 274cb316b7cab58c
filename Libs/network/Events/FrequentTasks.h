#pragma once

#include <vector>

namespace Ostrel
{

/// Runs at the start of every pass of a dispatcher.
class FrequentTask
{
public:
    virtual ~FrequentTask() = default;
    virtual void doTask() = 0;
};

/// A list of tasks that those tasks may change, run again or destroy.
class FrequentTasks
{
public:
    FrequentTasks() = default;
    ~FrequentTasks();

    FrequentTasks(const FrequentTasks&) = delete;
    FrequentTasks& operator=(const FrequentTasks&) = delete;

    void add(FrequentTask* pTask);
    bool cancel(FrequentTask* pTask);

    /// A change to the list ends the pass. Returns false if a task destroyed the list.
    bool process();

private:
    std::vector<FrequentTask*> tasks_;
    bool isDirty_ = false;
    bool* pGotDestroyed_ = nullptr; ///< On the stack of the outermost running process().
};

} // namespace Ostrel
