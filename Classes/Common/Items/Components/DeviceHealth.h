#pragma once

#include "Classes/Common/Items/Unset.h"

namespace Pelma
{
class KeyedArchive;
}

/// How much damage a device takes, and what mending it costs.
struct DeviceHealth
{
    void CopyDataFrom(const DeviceHealth& other) { *this = other; }

    /// False, with nothing read, unless the archive holds an item of that index.
    bool Load(const Pelma::KeyedArchive* archive, int32_t index);
    bool Save(Pelma::KeyedArchive* archive, int32_t index) const;

    int32_t maxHealth = Unset::INT;
    int32_t maxRegenHealth = Unset::INT; ///< what the crew can restore during a battle
    int32_t hysteresisHealth = Unset::INT;
    float repairCost = Unset::FLOAT;
    float healthRegenPerSec = Unset::FLOAT;
    float healthBurnPerSec = Unset::FLOAT;
    float chanceToHit = Unset::FLOAT;
};
