#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <memory>

namespace Pelma
{
class Entity;

/// One ability of an entity, which owns it and has at most one of each type. Every subclass names its type as `kType`.
class Component
{
public:
    enum eType : uint8
    {
        RENDER_COMPONENT = 1,
        LOD_COMPONENT = 2,
        CUSTOM_PROPERTIES_COMPONENT = 3,
        ENVIRONMENT_COMPONENT = 4,
        PARTICLE_EFFECT_COMPONENT = 7,
        BULLET_COMPONENT = 8,
        SOUND_COMPONENT = 16,
        UPDATABLE_COMPONENT = 17,
        SWITCH_COMPONENT = 18,
        ACTION_COMPONENT = 19,
        SPEEDTREE_COMPONENT = 20,
        ANIMATION_COMPONENT = 21,
        USER_COMPONENT = 22,
        SKELETON_COMPONENT = 23,

        COMPONENT_COUNT
    };

    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    eType GetType() const { return type; }
    Entity* GetEntity() const { return entity; }

    /// A copy that belongs to no entity and shares nothing that can change.
    virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    explicit Component(eType type)
        : type(type)
    {
    }
    Component(const Component& other)
        : type(other.type)
    {
    }

    virtual void OnLeaveScene() {}

private:
    friend class Entity;
    friend class Scene;

    eType type;
    Entity* entity = nullptr;
    std::size_t placeInScene = 0; ///< in the scene's list of this type
};
} // namespace Pelma
