/*
 * Redirects drawing into a texture for as long as an object lives: the constructor records the
 * target, viewport, view, colour and render state before it changes them, and the destructor
 * writes the same five back.
 */
#include "Engine/Render/2D/RenderTargetScope.h"

#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/RenderManager.h"

namespace Pelma
{
// The former target is retained, so it cannot be destroyed while drawing goes elsewhere.
RenderTargetScope::RenderTargetScope(Texture& target)
    : formerTarget(RenderManager::Instance()->GetRenderTarget())
    , formerViewport(RenderManager::Instance()->GetViewport())
    , formerView(RenderSystem2D::Instance()->GetView())
    , formerColor(RenderManager::Instance()->GetColor())
    , formerState(RenderManager::Instance()->GetRenderState())
{
    RenderHelper::Set2DRenderTarget(&target);
    RenderSystem2D::Instance()->Setup2DMatrices();
    RenderManager::Instance()->ResetColor();
    RenderManager::Instance()->SetRenderState(RenderState::RENDERSTATE_2D_BLEND);
}

RenderTargetScope::~RenderTargetScope()
{
    RenderManager* manager = RenderManager::Instance();
    manager->SetRenderTarget(formerTarget.Get());
    manager->SetViewport(formerViewport);
    manager->SetColor(formerColor);
    manager->SetRenderState(formerState);
    RenderSystem2D::Instance()->SetView(formerView);
}
} // namespace Pelma
