/*
 * Keeps a list of callbacks that the active and the inactive tick both walk. Removal just marks an
 * entry and the walk erases it on reaching it, so indices hold steady while callbacks run.
 */
#include "Libs/xmpp_client/details/DeferredCallback.h"

#include <algorithm>

DeferredCallbackManager DeferredCallbackManager::g_instance;

bool DeferredCallbackManager::add(DeferredCallback* callback)
{
    for (Entry& entry : entries)
    {
        if (entry.callback == callback)
        {
            // An entry marked but not yet erased is revived in its old place, so adding again
            // makes no duplicate.
            const bool wasRemoved = entry.removed;
            entry.removed = false;
            return wasRemoved;
        }
    }
    entries.push_back({callback, false});
    return true;
}

bool DeferredCallbackManager::remove(DeferredCallback* callback)
{
    for (Entry& entry : entries)
    {
        if (entry.callback == callback)
        {
            const bool wasThere = !entry.removed;
            entry.removed = true;
            return wasThere;
        }
    }
    return false;
}

void DeferredCallbackManager::tick(float)
{
    run();
}

void DeferredCallbackManager::inactiveTick(float)
{
    run();
}

void DeferredCallbackManager::run()
{
    // Indices, not iterators: a callback may add others while it runs.
    for (size_t i = 0; i < entries.size();)
    {
        if (entries[i].removed)
        {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        DeferredCallback* callback = entries[i].callback;
        callback->handle();
        // Steps on even if the callback has just removed itself; its marked entry is erased on the
        // next walk.
        ++i;
    }
}
