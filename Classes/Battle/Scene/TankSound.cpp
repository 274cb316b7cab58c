/*
 * Keeps two optional versions of one sound and a raw pointer to the one in use. Switching stops
 * the old version and leaves the start of the new one to a later TriggerCurrent.
 */
#include "Classes/Battle/Scene/TankSound.h"

#include "Engine/Sound/SoundEvent.h"

using namespace Pelma;

TankSound::TankSound(SoundEvent* playerEvent, SoundEvent* otherEvent)
    : playerEvent(playerEvent)
    , otherEvent(otherEvent)
{
}

TankSound::~TankSound() = default;

bool TankSound::IsPlayingPlayerVersion() const
{
    return current && current == playerEvent.Get();
}

void TankSound::UsePlayerVersion(bool playerVersion)
{
    // A version that is already current keeps playing.
    if (current && (current == playerEvent.Get()) == playerVersion)
    {
        return;
    }
    // Must come before the assignment: StopCurrent acts on whatever current points to, so
    // afterwards it would stop the new version and leave the old one playing.
    StopCurrent();
    current = playerVersion ? playerEvent.Get() : otherEvent.Get();
}

void TankSound::SetParameter(const FastName& name, float value) const
{
    for (SoundEvent* event : {playerEvent.Get(), otherEvent.Get()})
    {
        if (event && event->IsParameterExists(name))
        {
            event->SetParameterValue(name, value);
        }
    }
}

void TankSound::TriggerCurrent() const
{
    if (current)
    {
        current->Trigger();
    }
}

void TankSound::StopCurrent() const
{
    if (current)
    {
        current->Stop(false);
    }
}

bool TankSound::IsCurrentActive() const
{
    return current && current->IsActive();
}
