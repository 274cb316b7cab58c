/*
 * Turns the sound names in an extra's definition into ids when the extra is made, so that later a
 * lookup by type is enough. The `findSound` hook must be set before then, or the extra stays
 * silent.
 */
#include "Classes/Common/Items/Extras/EntityExtraWithSound.h"

#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Common/Items/Lookup.h"
#include "Engine/Core/Base/Logger.h"

EntityExtraWithSound::EntityExtraWithSound(Kind kind, int32_t index, ExtraSrc definition)
    : EntityExtra(kind, index, std::move(definition))
{
    // Reads the member `source`, since `definition` has been moved from. Occasions that
    // `ParseSoundType` does not know are skipped.
    for (const auto& [occasion, soundName] : source.sounds)
    {
        if (const eSoundTypes soundType = ParseSoundType(occasion); soundType != eSoundTypes::None)
        {
            SetSound(soundType, soundName);
        }
    }
}

EntityExtraWithSound::eSoundTypes EntityExtraWithSound::ParseSoundType(std::string_view name)
{
    // Only a fire that is put out has a sound of the type `Fixed`.
    constexpr const char* NAMES[] = {"", "critical", "destroyed", "functional", "functionalCanMove"};
    // "fixed" shares a type with "functionalCanMove". The other names give their position, so
    // "destroyed" becomes 2.
    return name == "fixed" ? eSoundTypes::FunctionalCanMove : IndexOfName(NAMES, name, eSoundTypes::None);
}

uint32_t EntityExtraWithSound::GetSoundIdForType(eSoundTypes soundType) const
{
    return ValueOr(sounds, soundType);
}

void EntityExtraWithSound::SetSound(eSoundTypes soundType, const std::string& soundName)
{
    const auto& findSound = ItemHooks::Get().findSound;
    if (!findSound)
    {
        return;
    }
    // An id of 0 means that the sound was not found, and it is not stored.
    if (const uint32_t id = findSound(soundName))
    {
        sounds[soundType] = id;
    }
    else
    {
        Pelma::Logger::Warning("Unknown sound name in entity extra");
    }
}
