#pragma once

#include <atomic>
#include <thread>

namespace Pelma
{
/// For a few instructions' worth of work shared between threads: it spins instead of sleeping, and it never gives up
/// the `GameLock`, so nothing that blocks may happen while it is held.
class Spinlock
{
public:
    void Lock()
    {
        while (flag.test_and_set(std::memory_order_acquire))
        {
            while (flag.test(std::memory_order_relaxed))
            {
                std::this_thread::yield();
            }
        }
    }
    void Unlock() { flag.clear(std::memory_order_release); }

    // For the standard guards.
    void lock() { Lock(); }
    void unlock() { Unlock(); }

private:
    std::atomic_flag flag;
};
} // namespace Pelma
