/*
 * Makes the missing descriptors one vehicle after another, with the mutex free in between.
 */
#include "Classes/Hangar/Vehicles/TankDescriptorLoader.h"

#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Engine/Core/Threads/Thread.h"

using namespace Pelma;

TankDescriptorLoader::TankDescriptorLoader(std::vector<RefPtr<HangarTank>> tanks)
    : tanks(std::move(tanks))
    , thread(Thread::Create({this, &TankDescriptorLoader::ThreadMessage}))
{
    thread->Start();
}

TankDescriptorLoader::~TankDescriptorLoader()
{
    // Set before the join, which would otherwise wait for the whole list.
    cancelled = true;
    thread->Join();
}

bool TankDescriptorLoader::IsFinished() const
{
    return thread->IsEnded();
}

void TankDescriptorLoader::ThreadMessage()
{
    for (const RefPtr<HangarTank>& tank : tanks)
    {
        if (cancelled)
        {
            return;
        }
        // Taken anew for each vehicle, so that the main thread can change one between two loads.
        const LockGuard lock(mutex);
        tank->Load();
    }
}
