#include "Engine/Application/ApplicationCore.h"

#include "Engine/Application/Core.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/UIControlSystem.h"

namespace Pelma
{
void ApplicationCore::OnSuspend()
{
    // TODO(SoundSystem): suspend it.
}

void ApplicationCore::OnResume()
{
    // TODO(SoundSystem): resume it; the game only ever suspends it.
}

void ApplicationCore::Update(float timeElapsed)
{
    // TODO(SoundSystem): update it, so that ended playbacks are reported.
    AnimationManager::Update(timeElapsed);
    UIControlSystem::Instance()->Update(timeElapsed);
}

void ApplicationCore::Draw()
{
    UIControlSystem::Instance()->Draw();
}

void ApplicationCore::BeginFrame()
{
    RenderManager::Instance()->BeginFrame(Core::Instance()->IsFrameRasterised());
}

void ApplicationCore::EndFrame()
{
    RenderManager::Instance()->EndFrame();
}
} // namespace Pelma
