/*
 * Marches the latest camera ray through the collision world on a background thread and leaves the
 * answer for the main thread. Requests and answers each cross in a single slot, so a newer one
 * replaces one not yet read. The owner and the thread hold a reference each, and the loop ends
 * once the owner's is given up in `Stop`.
 */
#include "Classes/Battle/Ground/RayTester.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <mutex>

RayTester::RayTester(BulletManager* manager)
    : manager(manager)
{
    thread = Pelma::Thread::Create({this, &RayTester::RayTest});
    // Must precede `Start`: with one reference the loop's condition would fail at its first check.
    Retain(); // on behalf of the thread
    thread->Start();
}

RayTester::~RayTester() = default;

void RayTester::Setup(const Pelma::Vector3& newOrigin, const Pelma::Vector3& newDirection, float newStartOffset)
{
    const std::lock_guard lock(requestLock);
    origin = newOrigin;
    direction = newDirection;
    startOffset = newStartOffset;
}

RayTester::Result RayTester::GetResultAndClear()
{
    const std::lock_guard lock(resultLock);
    return std::exchange(result, {});
}

void RayTester::Stop()
{
    // Kept in a local because the thread may drop the last reference and destroy the tester before
    // `Join`; no member is touched after `Release`.
    const Pelma::RefPtr<Pelma::Thread> running = std::exchange(thread, nullptr);
    // The thread leaves its loop once only it holds the tester; the owner's reference is about to go.
    Release();
    if (running)
    {
        running->Join();
    }
}

void RayTester::RayTest()
{
    // The thread's reference is taken before it starts; the owner's is the other one.
    while (GetRetainCount() > 1)
    {
        // The initial 100 against 0 passes, so the first test does not wait out a sleep.
        if (static_cast<std::uint64_t>(currentTime - lastTestTime) >= 95)
        {
            lastTestTime = currentTime;
            TestOnce();
        }
        Pelma::Thread::Sleep(100);
        currentTime = static_cast<std::int64_t>(Pelma::SystemTimer::AbsoluteMS());
    }
    Release();
}

void RayTester::TestOnce()
{
    if (manager == nullptr || !manager->AreObjectsBuilt())
    {
        return;
    }
    Pelma::Vector3 from;
    Pelma::Vector3 step;
    {
        // Copied under one lock, so start and direction belong to the same `Setup`, and the march
        // does not hold it up.
        const std::lock_guard lock(requestLock);
        from = origin + direction * startOffset;
        step = direction;
    }
    Pelma::Vector3 point;
    Pelma::BaseObject* user = nullptr;
    TankModel* model = nullptr;
    {
        const Pelma::LockGuard world(manager->GetWorldMutex());
        if (manager->RayTest1(from, step, point, &user) && user != nullptr)
        {
            if (const auto* visual = dynamic_cast<const TankVisualAlive*>(user))
            {
                model = visual->GetTankModel();
            }
        }
    }
    const std::lock_guard lock(resultLock);
    result = {model, point, 1};
}
