/*
 * Builds the rendering singletons together and opens a first frame once all of them exist.
 */
#include "Engine/Render/RenderServices.h"

#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/SpriteCache.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Gpu/ShaderCache.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/Text/GlyphAtlas.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

namespace Pelma
{
// Members are built from top to bottom and destroyed in reverse, so a later one may use those
// above it throughout its life.
struct RenderServices::Singletons
{
    VirtualCoordinatesSystem coordinates;
    Gpu gpu;
    ShaderCache shaders;
    RenderManager renderManager;
    RenderSystem2D system2D;
    SpriteCache sprites;
    GlyphAtlas glyphs;
    FontManager fonts;
};

RenderServices::RenderServices()
    : singletons(std::make_unique<Singletons>())
{
    // Drawing by hand is allowed before the first frame.
    singletons->renderManager.BeginFrame();
}

// Defined here, where `Singletons` is a complete type, as its deletion requires.
RenderServices::~RenderServices() = default;
} // namespace Pelma
