/*
 * Gives the application hooks their default behaviour by forwarding them to the engine's sound,
 * animation, control and render singletons. A game that overrides one without calling the base
 * loses that forwarding.
 */
#include "Engine/Application/ApplicationCore.h"

#include "Engine/Application/Core.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/UIControlSystem.h"

namespace Pelma
{
void ApplicationCore::OnSuspend()
{
    SoundSystem::Instance()->Suspend();
}

void ApplicationCore::OnResume()
{
    SoundSystem::Instance()->Resume();
}

void ApplicationCore::Update(float timeElapsed)
{
    SoundSystem::Instance()->Update(timeElapsed);
    // Animations run first, so the controls update after this frame's animation step.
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
