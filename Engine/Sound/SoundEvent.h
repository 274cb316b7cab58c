#pragma once

#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Strings/FastName.h"

#include <memory>

namespace Pelma
{
struct SoundDefinition;

/// Something that can be heard, made by `SoundSystem`. Every trigger starts a playback of its own, which holds a
/// reference to the event until it has ended: an event that its owner has let go plays on.
class SoundEvent final : public EventDispatcher
{
public:
    enum eEvent
    {
        /// Once for each playback, also a stopped one. Comes from `SoundSystem::Update`, with the event as caller.
        EVENT_END = 1,
    };

    SoundEvent(std::shared_ptr<const SoundDefinition> definition, const FastName& group);

    /// The event id, or the path of a music file.
    const String& GetName() const;
    const FastName& GetGroup() const { return group; }
    const SoundDefinition& GetDefinition() const { return *definition; }

    /// Whether a playback has started, which takes only a `SoundSystem`.
    bool Trigger();
    /// Stops every playback: at once when forced, else with the event's own fade.
    void Stop(bool force = false);
    /// Some playback runs and has not been told to stop.
    bool IsActive() const;

    /// Multiplies the volume of the group.
    void SetVolume(float newVolume) { volume = newVolume; }
    float GetVolume() const { return volume; }

    bool IsParameterExists(const FastName& name) const;
    /// Heard by running playbacks and later ones. A name that the event does not have is ignored.
    void SetParameterValue(const FastName& name, float value);
    float GetParameterValue(const FastName& name) const;

    /// In scene axes. New playbacks start here; running ones move only with `UpdateInstancesPosition`.
    void SetPosition(const Vector3& newPosition) { position = newPosition; }
    const Vector3& GetPosition() const { return position; }
    void SetVelocity(const Vector3& newVelocity) { velocity = newVelocity; }
    const Vector3& GetVelocity() const { return velocity; }
    void UpdateInstancesPosition();

private:
    std::shared_ptr<const SoundDefinition> definition;
    FastName group;
    float volume = 1.0f;
    Map<FastName, float> parameterValues;
    Vector3 position;
    Vector3 velocity;
};
} // namespace Pelma
