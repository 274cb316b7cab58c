#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Threads/Spinlock.h"

#include <cstdint>

class BulletManager;
class TankModel;

namespace Pelma
{
class Thread;
}

/// Finds what lies under the camera's aim on a thread of its own, about ten times a second: the main thread leaves
/// the latest camera ray and picks up the latest answer, each under a spin lock of its own; the march itself runs
/// under the collision world's mutex.
class RayTester final : public Pelma::BaseObject
{
public:
    struct Result
    {
        TankModel* model = nullptr; ///< of a live vehicle's look; null for anything else or nothing
        Pelma::Vector3 point;       ///< the first hit, or the first point of the march outside the map
        std::int32_t valid = 0;     ///< 1 when written since the last read
    };

    /// Starts the thread at once. The collision world must stay until `Stop` has returned.
    explicit RayTester(BulletManager* manager);

    /// The next request: the camera's position, its unit direction and its near distance.
    void Setup(const Pelma::Vector3& origin, const Pelma::Vector3& direction, float startOffset);
    /// The latest result, which is cleared.
    Result GetResultAndClear();
    /// Lets the thread go and waits for it to end: the owner calls it before it releases the tester.
    void Stop();

private:
    ~RayTester() override;
    void RayTest();
    void TestOnce();

    Result result;
    Pelma::Vector3 origin;
    Pelma::Vector3 direction;
    float startOffset = 0.0f;
    std::int64_t lastTestTime = 0;
    std::int64_t currentTime = 100;
    BulletManager* manager;
    Pelma::Spinlock requestLock;
    Pelma::Spinlock resultLock;
    Pelma::RefPtr<Pelma::Thread> thread;
};
