/*
 * Keeps two queues under one mutex: main jobs run inside `Update`, worker jobs on threads that are
 * started on demand and end when their queue is empty. A main job's id stays in `unfinished` until
 * its body has returned, and waiting threads test for that. Bodies run with the mutex released, so
 * a job may itself post jobs or wait for them.
 */
#include "Engine/Core/Threads/JobManager.h"

#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace Pelma
{
namespace
{
using JobId = JobManager::JobId;

/// Worker jobs mostly wait (for the disk, the secret service, a main job), so this is not tied to the cores.
constexpr int kMaxWorkers = 8;
constexpr std::chrono::milliseconds kMainThreadPollInterval{1};

struct MainJob
{
    JobId id;
    uint64 dueMS;
    Function<void()> body;
};

struct Jobs
{
    std::mutex mutex;
    std::condition_variable changed;
    bool stopped = false;

    JobId lastId = 0;
    std::deque<MainJob> mainQueue;
    Set<JobId> unfinished; // queued, running or dropped
    Set<JobId> dropped;

    std::deque<Function<void()>> workerQueue;
    // Counts threads until they leave the drain loop, which they do only on an empty queue. Zero
    // thus also means that nothing is queued.
    int workers = 0;
};

/// Blocks until the condition, which is tested under the mutex, holds.
template <class Condition>
void WaitFor(Condition condition)
{
    Jobs& jobs = Immortal<Jobs>();
    while (true)
    {
        const bool onMainThread = Thread::IsMainThread();
        if (onMainThread)
        {
            // Whatever is waited for may depend on a main job, which would never run if this
            // thread just slept. It comes before the pause, so the jobs run with the `GameLock`
            // still held if it was.
            JobManager::Update();
        }

        // Declared before `lock`, so the mutex is released before this thread queues for the
        // `GameLock` again.
        const GameLock::Pause pause;
        std::unique_lock lock(jobs.mutex);
        if (!onMainThread)
        {
            jobs.changed.wait(lock, condition);
            return;
        }
        // Posting a main job signals nobody, and neither does a delay running out, so the main
        // thread wakes up regularly to look.
        if (jobs.changed.wait_for(lock, kMainThreadPollInterval, condition))
        {
            return;
        }
    }
}

/// A worker lives only while there is work.
void DrainWorkerQueue()
{
    Jobs& jobs = Immortal<Jobs>();
    std::unique_lock lock(jobs.mutex);
    while (!jobs.workerQueue.empty())
    {
        Function<void()> job = std::move(jobs.workerQueue.front());
        jobs.workerQueue.pop_front();
        lock.unlock();
        // Moves the body into a temporary that dies with this statement, so its captures are
        // destroyed while the mutex is free.
        std::exchange(job, nullptr)();
        lock.lock();
    }
    // Done under the same lock that saw the queue empty. A job posted later finds the lower count
    // and can start a new thread.
    --jobs.workers;
    jobs.changed.notify_all();
}
} // namespace

JobId JobManager::CreateMainJob(Function<void()> job)
{
    return CreateDelayedMainJob(std::move(job), 0.0f);
}

JobId JobManager::CreateDelayedMainJob(Function<void()> job, float delaySeconds)
{
    // 1.5 seconds become now + 1500; a delay of zero or less becomes 0, which is due at once.
    const uint64 dueMS = delaySeconds > 0.0f ? SystemTimer::AbsoluteMS() + static_cast<uint64>(delaySeconds * 1000) : 0;

    Jobs& jobs = Immortal<Jobs>();
    const std::lock_guard lock(jobs.mutex);
    const JobId id = ++jobs.lastId;
    jobs.unfinished.insert(id);
    if (jobs.stopped)
    {
        jobs.dropped.insert(id);
    }
    else
    {
        jobs.mainQueue.push_back({id, dueMS, std::move(job)});
    }
    return id;
}

bool JobManager::WaitMainJobID(JobId id)
{
    Jobs& jobs = Immortal<Jobs>();
    bool hasRun = false;
    WaitFor([&] {
        // An id that is not in `unfinished` counts as run, even one that was never given out.
        hasRun = !jobs.unfinished.contains(id);
        return hasRun || jobs.dropped.contains(id);
    });
    return hasRun;
}

void JobManager::CreateWorkerJob(Function<void()> job)
{
    Jobs& jobs = Immortal<Jobs>();
    const std::lock_guard lock(jobs.mutex);
    if (jobs.stopped)
    {
        return;
    }
    jobs.workerQueue.push_back(std::move(job));
    // At the limit the job waits in the queue until a running worker comes back for it.
    if (jobs.workers < kMaxWorkers)
    {
        ++jobs.workers;
        Thread::Create(&DrainWorkerQueue)->Start();
    }
}

void JobManager::WaitWorkerJobs()
{
    WaitFor([] { return Immortal<Jobs>().workers == 0; });
}

void JobManager::Update()
{
    Jobs& jobs = Immortal<Jobs>();
    const uint64 now = SystemTimer::AbsoluteMS();
    std::unique_lock lock(jobs.mutex);

    // Jobs posted by these jobs wait for the next update.
    const auto isDue = [now, newest = jobs.lastId](const MainJob& job) { return job.id <= newest && job.dueMS <= now; };
    while (true)
    {
        // Searches from the front again each time, since the queue may have changed while the
        // mutex was free. Delayed jobs that are not yet due are passed over and hold up nobody.
        const auto next = std::find_if(jobs.mainQueue.begin(), jobs.mainQueue.end(), isDue);
        if (next == jobs.mainQueue.end())
        {
            return;
        }
        MainJob job = std::move(*next);
        jobs.mainQueue.erase(next);

        lock.unlock();
        std::exchange(job.body, nullptr)();
        lock.lock();

        // Only now, so a waiting thread returns after the body has run and been destroyed.
        jobs.unfinished.erase(job.id);
        jobs.changed.notify_all();
    }
}

void JobManager::Shutdown()
{
    Jobs& jobs = Immortal<Jobs>();
    std::deque<MainJob> mainJobs; // destroyed outside the mutex
    std::deque<Function<void()>> workerJobs;
    {
        const std::lock_guard lock(jobs.mutex);
        jobs.stopped = true;
        jobs.dropped = jobs.unfinished;
        mainJobs.swap(jobs.mainQueue);
        workerJobs.swap(jobs.workerQueue);
        jobs.changed.notify_all();
    }
    // Must come after the block above, because waiting takes the mutex again.
    WaitWorkerJobs();
}

void JobManager::Restart()
{
    Jobs& jobs = Immortal<Jobs>();
    const std::lock_guard lock(jobs.mutex);
    // The dropped ids are kept, so a late wait for one of them still returns false.
    jobs.stopped = false;
}
} // namespace Pelma
