/*
 * Holds the reference to the render object that an entity is drawn with, which may be null, and
 * gives a cloned component its own clone of that object.
 */
#pragma once

#include "Engine/Scene/Components/Component.h"
#include "Engine/Scene/Geometry/RenderObject.h"

namespace Pelma
{
/// Draws a render object at its entity's place.
class RenderComponent final : public Component
{
public:
    static constexpr eType kType = RENDER_COMPONENT;

    explicit RenderComponent(RefPtr<RenderObject> renderObject = nullptr)
        : Component(kType)
        , renderObject(std::move(renderObject))
    {
    }

    RenderObject* GetRenderObject() const { return renderObject.Get(); }
    void SetRenderObject(RenderObject* object) { renderObject = object; }

    std::unique_ptr<Component> Clone() const override
    {
        // A component without an object clones to another without one, instead of calling through
        // null.
        return std::make_unique<RenderComponent>(renderObject ? renderObject->Clone() : nullptr);
    }

private:
    RefPtr<RenderObject> renderObject;
};
} // namespace Pelma
