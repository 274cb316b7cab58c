#pragma once

#include <cstdint>

namespace OC
{
class Val;
}

/// The checksum by which the server tells whether the client's cached account data are its own. It covers "dossier",
/// "eliteVehicles", "unlocks" and "vehTypeXP" of "stats", the last two of "economics", and the vehicles and the crew
/// of "inventory"; whatever else `data` holds is ignored. Throws when one of those has the wrong shape.
std::int32_t ComputeAccountDataChecksum(const OC::Val& data);
