#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
class SoundEvent;

/// Sound events that follow an entity, and stop when it leaves its scene. The directions are kept for whoever asks:
/// the mixer plays every event alike in all directions.
class SoundComponent final : public Component
{
public:
    static constexpr eType kType = SOUND_COMPONENT;

    SoundComponent()
        : Component(kType)
    {
    }

    /// An event that plays when the game triggers it, facing `direction` in the entity's frame.
    void AddSoundEvent(SoundEvent* event, uint32 flags = 0, const Vector3& direction = Vector3(1.0f, 0.0f, 0.0f));
    /// An event that starts by itself whenever the entity comes into a scene that is shown.
    void AddAmbience(const String& eventId);

    uint32 GetEventsCount() const { return static_cast<uint32>(entries.size()); }
    SoundEvent* GetSoundEvent(uint32 index) const { return entries.at(index).event.Get(); }
    uint32 GetSoundEventFlags(uint32 index) const { return entries.at(index).flags; }
    const Vector3& GetSoundEventDirection(uint32 index) const { return entries.at(index).direction; }

    /// Which way the whole component faces in the entity's frame; (1, 0, 0) until it is set.
    void SetLocalDirection(const Vector3& direction) { localDirection = direction; }
    const Vector3& GetLocalDirection() const { return localDirection; }

    /// Called by the scene in every frame.
    void Update();

    /// With the ambience only: the game's events are the game's.
    std::unique_ptr<Component> Clone() const override;

private:
    struct Entry
    {
        RefPtr<SoundEvent> event;
        bool isAmbience;
        uint32 flags = 0;
        Vector3 direction = Vector3(1.0f, 0.0f, 0.0f);
    };

    void OnLeaveScene() override;

    Vector<Entry> entries;
    Vector3 localDirection = Vector3(1.0f, 0.0f, 0.0f);
    bool ambienceStarted = false;
};
} // namespace Pelma
