/*
 * Forwards each request to play, stop or move to the SoundSystem singleton, passing the event
 * itself, by whose address the system finds its playbacks. With no system, triggering returns
 * false, the other requests do nothing and the event counts as inactive. Parameter values stay in
 * the event.
 */
#include "Engine/Sound/SoundEvent.h"

#include "Engine/Sound/SoundDefinition.h"
#include "Engine/Sound/SoundSystem.h"

namespace Pelma
{
SoundEvent::SoundEvent(std::shared_ptr<const SoundDefinition> definition, const FastName& group)
    : definition(std::move(definition))
    , group(group)
{
}

const String& SoundEvent::GetName() const
{
    return definition->name;
}

bool SoundEvent::Trigger()
{
    SoundSystem* system = SoundSystem::Instance();
    if (system)
    {
        system->Start(*this);
    }
    return system != nullptr;
}

void SoundEvent::Stop(bool force)
{
    if (SoundSystem* system = SoundSystem::Instance())
    {
        system->Stop(*this, force);
    }
}

bool SoundEvent::IsActive() const
{
    const SoundSystem* system = SoundSystem::Instance();
    return system && system->IsActive(*this);
}

bool SoundEvent::IsParameterExists(const FastName& name) const
{
    return definition->parameters.contains(name);
}

void SoundEvent::SetParameterValue(const FastName& name, float value)
{
    if (IsParameterExists(name))
    {
        parameterValues[name] = value;
    }
}

float SoundEvent::GetParameterValue(const FastName& name) const
{
    // A parameter that was never set reads 0, as does an unknown name; looking it up adds no
    // entry.
    const auto found = parameterValues.find(name);
    return found == parameterValues.end() ? 0.0f : found->second;
}

void SoundEvent::UpdateInstancesPosition()
{
    if (SoundSystem* system = SoundSystem::Instance())
    {
        system->MovePlaybacks(*this);
    }
}
} // namespace Pelma
