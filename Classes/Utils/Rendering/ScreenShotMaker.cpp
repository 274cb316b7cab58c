/*
 * Draws a control into a full-size off-screen picture, then draws that picture three times, tinted
 * and shifted, into a half-size texture that a sprite shows. GetScreenshot runs both steps only
 * while the sprite is missing or marked dirty. The maker registers itself with the texture as its
 * invalidater, so a lost texture leads to a queued job that takes the picture again. It has to
 * withdraw that registration before it drops the texture or dies.
 */
#include "Classes/Utils/Rendering/ScreenShotMaker.h"

#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/2D/RenderTargetScope.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
/// How far red and blue lie from green, in pixels of the finished picture.
constexpr float kFringe = 2.0f;

void DrawWithFringes(Texture& picture, Texture& target)
{
    const UniqueHandle additive =
        RenderState::WithBlendFactors(RenderState::RENDERSTATE_2D_BLEND, BLEND_SRC_ALPHA, BLEND_ONE);
    // The opaque green layer comes first because it replaces what lies below; red and blue are
    // then added to it.
    const struct
    {
        Color tint;
        UniqueHandle state;
        float shift;
    } layers[] = {
        {Color(0.2f, 1.0f, 0.2f, 1.0f), RenderState::RENDERSTATE_2D_OPAQUE, 0.0f},
        {Color(1.0f, 0.2f, 0.2f, 1.0f), additive, -kFringe},
        {Color(0.2f, 0.2f, 1.0f, 1.0f), additive, kFringe},
    };

    const RenderTargetScope scope(target);
    RenderHelper::Set2DRenderTarget(&target);
    RenderManager::Instance()->ClearWithColor(0, 0, 0, 1);
    for (const auto& [tint, state, shift] : layers)
    {
        RenderManager::Instance()->SetColor(tint);
        RenderHelper::DrawTexture(&picture, state, Rect(shift, shift, -1, -1));
    }
}
} // namespace

ScreenShotMaker::ScreenShotMaker(UIControl* control)
    : control(control)
{
}

ScreenShotMaker::~ScreenShotMaker()
{
    LetGoOfTexture();
}

Sprite* ScreenShotMaker::GetScreenshot(bool recreateTexture)
{
    if (sprite && !dirty)
    {
        return sprite.Get();
    }

    const RefPtr<Texture> picture = DrawControl();
    // Without a request for a new texture, an existing one is drawn over in place. If either
    // target cannot be made, the picture stays dirty, so the next call tries again and this one
    // returns the earlier sprite or null.
    if (picture && ((sprite && !recreateTexture) || CreateTexture()))
    {
        DrawWithFringes(*picture, *sprite->GetTexture());
        dirty = false;
    }
    return sprite.Get();
}

void ScreenShotMaker::InvalidateTexture(Texture* texture)
{
    if (sprite && texture == sprite->GetTexture())
    {
        // The job may run after this object has gone. The weak pointer expires with the lifetime
        // member, and the job then leaves the dangling this alone.
        JobManager::CreateMainJob([this, alive = std::weak_ptr(lifetime)] {
            if (!alive.expired())
            {
                // Without the mark, GetScreenshot would return the sprite with its lost content.
                dirty = true;
                GetScreenshot(true);
            }
        });
    }
}

RefPtr<Texture> ScreenShotMaker::DrawControl() const
{
    const Size2i size = VirtualCoordinatesSystem::Instance()->GetPhysicalScreenSize();
    RefPtr<Texture> picture = Texture::CreateFBO(size.dx, size.dy, FORMAT_RGBA4444, Texture::DEPTH_RENDERBUFFER);
    if (!picture)
    {
        return nullptr;
    }

    const RenderTargetScope scope(*picture);
    RenderManager::Instance()->Clear(Color(0, 0, 0, 0));
    if (control)
    {
        control->Update(0);
        control->SystemDraw(UIControlSystem::Instance()->GetBaseGeometricData());
    }
    return picture;
}

bool ScreenShotMaker::CreateTexture()
{
    const VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance();
    const Size2i screen = coordinates->GetPhysicalScreenSize();
    // Half the pixels each way, stretched over the whole virtual screen, soften the picture: a
    // 1920 by 1080 screen gives a 960 by 540 texture.
    const PixelRect area{0, 0, screen.dx / 2, screen.dy / 2};
    const RefPtr<Texture> texture = Texture::CreateFBO(area.dx, area.dy, FORMAT_RGB565, Texture::DEPTH_NONE);
    if (!texture)
    {
        return false;
    }

    // Only now that the new texture exists is the old one released, so a failure above leaves the
    // sprite usable. It must also precede InitFromTexture, after which the sprite no longer leads
    // to the old texture.
    LetGoOfTexture();
    texture->SetInvalidater(this);
    const Vector2 size(float(coordinates->GetVirtualScreenSize().dx), float(coordinates->GetVirtualScreenSize().dy));
    if (sprite)
    {
        sprite->InitFromTexture(texture.Get(), area, size);
    }
    else
    {
        sprite = Sprite::CreateFromTexture(texture.Get(), area, size);
    }
    return true;
}

void ScreenShotMaker::LetGoOfTexture()
{
    // Backgrounds that show the sprite may keep the texture alive for longer than this object.
    if (sprite)
    {
        sprite->GetTexture()->SetInvalidater(nullptr);
    }
}
