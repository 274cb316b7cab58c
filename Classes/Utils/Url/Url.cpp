/*
 * Runs background work on threads kept in one list, and ends it through one flag; a single mutex
 * guards both. `AbortBackgroundWork` raises the flag, wakes whoever sleeps in `Pause`, and joins
 * the threads. Work that is busy has to ask `IsAborting` itself.
 */
#include "Classes/Utils/Url/Url.h"

#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Threads/Thread.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace Pelma;

namespace Url
{
namespace
{
struct Workers
{
    std::mutex mutex;
    std::condition_variable abortRequested;
    bool isAborting = false;
    Vector<RefPtr<Thread>> threads;
};
} // namespace

bool Initialize()
{
    // Runs once; later calls return the first result.
    static const bool isInitialized = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return isInitialized;
}

void RunInBackground(Function<void()> work, Function<void()> onDone)
{
    const RefPtr<Thread> thread = Thread::Create([work = std::move(work), onDone = std::move(onDone)]() mutable {
        // The thread lets go of what it shares with `onDone` before that runs.
        std::exchange(work, nullptr)();
        // Left to the very end of the thread, this could run into the library's own clean-up at exit.
        OPENSSL_thread_stop();
        if (onDone && !IsAborting())
        {
            JobManager::CreateMainJob(std::exchange(onDone, nullptr));
        }
    });

    Workers& workers = Immortal<Workers>();
    const std::lock_guard lock(workers.mutex);
    // Ended threads stay listed until the next start clears them out.
    std::erase_if(workers.threads, [](const RefPtr<Thread>& known) { return known->IsEnded(); });
    workers.threads.push_back(thread);
    // Started under the lock, so an abort cannot take a thread from the list before it runs.
    thread->Start();
}

void AbortBackgroundWork()
{
    Workers& workers = Immortal<Workers>();
    std::unique_lock lock(workers.mutex);
    workers.isAborting = true;
    workers.abortRequested.notify_all();
    const Vector<RefPtr<Thread>> threads = std::exchange(workers.threads, {});

    // The threads take this mutex in `IsAborting` and `Pause`; joining them while holding it would
    // deadlock.
    lock.unlock();
    for (const RefPtr<Thread>& thread : threads)
    {
        thread->Join();
    }
    lock.lock();
    workers.isAborting = false;
}

bool IsAborting()
{
    Workers& workers = Immortal<Workers>();
    const std::lock_guard lock(workers.mutex);
    return workers.isAborting;
}

bool Pause(uint32 milliseconds)
{
    Workers& workers = Immortal<Workers>();
    std::unique_lock lock(workers.mutex);
    // The flag is tested before sleeping too, so a pause begun during an abort returns false at
    // once.
    return !workers.abortRequested.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                            [&] { return workers.isAborting; });
}

bool IsSafeToFollow(std::string_view source, std::string_view target)
{
    // From https to http is refused, and so is a relative address such as "/next".
    return StartsWithCaseInsensitive(target, "https://") ||
           (StartsWithCaseInsensitive(target, "http://") && !StartsWithCaseInsensitive(source, "https://"));
}
} // namespace Url
