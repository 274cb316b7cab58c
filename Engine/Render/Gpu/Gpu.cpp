/*
 * Executes clears and draw calls through OpenGL ES 3. A frame is drawn into an off-screen texture,
 * which `Present` copies to the window. Target, viewport and scissor are only remembered when set;
 * `Clear` and `Draw` apply them to OpenGL each time, so neither relies on what an earlier call
 * left bound. Without a context draws are still counted but reach no target.
 */
#include "Engine/Render/Gpu/Gpu.h"

#include "Engine/Render/Gpu/GpuBuffer.h"
#include "Engine/Render/Gpu/RenderResource.h"
#include "Engine/Render/Gpu/Shader.h"
#include "Engine/Render/Gpu/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

namespace Pelma
{
namespace
{
using State = RenderStateData;

constexpr int kWantedSamples = 4;
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader"};

/// By `eBlendMode`, which starts at 1.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO, GL_ZERO, GL_ONE, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_COLOR};
/// By `eCmpFunc`.
constexpr GLenum kComparisons[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
/// By `eStencilOp`.
constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR_WRAP, GL_DECR_WRAP};

void Switch(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetColorMask(uint32_t state)
{
    glColorMask((state & State::STATE_COLORMASK_RED) != 0, (state & State::STATE_COLORMASK_GREEN) != 0,
                (state & State::STATE_COLORMASK_BLUE) != 0, (state & State::STATE_COLORMASK_ALPHA) != 0);
}

void ApplyState(const State& data)
{
    const bool testsDepth = data.state & State::STATE_DEPTH_TEST;
    const bool writesDepth = data.state & State::STATE_DEPTH_WRITE;

    SetColorMask(data.state);
    Switch(GL_CULL_FACE, data.state & State::STATE_CULL);

    // Alpha only ever grows, so that drawing on an opaque target leaves it opaque.
    Switch(GL_BLEND, data.state & State::STATE_BLEND);
    // Alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, and over 1 it stays 1.
    glBlendFuncSeparate(kBlendFactors[data.sourceFactor], kBlendFactors[data.destFactor], GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);

    // OpenGL writes no depth while the test is off.
    Switch(GL_DEPTH_TEST, testsDepth || writesDepth);
    // When depth is written but not tested, each fragment has to pass, hence `GL_ALWAYS`.
    glDepthFunc(testsDepth ? kComparisons[data.depthFunc] : GL_ALWAYS);
    glDepthMask(writesDepth);

    Switch(GL_STENCIL_TEST, data.state & State::STATE_STENCIL_TEST);
    glStencilFunc(kComparisons[data.stencilFunc], data.stencilRef, data.stencilMask);
    // One mask limits both the comparison and the bits written.
    glStencilMask(data.stencilMask);
    glStencilOpSeparate(GL_FRONT, kStencilOperations[data.stencilFail], kStencilOperations[data.stencilDepthFail],
                        kStencilOperations[data.stencilPass]);
    if (data.stencilTwoSided)
    {
        glStencilOpSeparate(GL_BACK, kStencilOperations[data.stencilBackFail],
                            kStencilOperations[data.stencilBackDepthFail], kStencilOperations[data.stencilBackPass]);
    }
    else
    {
        // The back faces must be set here too, or they would keep the operations of an earlier
        // two-sided draw.
        glStencilOpSeparate(GL_BACK, kStencilOperations[data.stencilFail], kStencilOperations[data.stencilDepthFail],
                            kStencilOperations[data.stencilPass]);
    }
}

/// OpenGL counts rows from the bottom.
PixelRect FlipRows(const PixelRect& rect, int targetHeight)
{
    // In a target 100 rows high, a rectangle at y 10 with height 20 starts at row 70 from the
    // bottom. Negative sizes become 0, because OpenGL rejects them for viewport and scissor.
    return {rect.x, targetHeight - rect.y - rect.dy, std::max(rect.dx, 0), std::max(rect.dy, 0)};
}

const void* BufferOffset(size_t bytes)
{
    // While a buffer is bound, OpenGL reads its pointer arguments as byte offsets into it.
    return reinterpret_cast<const void*>(bytes);
}
} // namespace

Gpu::Gpu() = default;
Gpu::~Gpu() = default;

void Gpu::AttachContext()
{
    // The context must already be current on this thread; without one `glGetString` returns null.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = std::any_of(std::begin(kSoftwareRenderers), std::end(kSoftwareRenderers),
                                      [&](std::string_view name) { return renderer.find(name) != renderer.npos; });

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Software renderers get no multisampling; others get four samples, or fewer where the limit
    // is lower.
    sampleCount = software ? 0 : std::min(maxSamples, kWantedSamples);

    // Rows of pixels are tightly packed. The default alignment of 4 would expect padding after a
    // row of, say, 5 one-byte texels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    hasContext = true;
    Texture::InvalidateAll();
    RenderResource::InvalidateAll();
}

void Gpu::DetachContext()
{
    GpuObject::ForgetAll();
    hasContext = false;
}

void Gpu::BeginFrame(Size2i screenSize, bool rasterise)
{
    // The screen texture is kept from frame to frame and replaced only when the size changes.
    if (!screen || Size2i{screen->GetWidth(), screen->GetHeight()} != screenSize)
    {
        screen = Texture::CreateFBO(screenSize.dx, screenSize.dy, FORMAT_RGBA8888, Texture::DEPTH_RENDERBUFFER);
    }
    if (hasContext)
    {
        GpuObject::DeleteAbandoned();
    }
    // When false, draws to the screen are skipped but those into textures still happen.
    rasteriseScreen = rasterise;
    target = nullptr;
    viewport = {0, 0, screenSize.dx, screenSize.dy};
    scissor.reset();
    counters = {};
}

void Gpu::Present(Size2i windowSize, const PixelRect& picture)
{
    if (!hasContext || !screen)
    {
        return;
    }
    screen->BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scissor and colour mask also restrict clears, and the scissor restricts blits, so leftovers
    // from the last draw must go first.
    glDisable(GL_SCISSOR_TEST);
    SetColorMask(State::STATE_COLORMASK_ALL);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const PixelRect to = FlipRows(picture, windowSize.dy);
    // At equal size `GL_NEAREST` copies pixels unchanged; only a scaled picture is filtered.
    const bool scaled = to.dx != screen->GetWidth() || to.dy != screen->GetHeight();
    glBlitFramebuffer(0, 0, screen->GetWidth(), screen->GetHeight(), to.x, to.y, to.x + to.dx, to.y + to.dy,
                      GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
}

void Gpu::Finish()
{
    if (hasContext)
    {
        glFinish();
    }
}

RefPtr<Image> Gpu::ReadScreen()
{
    RefPtr<Image> image = screen ? screen->CreateImageFromMemory() : nullptr;
    if (image)
    {
        // A window shows no alpha, whatever was written there.
        const std::span<uint8_t> bytes = image->GetData();
        // Four bytes make a pixel, so alpha lies at 3, 7, 11 and so on.
        for (size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        {
            bytes[alpha] = UINT8_MAX;
        }
    }
    return image;
}

void Gpu::SetRenderTarget(Texture* newTarget)
{
    target = newTarget;
}

void Gpu::Clear(uint32_t flags, const Color& color, uint32_t colorMask)
{
    Texture* liveTarget = GetLiveTarget();
    if (!liveTarget)
    {
        return;
    }
    BindTarget(*liveTarget);
    // `glClear` obeys the write masks; a draw that switched depth or stencil writing off would
    // otherwise keep them from being cleared.
    SetColorMask(colorMask);
    glDepthMask(GL_TRUE);
    glStencilMask(UINT8_MAX);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear((flags & CLEAR_COLOR ? GL_COLOR_BUFFER_BIT : 0) | (flags & CLEAR_DEPTH ? GL_DEPTH_BUFFER_BIT : 0) |
            (flags & CLEAR_STENCIL ? GL_STENCIL_BUFFER_BIT : 0));
}

void Gpu::Draw(const DrawCall& call)
{
    if (!call.shader || !call.vertices || call.count <= 0)
    {
        return;
    }
    const bool triangles = call.primitive == DrawCall::Primitive::Triangles;
    // Counted before the target is known, so the figures do not depend on whether anything is
    // rasterised. Six vertices count as two triangles, lines as none.
    ++counters.drawCalls;
    counters.triangles += triangles ? call.count / 3 : 0;

    Texture* liveTarget = GetLiveTarget();
    if (!liveTarget || !call.shader->Bind())
    {
        return;
    }

    // Textures come before the target, because resolving a multisampled one binds other framebuffers.
    for (int unit = 0; unit < DrawCall::kTextureCount; ++unit)
    {
        if (Texture* texture = call.textures[unit])
        {
            glActiveTexture(GL_TEXTURE0 + unit);
            texture->BindForSampling();
        }
    }
    // A target that is created now must not displace them.
    glActiveTexture(GL_TEXTURE0 + DrawCall::kTextureCount);
    BindTarget(*liveTarget);
    ApplyState(call.state);
    BindVertices(call);

    const GLenum mode = triangles ? GL_TRIANGLES : GL_LINES;
    if (call.indices)
    {
        call.indices->Bind(GL_ELEMENT_ARRAY_BUFFER);
        // `first` counts indices of two bytes each: 6 becomes byte offset 12.
        glDrawElements(mode, call.count, GL_UNSIGNED_SHORT, BufferOffset(call.first * sizeof(uint16_t)));
    }
    else
    {
        glDrawArrays(mode, call.first, call.count);
    }
}

Texture* Gpu::GetLiveTarget() const
{
    if (!hasContext)
    {
        return nullptr;
    }
    // A texture set as target wins over the screen; null means that nothing is to be drawn.
    return target ? target.Get() : rasteriseScreen ? screen.Get() : nullptr;
}

void Gpu::BindTarget(Texture& liveTarget)
{
    liveTarget.BindForDrawing();
    // Rows are flipped here and not when the viewport is set, because the result depends on the
    // height of the target in use.
    const PixelRect area = FlipRows(viewport, liveTarget.GetHeight());
    glViewport(area.x, area.y, area.dx, area.dy);

    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor)
    {
        const PixelRect clip = FlipRows(*scissor, liveTarget.GetHeight());
        glScissor(clip.x, clip.y, clip.dx, clip.dy);
    }
}

void Gpu::BindVertices(const DrawCall& call)
{
    // This has to come first, as `glVertexAttribPointer` takes the buffer bound at that moment.
    call.vertices->Bind(GL_ARRAY_BUFFER);
    // The usage number serves as the attribute location, so shaders must place their inputs
    // accordingly.
    for (GLuint usage = 0; usage < VertexAttribute::UsageCount; ++usage)
    {
        const auto attribute = std::find_if(call.attributes.begin(), call.attributes.end(),
                                            [&](const VertexAttribute& given) { return given.usage == usage; });
        if (attribute == call.attributes.end())
        {
            const float value = usage == VertexAttribute::Color ? 1.0f : 0.0f;
            // Enabled arrays persist between draws; left on, this one would read from an earlier
            // buffer instead of the constant below.
            glDisableVertexAttribArray(usage);
            glVertexAttrib4f(usage, value, value, value, 1.0f);
            continue;
        }
        const bool bytes = attribute->type == VertexAttribute::NormalisedByte;
        glEnableVertexAttribArray(usage);
        // `bytes` also serves as the normalise flag, so a byte of 255 arrives as 1.
        glVertexAttribPointer(usage, attribute->components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, call.vertexSize,
                              BufferOffset(attribute->offset));
    }
}
} // namespace Pelma
