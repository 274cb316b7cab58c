#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Threads/Mutex.h"

#include <atomic>
#include <vector>

class HangarTank;

namespace Pelma
{
class Thread;
}

/// Loads the descriptors of some vehicles on a thread of its own, which starts at once.
class TankDescriptorLoader
{
public:
    explicit TankDescriptorLoader(std::vector<Pelma::RefPtr<HangarTank>> tanks);
    /// Stops after the vehicle in hand, and waits for that: the thread must not outlive the definitions.
    ~TankDescriptorLoader();

    bool IsFinished() const;

    /// Held while a vehicle is being loaded. Hold it to change one.
    Pelma::Mutex mutex;

private:
    void ThreadMessage();

    const std::vector<Pelma::RefPtr<HangarTank>> tanks;
    std::atomic<bool> cancelled = false;
    Pelma::RefPtr<Pelma::Thread> thread;
};
