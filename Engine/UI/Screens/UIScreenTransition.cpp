#include "Engine/UI/Screens/UIScreenTransition.h"

#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/2D/RenderTargetScope.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <utility>

namespace Pelma
{
namespace
{
RefPtr<Sprite> TakePicture(UIScreen& screen)
{
    const VirtualCoordinatesSystem& coordinates = *VirtualCoordinatesSystem::Instance();
    const Size2i pixels = coordinates.GetPhysicalScreenSize();
    const RefPtr<Texture> target = Texture::CreateFBO(pixels.dx, pixels.dy, FORMAT_RGB565, Texture::DEPTH_RENDERBUFFER);
    if (!target)
    {
        return nullptr;
    }

    const Rect device = coordinates.GetFullScreenVirtualRect();
    UIGeometricData origin;
    origin.position = -device.GetPosition();

    const RenderTargetScope scope(*target);
    RenderManager& renderManager = *RenderManager::Instance();
    renderManager.Clear(Color::Black);
    screen.SystemDraw(origin);

    // Blending leaves holes in the alpha channel, through which the other screen would show.
    renderManager.SetRenderState(
        RenderState::WithStateWord(RenderState::RENDERSTATE_2D_OPAQUE, RenderStateData::STATE_COLORMASK_ALPHA));
    renderManager.ClearWithColor(0, 0, 0, 1);
    return Sprite::CreateFromTexture(target.Get(), {0, 0, pixels.dx, pixels.dy}, device.GetSize());
}
} // namespace

void UIScreenTransition::Update(float timeElapsed)
{
    progress = duration > 0 ? std::min(progress + timeElapsed / duration, 1.0f) : 1.0f;
}

void UIScreenTransition::Draw(const UIGeometricData& /*geometry*/)
{
    DrawScreenImage(progress < 0.5f ? GetPreviousScreenImage() : GetNextScreenImage());
}

void UIScreenTransition::DrawScreenImage(Sprite* image, const Color& color)
{
    SpriteDrawState state;
    state.rect = VirtualCoordinatesSystem::Instance()->GetFullScreenVirtualRect();
    state.color = color;
    RenderSystem2D::Instance()->Draw(image, state);
}

Sprite* UIScreenTransition::GetNextScreenImage()
{
    if (unpictured && Gpu::Instance()->IsRasterisingScreen())
    {
        nextImage = TakePicture(*std::exchange(unpictured, nullptr));
    }
    return nextImage.Get();
}

void UIScreenTransition::OnLeavingScreen(UIScreen* previous)
{
    progress = 0;
    previousImage = previous ? TakePicture(*previous) : nullptr;
}

void UIScreenTransition::Start(UIScreen* next)
{
    // Screens fill themselves in WillAppear and in their first update, so the picture is taken after both.
    next->Load();
    next->BeginAppearing();
    next->SystemUpdate(SystemTimer::kMinFrameDelta);
    // The new screen stands still until the transition ends, so its picture can wait for a frame that reaches the
    // screen. Where frames are only counted, none may: drawing it in full, a garage's hangar and all, would be for
    // nothing.
    nextImage = nullptr;
    unpictured = next;
}

void UIScreenTransition::End()
{
    previousImage.Reset();
    nextImage.Reset();
    unpictured.Reset();
}
} // namespace Pelma
