#pragma once

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Render/Gpu/GpuObject.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/PixelRect.h"

#include <functional>

namespace Pelma
{
class TextureInvalidater;

/// A picture for the GPU, or a target to draw into. It can be made on any thread and with no GPU: the upload waits for
/// the first draw.
class Texture final : public BaseObject
{
public:
    enum DepthFormat
    {
        DEPTH_NONE = 0,
        DEPTH_RENDERBUFFER = 1 ///< depth and stencil; on a real GPU such a target is multisampled too
    };

    /// Retains the image; null for null.
    static RefPtr<Texture> CreateFromImage(Image* image);
    static RefPtr<Texture> CreateFromData(PixelFormat format, std::span<const uint8_t> pixels, int width, int height);
    /// A PNG or JPEG file; a ".tex" path names the PNG beside it. Null, and a content problem, when it cannot be read.
    static RefPtr<Texture> CreateFromFile(const FilePath& path);
    /// An off-screen target; null for an impossible size. The 16-bit formats are kept with 8 bits a channel.
    static RefPtr<Texture> CreateFBO(int width, int height, PixelFormat format, DepthFormat depth);

    /// Visits every living texture, under a lock: the visitor must not create or destroy one.
    static void ForEach(const std::function<void(const Texture&)>& visitor);
    /// Tells every invalidater that the contents of its targets are gone.
    static void InvalidateAll();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    PixelFormat GetFormat() const { return format; }
    bool IsRenderTarget() const { return !image; }
    /// The texture coordinates of a point given in pixels from the top left. Targets are stored bottom up.
    Vector2 GetTextureCoordinates(const Vector2& pixel) const;

    /// Whether coordinates outside 0..1 repeat the picture; by default they are clamped.
    void SetRepeating(bool repeating);
    /// For textures that are seen from afar.
    void SetMipmapped(bool mipmapped);
    /// The pixels of the image have been changed within this rectangle.
    void MarkChanged(const PixelRect& area);
    /// Not retained; null clears it.
    void SetInvalidater(TextureInvalidater* newInvalidater);

    /// A copy of the pixels. A target is read back from the GPU (main thread only), and is blank without one.
    RefPtr<Image> CreateImageFromMemory();

private:
    friend class Gpu;

    Texture(int width, int height, PixelFormat format);
    ~Texture() override;

    void BindForSampling();
    void BindForDrawing();
    void BindForReading();
    void Upload();
    void CreateTarget();
    void ResolveSamples();

    int width;
    int height;
    PixelFormat format;
    DepthFormat depth = DEPTH_NONE;
    RefPtr<Image> image;
    TextureInvalidater* invalidater = nullptr;

    bool repeating = false;
    bool mipmapped = false;
    int firstChangedRow = 0;
    int endOfChangedRows = 0;
    bool samplesChanged = false;

    GpuObject texture{GpuObject::Kind::Texture};
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject depthBuffer{GpuObject::Kind::Renderbuffer};
    GpuObject sampleFramebuffer{GpuObject::Kind::Framebuffer};
    GpuObject sampleBuffer{GpuObject::Kind::Renderbuffer};
};
} // namespace Pelma
