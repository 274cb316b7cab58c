/*
 * Tries the mutex first, so an uncontended lock leaves the `GameLock` alone.
 */
#include "Engine/Core/Threads/Mutex.h"

#include "Engine/Core/Threads/GameLock.h"

namespace Pelma
{
void Mutex::Lock()
{
    if (!mutex.try_lock())
    {
        const GameLock::Pause pause;
        mutex.lock();
    }
}
} // namespace Pelma
