/*
 * Finds a host by its id, walking the list backwards so that the later of two duplicates is met
 * first.
 */
#include "Classes/Login/Regions/Region.h"

#include <algorithm>

const PeripheryHost* Region::FindHost(Pelma::int32 peripheryId) const
{
    const auto found = std::find_if(hosts.rbegin(), hosts.rend(),
                                    [=](const PeripheryHost& host) { return host.peripheryId == peripheryId; });
    return found == hosts.rend() ? nullptr : &*found;
}
