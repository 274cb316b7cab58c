#include "Libs/network/Events/FrequentTasks.h"

#include <algorithm>

namespace Ostrel
{

FrequentTasks::~FrequentTasks()
{
    if (pGotDestroyed_)
    {
        *pGotDestroyed_ = true;
    }
}

void FrequentTasks::add(FrequentTask* pTask)
{
    isDirty_ = true;
    tasks_.push_back(pTask);
}

bool FrequentTasks::cancel(FrequentTask* pTask)
{
    isDirty_ = true;
    const auto found = std::ranges::find(tasks_, pTask);
    if (found == tasks_.end())
    {
        return false;
    }
    tasks_.erase(found);
    return true;
}

bool FrequentTasks::process()
{
    bool* const pOuterFlag = pGotDestroyed_;
    if (pOuterFlag && isDirty_)
    {
        return true;
    }

    bool ownFlag = false;
    bool* const pGotDestroyed = pOuterFlag ? pOuterFlag : &ownFlag;
    pGotDestroyed_ = pGotDestroyed;
    isDirty_ = false;

    for (size_t i = 0; i < tasks_.size() && !isDirty_; ++i)
    {
        tasks_[i]->doTask();
        if (*pGotDestroyed)
        {
            return false;
        }
    }

    pGotDestroyed_ = pOuterFlag;
    return true;
}

} // namespace Ostrel
