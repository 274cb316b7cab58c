/*
 * Passes drawing state on to the GPU object and keeps the 2D batch in step with it. Changes of
 * target or viewport and all clears flush the batch first, so that sprites already queued are
 * drawn under the settings they were queued for.
 */
#include "Engine/Render/RenderManager.h"

#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

namespace Pelma
{
Size2i RenderManager::GetFramebufferSize() const
{
    return VirtualCoordinatesSystem::Instance()->GetPhysicalScreenSize();
}

// The flush comes first, while the previous target is still selected. The render state is set
// before the clear, which takes its colour mask from it.
void RenderManager::BeginFrame(bool rasterise)
{
    RenderSystem2D* system2D = RenderSystem2D::Instance();
    system2D->Flush();
    occlusionQueries.BeginFrame();
    Gpu::Instance()->BeginFrame(GetFramebufferSize(), rasterise);
    system2D->SetView({});
    system2D->Setup2DMatrices();
    ResetColor();
    SetRenderState(RenderState::RENDERSTATE_2D_BLEND);
    Clear(Color::Black);
}

void RenderManager::EndFrame()
{
    RenderSystem2D::Instance()->Flush();
}

void RenderManager::SetRenderTarget(Texture* target)
{
    RenderSystem2D::Instance()->Flush();
    Gpu::Instance()->SetRenderTarget(target);
}

Texture* RenderManager::GetRenderTarget() const
{
    return Gpu::Instance()->GetRenderTarget();
}

void RenderManager::SetViewport(const PixelRect& viewport)
{
    RenderSystem2D::Instance()->Flush();
    Gpu::Instance()->SetViewport(viewport);
}

PixelRect RenderManager::GetViewport() const
{
    return Gpu::Instance()->GetViewport();
}

// Unlike `Clear`, this leaves depth and stencil alone.
void RenderManager::ClearWithColor(float r, float g, float b, float a)
{
    ClearBuffers(Gpu::CLEAR_COLOR, Color(r, g, b, a));
}

void RenderManager::Clear(const Color& clearColor)
{
    ClearBuffers(Gpu::CLEAR_ALL, clearColor);
}

void RenderManager::ClearBuffers(uint32_t flags, const Color& clearColor)
{
    RenderSystem2D::Instance()->Flush();
    Gpu::Instance()->Clear(flags, clearColor, RenderState::GetData(renderState).state);
}
} // namespace Pelma
