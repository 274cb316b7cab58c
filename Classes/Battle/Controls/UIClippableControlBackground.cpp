/*
 * Draws a background through a clip taken from the owner's rectangle at the moment of drawing.
 * Copies and clones share the pointer to that rectangle, so it has to outlive them too.
 */
#include "Classes/Battle/Controls/UIClippableControlBackground.h"

#include "Engine/Render/2D/RenderSystem2D.h"

Pelma::RefPtr<Pelma::UIControlBackground> UIClippableControlBackground::Clone()
{
    auto clone = Pelma::MakeRef<UIClippableControlBackground>();
    clone->CopyDataFrom(this);
    return clone;
}

void UIClippableControlBackground::CopyDataFrom(Pelma::UIControlBackground* source)
{
    UIControlBackground::CopyDataFrom(source);
    if (const auto* clippable = dynamic_cast<const UIClippableControlBackground*>(source))
    {
        clipRect = clippable->clipRect;
    }
}

void UIClippableControlBackground::Draw(const Pelma::UIGeometricData& geometry)
{
    if (!clipRect)
    {
        UIControlBackground::Draw(geometry);
        return;
    }
    Pelma::RenderSystem2D& renderer = *Pelma::RenderSystem2D::Instance();
    // The rectangle is offset by the control's position less its pivot; PopClip must follow the
    // draw to restore the caller's clip.
    const Pelma::Vector2 corner = clipRect->GetPosition() + geometry.position - geometry.pivotPoint;
    renderer.PushClip();
    renderer.SetClip(Pelma::Rect(corner, clipRect->GetSize()));
    UIControlBackground::Draw(geometry);
    renderer.PopClip();
}
