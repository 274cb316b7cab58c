#pragma once

#include <memory>

namespace Pelma
{
/// Owns the singletons of this library for as long as it lives: `VirtualCoordinatesSystem`, `Gpu`, `ShaderCache`,
/// `RenderManager`, `RenderSystem2D`, `SpriteCache`, `GlyphAtlas` and `FontManager`. It needs no GPU, so a test that
/// lays out or draws controls simply holds one.
class RenderServices
{
public:
    RenderServices();
    ~RenderServices();

private:
    struct Singletons;
    std::unique_ptr<Singletons> singletons;
};
} // namespace Pelma
