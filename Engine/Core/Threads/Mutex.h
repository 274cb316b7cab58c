#pragma once

#include <mutex>

namespace Pelma
{
/// A non-recursive mutex. A thread that has to wait for it gives up the `GameLock` meanwhile, so this is the mutex to
/// use around anything that reads a file or sleeps.
class Mutex
{
public:
    void Lock();
    void Unlock() { mutex.unlock(); }

    // For the standard guards and `std::condition_variable_any`.
    void lock() { Lock(); }
    void unlock() { Unlock(); }

private:
    std::mutex mutex;
};

using LockGuard = std::lock_guard<Mutex>;
} // namespace Pelma
