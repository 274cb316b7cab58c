#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
class SoundEvent;

/// Sound events that follow an entity, and stop when it leaves its scene.
class SoundComponent final : public Component
{
public:
    static constexpr eType kType = SOUND_COMPONENT;

    SoundComponent()
        : Component(kType)
    {
    }

    /// An event that plays when the game triggers it.
    void AddSoundEvent(SoundEvent* event);
    /// An event that starts by itself whenever the entity comes into a scene that is shown.
    void AddAmbience(const String& eventId);

    uint32 GetEventsCount() const { return static_cast<uint32>(entries.size()); }
    SoundEvent* GetSoundEvent(uint32 index) const { return entries.at(index).event.Get(); }

    /// Called by the scene in every frame.
    void Update();

    /// With the ambience only: the game's events are the game's.
    std::unique_ptr<Component> Clone() const override;

private:
    struct Entry
    {
        RefPtr<SoundEvent> event;
        bool isAmbience;
    };

    void OnLeaveScene() override;

    Vector<Entry> entries;
    bool ambienceStarted = false;
};
} // namespace Pelma
