/*
 * Moves a device's health values between memory and a keyed archive. Two tables pair each key with
 * a member, and both Load and Save walk them, so the two directions cannot drift apart.
 */
#include "Classes/Common/Items/Components/DeviceHealth.h"

#include "Classes/Common/Items/ItemArchiveKey.h"
#include "Engine/Core/Data/KeyedArchive.h"

namespace
{
// A new integer field needs only a row here to be both loaded and saved. Changing a key cuts off
// values already stored under the old one.
constexpr std::pair<const char*, int32_t DeviceHealth::*> INT_FIELDS[] = {
    {"maxHealth", &DeviceHealth::maxHealth},
    {"maxRegenHealth", &DeviceHealth::maxRegenHealth},
    {"hysteresisHealth", &DeviceHealth::hysteresisHealth}};

constexpr std::pair<const char*, float DeviceHealth::*> FLOAT_FIELDS[] = {
    {"repairCost", &DeviceHealth::repairCost},
    {"healthRegenPerSec", &DeviceHealth::healthRegenPerSec},
    {"healthBurnPerSec", &DeviceHealth::healthBurnPerSec},
    {"chanceToHit", &DeviceHealth::chanceToHit}};
} // namespace

bool DeviceHealth::Load(const Pelma::KeyedArchive* archive, int32_t index)
{
    // Save does not write "id", so whoever stores the item has to write that key too, or this test
    // rejects the item.
    if (!archive || !archive->IsKeyExists(ItemArchiveKey(index, "id")))
    {
        return false;
    }
    for (const auto& [key, field] : INT_FIELDS)
    {
        this->*field = archive->GetInt32(ItemArchiveKey(index, key));
    }
    for (const auto& [key, field] : FLOAT_FIELDS)
    {
        this->*field = archive->GetFloat(ItemArchiveKey(index, key));
    }
    return true;
}

bool DeviceHealth::Save(Pelma::KeyedArchive* archive, int32_t index) const
{
    if (!archive)
    {
        return false;
    }
    for (const auto& [key, field] : INT_FIELDS)
    {
        archive->SetInt32(ItemArchiveKey(index, key), this->*field);
    }
    for (const auto& [key, field] : FLOAT_FIELDS)
    {
        archive->SetFloat(ItemArchiveKey(index, key), this->*field);
    }
    return true;
}
