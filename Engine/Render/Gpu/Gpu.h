#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Render/Gpu/DrawCall.h"
#include "Engine/Render/Gpu/GpuObject.h"
#include "Engine/Render/PixelRect.h"

#include <optional>

namespace Pelma
{
class Image;

/// The graphics device. This folder is the only one that calls OpenGL ES; main thread only.
/// Until a context is attached, draws are counted and nothing else, so all that stands on it also runs without one.
///
/// The screen is an off-screen target of the device's size, which `Present` scales into the window.
class Gpu final : public Singleton<Gpu>
{
public:
    enum ClearFlags : uint32_t
    {
        CLEAR_COLOR = 1,
        CLEAR_DEPTH = 2,
        CLEAR_STENCIL = 4,
        CLEAR_ALL = 7
    };

    struct Counters
    {
        int drawCalls = 0;
        int triangles = 0;
    };

    Gpu();
    ~Gpu() override;

    /// An OpenGL ES 3.0 context has been made current on this thread.
    void AttachContext();
    /// It is about to be destroyed.
    void DetachContext();
    /// Samples a pixel in targets with a depth buffer; 0 in software.
    int GetSampleCount() const { return sampleCount; }

    /// Selects the screen and starts the counters anew. With `rasterise` off the frame's draws to the screen are only
    /// counted; those into other targets are always carried out.
    void BeginFrame(Size2i screenSize, bool rasterise);
    bool IsRasterisingScreen() const { return rasteriseScreen; }
    /// Since the frame began.
    const Counters& GetCounters() const { return counters; }
    /// Copies the screen into `picture` within a window of that size, with black around it.
    void Present(Size2i windowSize, const PixelRect& picture);
    RefPtr<Image> ReadScreen();
    /// Waits until all that was asked for has been drawn.
    void Finish();

    /// Null is the screen. The viewport and the scissor stay as they are.
    void SetRenderTarget(Texture* newTarget);
    Texture* GetRenderTarget() const { return target.Get(); }
    void SetViewport(const PixelRect& newViewport) { viewport = newViewport; }
    const PixelRect& GetViewport() const { return viewport; }
    /// Limits draws and clears.
    void SetScissor(const std::optional<PixelRect>& newScissor) { scissor = newScissor; }
    const std::optional<PixelRect>& GetScissor() const { return scissor; }

    /// Depth becomes 1 and stencil 0. `colorMask` holds `STATE_COLORMASK_*` bits.
    void Clear(uint32_t flags, const Color& color, uint32_t colorMask = RenderStateData::STATE_COLORMASK_ALL);
    void Draw(const DrawCall& call);

private:
    Texture* GetLiveTarget() const;
    void BindTarget(Texture& liveTarget);
    void BindVertices(const DrawCall& call);

    bool hasContext = false;
    int sampleCount = 0;

    RefPtr<Texture> screen;
    bool rasteriseScreen = true;
    RefPtr<Texture> target;
    PixelRect viewport;
    std::optional<PixelRect> scissor;
    Counters counters;
};
} // namespace Pelma
