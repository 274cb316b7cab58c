#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Render/FrameOcclusionQueryManager.h"
#include "Engine/Render/Gpu/RenderState.h"
#include "Engine/Render/PixelRect.h"
#include "Engine/Render/RenderOptions.h"

namespace Pelma
{
class Texture;

/// What is being drawn into, and with which colour and state. Whatever would disturb the 2D batch flushes it first.
/// `RenderTargetScope` does the whole round of drawing into a texture.
class RenderManager final : public Singleton<RenderManager>
{
public:
    /// The frame rate that the main loop aims at.
    void SetFPS(int newFps) { fps = newFps; }
    int GetFPS() const { return fps; }
    RenderOptions* GetOptions() { return &options; }
    static bool IsOptionEnabled(RenderOptions::eOption option) { return Instance()->options.IsOptionEnabled(option); }
    /// The screen, in pixels.
    Size2i GetFramebufferSize() const;

    /// Selects and clears the screen, and sets everything up for 2D drawing. See `Gpu::BeginFrame` for `rasterise`.
    void BeginFrame(bool rasterise = true);
    void EndFrame();

    /// Null is the screen.
    void SetRenderTarget(Texture* target);
    Texture* GetRenderTarget() const;
    void SetViewport(const PixelRect& viewport);
    PixelRect GetViewport() const;

    /// The colour in which `RenderHelper` draws.
    void SetColor(const Color& newColor) { color = newColor; }
    const Color& GetColor() const { return color; }
    void ResetColor() { color = Color::White; }

    /// Clears honour the colour mask of this state; draws bring their own.
    void SetRenderState(UniqueHandle state) { renderState = state; }
    UniqueHandle GetRenderState() const { return renderState; }

    void ClearWithColor(float r, float g, float b, float a);
    /// Also sets depth to 1 and stencil to 0.
    void Clear(const Color& clearColor);

private:
    void ClearBuffers(uint32_t flags, const Color& clearColor);

    int fps = 60;
    RenderOptions options;
    FrameOcclusionQueryManager occlusionQueries;
    Color color = Color::White;
    UniqueHandle renderState = RenderState::RENDERSTATE_2D_BLEND;
};
} // namespace Pelma
