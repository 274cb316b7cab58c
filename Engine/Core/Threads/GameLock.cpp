/*
 * Serves the lock by ticket: a thread draws a number and sleeps until `serving` reaches it. A
 * thread-local flag tells whether the calling thread holds the lock, which turns a nested `Hold`
 * or a needless `Pause` into nothing. Each scope object remembers whether it acted, so its
 * destructor undoes only its own step.
 */
#include "Engine/Core/Threads/GameLock.h"

#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Threads/Thread.h"

#include <condition_variable>
#include <mutex>

namespace Pelma
{
namespace
{
/// A ticket queue. With a plain mutex the main thread, which comes back at once each frame, would starve the loader.
struct Queue
{
    std::mutex mutex;
    std::condition_variable turnChanged;
    uint64 nextTicket = 0;
    uint64 serving = 0;
};

thread_local bool heldHere = false;

void Acquire()
{
    Queue& queue = Immortal<Queue>();
    std::unique_lock lock(queue.mutex);
    const uint64 ticket = queue.nextTicket++;
    queue.turnChanged.wait(lock, [&] { return queue.serving == ticket; });
    heldHere = true;
}

void GiveUp()
{
    Queue& queue = Immortal<Queue>();
    const std::lock_guard lock(queue.mutex);
    heldHere = false;
    ++queue.serving;
    // Only the thread with the matching ticket can go on, and waking a single one might pick
    // another.
    queue.turnChanged.notify_all();
}
} // namespace

GameLock::Hold::Hold()
    : acquired(!heldHere)
{
    if (acquired)
    {
        Acquire();
    }
}

GameLock::Hold::~Hold()
{
    if (acquired)
    {
        GiveUp();
    }
}

GameLock::Pause::Pause(bool wanted)
    : released(wanted && heldHere)
{
    if (released)
    {
        GiveUp();
    }
}

GameLock::Pause::~Pause()
{
    if (released)
    {
        Acquire();
    }
}

GameLock::LoaderPause::LoaderPause()
    : Pause(!Thread::IsMainThread())
{
}

bool GameLock::IsHeldByThisThread()
{
    return heldHere;
}
} // namespace Pelma
