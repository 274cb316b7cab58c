#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
/// Holds the only reference to a collision object of the game, so that deleting the component releases it at once.
/// A copy holds nothing: collision belongs to one entity.
class BulletComponent final : public Component
{
public:
    static constexpr eType kType = BULLET_COMPONENT;

    explicit BulletComponent(RefPtr<BaseObject> object = nullptr)
        : Component(kType)
        , object(std::move(object))
    {
    }

    BaseObject* GetBulletObject() const { return object.Get(); }
    void SetBulletObject(RefPtr<BaseObject> newObject) { object = std::move(newObject); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BulletComponent>(); }

private:
    RefPtr<BaseObject> object;
};
} // namespace Pelma
