#pragma once

#include "Engine/Render/2D/RenderSystem2D.h"

namespace Pelma
{
/// While it lives, drawing goes into a texture: in virtual coordinates at the device's scale, unclipped, in white and
/// with `RENDERSTATE_2D_BLEND`. Then all is put back. Usable inside and outside a frame; it does not clear.
class RenderTargetScope
{
public:
    explicit RenderTargetScope(Texture& target);
    ~RenderTargetScope();
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;

private:
    RefPtr<Texture> formerTarget;
    PixelRect formerViewport;
    RenderSystem2D::View formerView;
    Color formerColor;
    UniqueHandle formerState;
};
} // namespace Pelma
