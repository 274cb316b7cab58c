/*
 * Holds the engine's systems together and turns calls from the platform layer into hooks on the
 * application core. Frames and hooks run under the game lock, and the hooks sent through Notify
 * reach the core only between StartApplication and the end of FinishApplication. The `active` flag
 * decides whether ProcessFrame runs a full frame or just jobs and a background tick.
 */
#include "Engine/Application/Core.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/2D/SpriteCache.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/Services/LocalNotificationController.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIWebView.h"
#include "Engine/UI/UIControlSystem.h"

namespace Pelma
{
// Members are built from top to bottom and destroyed in reverse, so the controls go first and the
// sound system last.
struct Core::Systems
{
    SoundSystem sound;
    LocalNotificationController localNotifications;
    RenderServices render;
    InputSystem input;
    UIControlSystem controls;
};

Core::Core()
    : systems(std::make_unique<Systems>())
    , options(MakeRef<KeyedArchive>())
{
    // FinishApplication shuts the job manager down, so a Core made later in the same process has
    // to start it again.
    JobManager::Restart();
    UIWebView::SetSystemBrowser([](const std::string& address) { return OpenURL(address); });
}

Core::~Core()
{
    // FinishApplication and Notify take this lock again on the same thread, so it must allow
    // nested holds.
    const GameLock::Hold hold;
    UIWebView::SetSystemBrowser({});
    FinishApplication();
    // Let go before the systems, so that a core destroyed here can still reach them from its
    // destructor.
    applicationCore.Reset();
    AnimationManager::StopAllAnimations();
    systems.reset();
}

void Core::SetOptions(KeyedArchive* newOptions)
{
    options = newOptions ? RefPtr(newOptions) : MakeRef<KeyedArchive>();
}

void Core::SetScreenMetrics(int width, int height, int dpi, float scale)
{
    VirtualCoordinatesSystem::Instance()->SetPhysicalScreenSize(width, height);
    screenDpi = dpi;
    screenScale = scale;
}

void Core::StartApplication()
{
    started = true;
    // Notify drops hooks while `started` is false, hence the flag is set first.
    Notify(&ApplicationCore::OnAppStarted);

    // Start-up is not a long first frame.
    SystemTimer::StartFrame();
}

void Core::FinishApplication()
{
    if (!started)
    {
        return;
    }
    const GameLock::Hold hold;

    // Screens go while the game's services still stand, and no job may run once those begin to fall.
    systems->controls.Reset();
    JobManager::Shutdown();
    Notify(&ApplicationCore::OnAppFinished);
    // Cleared only after OnAppFinished, which Notify would otherwise drop; a second call then
    // returns early.
    started = false;
}

void Core::ProcessFrame(bool rasterise)
{
    if (!started || !applicationCore)
    {
        return;
    }
    const GameLock::Hold hold;
    // Jobs still complete in the background, but the frame count and the frame timer stand still.
    if (!active)
    {
        JobManager::Update();
        applicationCore->OnBackgroundTick();
        return;
    }

    ++frameCount;
    frameRasterised = rasterise;
    SystemTimer::StartFrame();
    JobManager::Update();
    applicationCore->Update(SystemTimer::FrameDelta());
    applicationCore->BeginFrame();
    applicationCore->Draw();
    applicationCore->EndFrame();
}

void Core::Suspend()
{
    const GameLock::Hold hold;
    systems->controls.CancelAllInputs();
    Notify(&ApplicationCore::OnSuspend);
}

void Core::Resume()
{
    active = true;
    Notify(&ApplicationCore::OnResume);
}

void Core::GoBackground()
{
    Notify(&ApplicationCore::OnBackground);
    // Cleared after the hook, so OnBackground still sees an active core, just as OnForeground
    // does.
    active = false;
    SpriteCache::Instance()->ReleaseUnused();
}

void Core::GoForeground()
{
    active = true;
    Notify(&ApplicationCore::OnForeground);
}

void Core::LockDevice()
{
    Notify(&ApplicationCore::OnDeviceLocked);
}

void Core::AskToQuit()
{
    const GameLock::Hold hold;
    // With no running application there is nobody to refuse, so the quit goes through.
    if (!started || !applicationCore || !applicationCore->OnQuit())
    {
        Quit();
    }
}

void Core::Notify(void (ApplicationCore::*hook)())
{
    if (started && applicationCore)
    {
        const GameLock::Hold hold;
        (*applicationCore.*hook)();
    }
}
} // namespace Pelma
