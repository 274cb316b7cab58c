/*
 * Exercises the job queues, waiting across threads and the game lock. Main jobs run on the main
 * thread when it updates or waits for workers, so a worker may block on one without a deadlock.
 * Each test records what ran, in a string or a flag, and compares it at the end.
 */
#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Threads/Mutex.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Tests/Support/EngineTest.h"

#include <atomic>

using namespace Pelma;

namespace
{
using ThreadsTest = Testing::EngineTest;

TEST_F(ThreadsTest, MainJobsRunInOrderWhenDueAndNotForTheDead)
{
    SystemTimer::SetAbsoluteMS(1000);
    String ran;
    auto target = MakeRef<BaseObject>();
    // Due one second after the clock's 1000 ms. The steps below reach 1999 ms, where it must still
    // wait, and then 2000 ms.
    JobManager::CreateDelayedMainJob([&] { ran += 'd'; }, 1.0f);
    JobManager::CreateMainJob([&] {
        ran += 'a';
        // A job created while the queue is being run waits for the next update, so c appears after
        // the first bar.
        JobManager::CreateMainJob([&] { ran += 'c'; });
    });
    JobManager::CreateMainJob({target.Get(), [&] { ran += 'x'; }});
    JobManager::CreateMainJob([&] { ran += 'b'; });
    // The job bound to this object has not run yet, so releasing the object cancels it and no x is
    // recorded.
    target = nullptr;

    for (const uint64 step : {0, 999, 1})
    {
        SystemTimer::AdvanceMS(step);
        JobManager::Update();
        ran += '|';
    }
    EXPECT_EQ(ran, "ab|c|d|");
}

TEST_F(ThreadsTest, MoreJobsThanWorkersCanEachWaitForTheMainThread)
{
    constexpr int kJobs = 40;
    std::atomic<int> answered = 0;
    for (int i = 0; i < kJobs; ++i)
    {
        JobManager::CreateWorkerJob([&] {
            bool onMain = false;
            JobManager::WaitMainJobID(JobManager::CreateMainJob([&] { onMain = Thread::IsMainThread(); }));
            answered += onMain && !Thread::IsMainThread();
        });
    }
    // The main thread must keep running main jobs while it waits here, since every worker job is
    // blocked on one.
    JobManager::WaitWorkerJobs();
    EXPECT_EQ(answered, kJobs);
}

TEST_F(ThreadsTest, ShutdownReleasesAWaiterWithoutRunningItsJob)
{
    bool ran = false;
    bool waitResult = true;
    const JobManager::JobId job = JobManager::CreateMainJob([&] { ran = true; });
    // The test calls no Update, so the job stays pending until Shutdown drops it. The wait must
    // return false whether it begins before or after that.
    const RefPtr<Thread> waiter = Thread::Create([&] { waitResult = JobManager::WaitMainJobID(job); });
    waiter->Start();

    JobManager::Shutdown();
    waiter->Join();
    EXPECT_TRUE(waiter->IsEnded());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(waitResult);
}

TEST_F(ThreadsTest, TheGameLockIsGivenUpAtAMutexAndAtAJoin)
{
    Mutex mutex;
    std::atomic<bool> mutexTaken = false;
    String order;
    const GameLock::Hold mainHold;
    const RefPtr<Thread> loader = Thread::Create([&] {
        mutex.Lock();
        mutexTaken = true;
        mutexTaken.notify_one();
        const GameLock::Hold loaderHold;
        order += "loader ";
        mutex.Unlock();
    });
    loader->Start();
    // Makes sure the loader already owns the mutex. It signals before asking for the game lock,
    // which this thread still holds.
    mutexTaken.wait(false);

    order += "main ";
    // The loader owns the mutex and wants the game lock, while this thread has them the other way
    // round. Waiting here must give up the game lock, or neither could go on.
    const LockGuard guard(mutex);
    order += "main ";
    const RefPtr<Thread> second = Thread::Create([&] {
        const GameLock::Hold secondHold;
        order += "second";
    });
    second->Start();
    // The second thread needs the game lock to finish, so joining has to release it too.
    second->Join();
    loader->Join();
    EXPECT_EQ(order, "main loader main second");
}
} // namespace
