#pragma once

#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
/// What the scene updates each frame. One object may take both turns.
class IUpdatable
{
public:
    virtual ~IUpdatable() = default;
};

/// Before the transforms of the frame are worked out: the place to move entities.
class IUpdatableBeforeTransform : public virtual IUpdatable
{
public:
    virtual void UpdateBeforeTransform(float timeElapsed) = 0;
};

/// After the transforms, before culling and drawing: the place to move a camera.
class IUpdatableAfterTransform : public virtual IUpdatable
{
public:
    virtual void UpdateAfterTransform(float timeElapsed) = 0;
};

/// Binds an updatable object to its entity, which is updated only while it is in a scene. The component does not own
/// the object: whoever does must take the component away (or the object's binding) before deleting it.
class UpdatableComponent final : public Component
{
public:
    static constexpr eType kType = UPDATABLE_COMPONENT;

    explicit UpdatableComponent(IUpdatable* object = nullptr)
        : Component(kType)
        , object(object)
    {
    }

    IUpdatable* GetUpdatableObject() const { return object; }
    void SetUpdatableObject(IUpdatable* newObject) { object = newObject; }

    /// A copy is bound to nothing: the object knows only its own entity.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UpdatableComponent>(); }

private:
    IUpdatable* object;
};
} // namespace Pelma
