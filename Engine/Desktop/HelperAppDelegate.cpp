/*
 * Turns requested states into the ordered callbacks of a phone application's life, and the default
 * callbacks forward them to `Core`. `MoveToState` compares the stored state with the wanted one,
 * so asking for the current state raises nothing. `Launch` must come first, as it starts the core
 * that later steps use.
 */
#include "Engine/Desktop/HelperAppDelegate.h"

#include "Engine/Application/Core.h"

namespace Pelma
{
void HelperAppDelegate::Launch(const LaunchOptions& options)
{
    DidFinishLaunching(options);
    MoveToState(State::Active);
}

void HelperAppDelegate::MoveToState(State wanted)
{
    // Active and Background are joined only through Inactive. Going from Active to Background
    // raises `WillResignActive`, then `DidEnterBackground`; the way back raises
    // `WillEnterForeground`, then `DidBecomeActive`.
    if (state == State::Active && wanted != State::Active)
    {
        WillResignActive();
        state = State::Inactive;
    }
    else if (state == State::Background && wanted != State::Background)
    {
        WillEnterForeground();
        state = State::Inactive;
    }

    if (state != wanted)
    {
        state = wanted;
        // Inactive never gets here, because the steps above have already reached it, so the other
        // case is Background.
        wanted == State::Active ? DidBecomeActive() : DidEnterBackground();
    }
}

void HelperAppDelegate::LockDevice()
{
    if (state == State::Active)
    {
        MoveToState(State::Inactive);
    }
    DidReceiveSystemNotification(kLockCompleteNotification);
    Core::Instance()->LockDevice();
    MoveToState(State::Background);
}

bool HelperAppDelegate::DidFinishLaunching(const LaunchOptions& /*options*/)
{
    FrameworkDidLaunched();
    Core::Instance()->StartApplication();
    return true;
}

void HelperAppDelegate::WillResignActive()
{
    Core::Instance()->Suspend();
}

void HelperAppDelegate::DidBecomeActive()
{
    Core::Instance()->Resume();
}

void HelperAppDelegate::DidEnterBackground()
{
    Core::Instance()->GoBackground();
}

void HelperAppDelegate::WillEnterForeground()
{
    Core::Instance()->GoForeground();
}

void HelperAppDelegate::WillTerminate()
{
    Core::Instance()->FinishApplication();
    FrameworkWillTerminate();
}
} // namespace Pelma
