/*
 * Keeps a list of sound events at their entity's place. Update moves them when the entity has
 * moved and starts the ambience once; OnLeaveScene stops them all and clears that mark, so that
 * the next Update starts the ambience again.
 */
#include "Engine/Scene/Components/SoundComponent.h"

#include "Engine/Scene/Entity.h"
#include "Engine/Sound/SoundSystem.h"

namespace Pelma
{
namespace
{
const FastName kAmbienceGroup("FX");
}

void SoundComponent::AddSoundEvent(SoundEvent* event, uint32 flags, const Vector3& direction)
{
    entries.push_back({event, false, flags, direction});
}

void SoundComponent::AddAmbience(const String& eventId)
{
    if (SoundSystem* system = SoundSystem::Instance())
    {
        entries.push_back({system->CreateSoundEventByID(FastName(eventId), kAmbienceGroup), true});
    }
}

void SoundComponent::Update()
{
    const Vector3 position = GetEntity()->GetWorldTransform().GetTranslationVector();
    for (const Entry& entry : entries)
    {
        if (entry.event->GetPosition() != position)
        {
            entry.event->SetPosition(position);
            entry.event->UpdateInstancesPosition();
        }
        // The mark is set only after the loop, so that all the ambience present at the first
        // update starts and not just the first entry.
        if (entry.isAmbience && !ambienceStarted)
        {
            entry.event->Trigger();
        }
    }
    ambienceStarted = true;
}

void SoundComponent::OnLeaveScene()
{
    for (const Entry& entry : entries)
    {
        entry.event->Stop();
    }
    ambienceStarted = false;
}

std::unique_ptr<Component> SoundComponent::Clone() const
{
    auto clone = std::make_unique<SoundComponent>();
    clone->localDirection = localDirection;
    for (const Entry& entry : entries)
    {
        // The event is asked for anew by its name, so the copy has an entry of its own.
        if (entry.isAmbience)
        {
            clone->AddAmbience(entry.event->GetName());
        }
    }
    return clone;
}
} // namespace Pelma
