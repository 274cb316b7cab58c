/*
 * Manages textures backed by a CPU image and render targets, which have none. GL objects are made
 * at the first bind and made again once their names read as 0, after a `Reset` or a new context.
 * For images, `MarkChanged` collects the rows that `Upload` then sends; for targets,
 * `BindForDrawing` notes that samples may change, and binding for sampling or reading resolves
 * them first. Living textures are also listed under a mutex, which `ForEach` and `InvalidateAll`
 * walk.
 */
#include "Engine/Render/Gpu/Texture.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Gpu/TextureInvalidater.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace Pelma
{
namespace
{
struct LivingTextures
{
    std::mutex mutex;
    std::set<Texture*> textures;
};

LivingTextures& GetLiving()
{
    static LivingTextures living;
    return living;
}

void SetSampling(bool repeating, bool mipmapped)
{
    const GLint wrap = repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void AttachRenderbuffer(GpuObject& buffer, GLenum attachment, GLenum format, int samples, Size2i size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.dx, size.dy);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.GetName());
}
} // namespace

Texture::Texture(int width, int height, PixelFormat format)
    : width(width)
    , height(height)
    , format(format)
{
    const std::lock_guard lock(GetLiving().mutex);
    GetLiving().textures.insert(this);
}

Texture::~Texture()
{
    // The invalidater must drop its pointer before the texture is gone. It is told before the lock
    // is taken, so its code does not run under the mutex.
    SetInvalidater(nullptr);
    const std::lock_guard lock(GetLiving().mutex);
    GetLiving().textures.erase(this);
}

RefPtr<Texture> Texture::CreateFromImage(Image* image)
{
    if (!image)
    {
        return nullptr;
    }
    auto texture = RefPtr<Texture>::Adopt(new Texture(image->GetWidth(), image->GetHeight(), image->GetPixelFormat()));
    texture->image = image;
    return texture;
}

RefPtr<Texture> Texture::CreateFromData(PixelFormat format, std::span<const uint8_t> pixels, int width, int height)
{
    const RefPtr<Image> image = Image::Create(width, height, format);
    // Too few pixels give null; any beyond the image's size are ignored.
    if (!image || pixels.size() < image->GetData().size())
    {
        return nullptr;
    }
    std::copy_n(pixels.begin(), image->GetData().size(), image->GetData().begin());
    return CreateFromImage(image.Get());
}

RefPtr<Texture> Texture::CreateFromFile(const FilePath& path)
{
    FilePath picture = path;
    if (picture.GetExtension() == ".tex")
    {
        // A request for "a.tex" reads "a.png", while a failure is reported under the path that was
        // asked for.
        picture.ReplaceExtension(".png");
    }
    const RefPtr<Image> image = Image::Load(picture);
    if (!image)
    {
        ContentProblems::Report("texture", path.GetStringValue());
    }
    return CreateFromImage(image.Get());
}

RefPtr<Texture> Texture::CreateFBO(int width, int height, PixelFormat format, DepthFormat depth)
{
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide || format == FORMAT_INVALID)
    {
        return nullptr;
    }
    auto texture = RefPtr<Texture>::Adopt(new Texture(width, height, format));
    texture->depth = depth;
    return texture;
}

void Texture::ForEach(const std::function<void(const Texture&)>& visitor)
{
    // The lock is held throughout, so a visitor must not create or destroy a texture: both take
    // this mutex again.
    const std::lock_guard lock(GetLiving().mutex);
    for (const Texture* texture : GetLiving().textures)
    {
        visitor(*texture);
    }
}

void Texture::InvalidateAll()
{
    // Gathered under the lock but told without it, as an invalidater may create or release
    // textures. The references keep each one alive until its turn.
    std::vector<RefPtr<Texture>> watched;
    {
        const std::lock_guard lock(GetLiving().mutex);
        for (Texture* texture : GetLiving().textures)
        {
            if (texture->invalidater)
            {
                watched.emplace_back(texture);
            }
        }
    }
    for (const RefPtr<Texture>& texture : watched)
    {
        // Checked again, because an earlier call may have removed this texture's invalidater.
        if (texture->invalidater)
        {
            texture->invalidater->InvalidateTexture(texture.Get());
        }
    }
}

Vector2 Texture::GetTextureCoordinates(const Vector2& pixel) const
{
    // Targets are stored bottom row first, so v is flipped for them: at height 100, y = 25 gives
    // 0.25 for an image and 0.75 for a target.
    const float v = pixel.y / height;
    return Vector2(pixel.x / width, IsRenderTarget() ? 1.0f - v : v);
}

void Texture::SetRepeating(bool newRepeating)
{
    // Sampling is set when the GL texture is made, so an image is uploaded anew to apply it. A
    // target would lose what was drawn, so it keeps its texture and takes the setting when it is
    // next created.
    if (std::exchange(repeating, newRepeating) != newRepeating && image)
    {
        texture.Reset();
    }
}

void Texture::SetMipmapped(bool newMipmapped)
{
    if (std::exchange(mipmapped, newMipmapped) != newMipmapped && image)
    {
        texture.Reset();
    }
}

void Texture::MarkChanged(const PixelRect& area)
{
    // Changes merge into one span of rows, ignoring columns: rows 10 to 20 and then 40 to 50
    // become 10 to 50. An empty span must not take part in the minimum, or its 0 would pull the
    // start to the top.
    const bool wasClean = firstChangedRow >= endOfChangedRows;
    firstChangedRow = std::max(wasClean ? area.y : std::min(firstChangedRow, area.y), 0);
    endOfChangedRows = std::min(std::max(endOfChangedRows, area.y + area.dy), height);
}

void Texture::SetInvalidater(TextureInvalidater* newInvalidater)
{
    if (TextureInvalidater* former = std::exchange(invalidater, newInvalidater))
    {
        former->RemoveTexture(this);
    }
    if (invalidater)
    {
        invalidater->AddTexture(this);
    }
}

RefPtr<Image> Texture::CreateImageFromMemory()
{
    // A target is read back as four bytes a pixel, whatever its own format.
    RefPtr<Image> copy = Image::Create(width, height, image ? format : FORMAT_RGBA8888);
    if (image)
    {
        std::copy(image->GetData().begin(), image->GetData().end(), copy->GetData().begin());
    }
    else if (framebuffer.GetName() != 0)
    {
        BindForReading();
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, copy->GetData().data());
        // GL returns the bottom row first. Rows are swapped in pairs from the outside in; with a
        // height of 5, 0 and 4, then 1 and 3, and row 2 stays.
        for (int y = 0; y < height / 2; ++y)
        {
            std::swap_ranges(copy->GetPixel(0, y), copy->GetPixel(width, y), copy->GetPixel(0, height - 1 - y));
        }
    }
    return copy;
}

void Texture::BindForSampling()
{
    if (image)
    {
        Upload();
        return;
    }
    ResolveSamples();
    glBindTexture(GL_TEXTURE_2D, texture.GetName());
}

void Texture::BindForDrawing()
{
    if (framebuffer.GetName() == 0)
    {
        CreateTarget();
    }
    // Binding for drawing counts as a change. Without a sample framebuffer, draws go straight to
    // the texture and nothing needs resolving.
    samplesChanged = sampleFramebuffer.GetName() != 0;
    glBindFramebuffer(GL_FRAMEBUFFER, (samplesChanged ? sampleFramebuffer : framebuffer).GetName());
}

void Texture::BindForReading()
{
    // Must come first, as resolving changes the read framebuffer.
    ResolveSamples();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.GetName());
}

void Texture::Upload()
{
    const GLenum channels = format == FORMAT_A8 ? GL_RED : GL_RGBA;
    if (texture.GetName() == 0)
    {
        glBindTexture(GL_TEXTURE_2D, texture.Create());
        glTexImage2D(GL_TEXTURE_2D, 0, format == FORMAT_A8 ? GL_R8 : GL_RGBA8, width, height, 0, channels,
                     GL_UNSIGNED_BYTE, nullptr);
        SetSampling(repeating, mipmapped);
        if (format == FORMAT_A8)
        {
            // A one-channel texture reads as white with the stored value as alpha, so shaders need
            // no special case for it.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        // The storage above was made without data; this has the step below fill it whole.
        MarkChanged({0, 0, width, height});
    }

    glBindTexture(GL_TEXTURE_2D, texture.GetName());
    if (firstChangedRow < endOfChangedRows)
    {
        // Full rows are sent because they lie one after another in the image, so the first row's
        // address is enough.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endOfChangedRows - firstChangedRow, channels,
                        GL_UNSIGNED_BYTE, image->GetPixel(0, firstChangedRow));
        firstChangedRow = endOfChangedRows = 0;
        if (mipmapped)
        {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
}

void Texture::CreateTarget()
{
    const GLenum colorFormat = format == FORMAT_RGB565 ? GL_RGB8 : GL_RGBA8;
    glBindTexture(GL_TEXTURE_2D, texture.Create());
    glTexStorage2D(GL_TEXTURE_2D, 1, colorFormat, width, height);
    SetSampling(repeating, false);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.GetName(), 0);
    // Unbound so that draws into this target do not find it bound as a source as well.
    glBindTexture(GL_TEXTURE_2D, 0);

    if (depth != DEPTH_NONE)
    {
        const int samples = Gpu::Instance()->GetSampleCount();
        if (samples > 0)
        {
            glBindFramebuffer(GL_FRAMEBUFFER, sampleFramebuffer.Create());
            // A resolve in OpenGL ES needs the same format on both sides, hence `colorFormat` for
            // this buffer and the texture alike.
            AttachRenderbuffer(sampleBuffer, GL_COLOR_ATTACHMENT0, colorFormat, samples, {width, height});
        }
        // Goes to whichever framebuffer was bound last: the sample one if it exists, otherwise the
        // texture's own. The sample count must match the colour buffer's, and 0 means plain
        // storage.
        AttachRenderbuffer(depthBuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, {width, height});
    }
}

void Texture::ResolveSamples()
{
    // Resolves once after each bind for drawing, and not at all if the context has gone since.
    if (std::exchange(samplesChanged, false) && sampleFramebuffer.GetName() != 0)
    {
        // The scissor would clip the blit. Afterwards the scissor test is off and this texture's
        // framebuffers are bound, so a caller about to draw must set up both again.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer.GetName());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.GetName());
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}
} // namespace Pelma
