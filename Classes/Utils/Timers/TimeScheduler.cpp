/*
 * Fires timers from a binary heap whose front is the entry due first. Schedule stamps an entry
 * with a time on the scheduler's own clock, and Update advances that clock and activates what has
 * fallen due. Insertions and removals restore the heap order through SiftUp and SiftDown.
 */
#include "Classes/Utils/Timers/TimeScheduler.h"

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <algorithm>

namespace
{
// The index must not be 0, for which the unsigned subtraction would wrap.
std::size_t ParentOf(std::size_t index)
{
    return (index - 1) / 2;
}
} // namespace

void TimeScheduler::Schedule(Timer* timer, float delay)
{
    heap.push_back({timer, clock + std::max(0.0f, delay)});
    SiftUp(heap.size() - 1);
}

void TimeScheduler::Unschedule(const Timer* timer)
{
    // A removal reorders the heap, so each search starts afresh.
    const auto find = [&] { return std::ranges::find(heap, timer, &ScheduledTimer::timer); };
    for (auto entry = find(); entry != heap.end(); entry = find())
    {
        RemoveAt(entry - heap.begin());
    }
}

// The clock follows the real frame time, not the argument.
void TimeScheduler::Update(float)
{
    clock += Pelma::SystemTimer::realFrameDelta;
    // The strict comparison leaves a timer that reschedules itself without delay to a later frame,
    // instead of looping here.
    while (!heap.empty() && clock > heap.front().due)
    {
        const auto [timer, due] = heap.front();
        // Removed before it is activated, since the activation may change the heap.
        RemoveAt(0);
        // Passes the interval plus the delay in firing: an interval of 1 due at 10 and reached at
        // 10.25 gives 1.25.
        timer->Activate(static_cast<float>(timer->interval + (clock - due)));
    }
}

void TimeScheduler::RemoveAt(std::size_t index)
{
    heap[index] = heap.back();
    heap.pop_back();
    if (index == heap.size())
    {
        return;
    }
    // The last entry, moved into the gap, may come from another branch, so it can be earlier than
    // its new parent as well as later than its new children.
    if (index > 0 && heap[index].due < heap[ParentOf(index)].due)
    {
        SiftUp(index);
    }
    else
    {
        SiftDown(index);
    }
}

void TimeScheduler::SiftUp(std::size_t index)
{
    for (; index > 0 && heap[index].due <= heap[ParentOf(index)].due; index = ParentOf(index))
    {
        std::swap(heap[index], heap[ParentOf(index)]);
    }
}

void TimeScheduler::SiftDown(std::size_t index)
{
    while (true)
    {
        std::size_t earliest = index;
        for (const std::size_t child : {2 * index + 1, 2 * index + 2})
        {
            if (child < heap.size() && heap[child].due < heap[earliest].due)
            {
                // The swap must take the earlier child, or it would end up below its later
                // sibling.
                earliest = child;
            }
        }
        if (earliest == index)
        {
            return;
        }
        std::swap(heap[index], heap[earliest]);
        index = earliest;
    }
}
