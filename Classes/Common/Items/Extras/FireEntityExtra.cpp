/*
 * Adds the sounds of a fire, whose occasions "fireStarted" and "fireStopped" the base constructor
 * does not recognise.
 */
#include "Classes/Common/Items/Extras/FireEntityExtra.h"

#include "Classes/Common/Items/Lookup.h"

FireEntityExtra::FireEntityExtra(int32_t index, ExtraSrc definition)
    : EntityExtraWithSound(Kind::Fire, index, std::move(definition))
{
    if (const std::string* started = FindValue(source.sounds, "fireStarted"))
    {
        // Both types get the starting sound, so either one announces the fire.
        SetSound(eSoundTypes::Critical, *started);
        SetSound(eSoundTypes::Destroyed, *started);
    }
    if (const std::string* stopped = FindValue(source.sounds, "fireStopped"))
    {
        SetSound(eSoundTypes::Fixed, *stopped);
    }
}
