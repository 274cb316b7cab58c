#include "Engine/Scene/Components/SoundComponent.h"

#include "Engine/Scene/Entity.h"
#include "Engine/Sound/SoundSystem.h"

namespace Pelma
{
namespace
{
const FastName kAmbienceGroup("FX");
}

void SoundComponent::AddSoundEvent(SoundEvent* event)
{
    entries.push_back({event, false});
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
    for (const auto& [event, isAmbience] : entries)
    {
        if (event->GetPosition() != position)
        {
            event->SetPosition(position);
            event->UpdateInstancesPosition();
        }
        if (isAmbience && !ambienceStarted)
        {
            event->Trigger();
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
    for (const auto& [event, isAmbience] : entries)
    {
        if (isAmbience)
        {
            clone->AddAmbience(event->GetName());
        }
    }
    return clone;
}
} // namespace Pelma
