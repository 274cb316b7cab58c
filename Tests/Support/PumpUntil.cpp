/*
 * Waits in real time for work on other threads, running main jobs about once a millisecond; the
 * steady clock ignores any clock a test has stopped.
 */
#include "Tests/Support/PumpUntil.h"

#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Core/Threads/JobManager.h"

#include <thread>

namespace Testing
{
bool PumpUntil(const Pelma::Function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        Pelma::JobManager::Update();
        if (condition())
        {
            return true;
        }
        // The pause ends with each pass, before jobs run again.
        const Pelma::GameLock::Pause pause;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
} // namespace Testing
