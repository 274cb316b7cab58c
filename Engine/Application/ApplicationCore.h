#pragma once

#include "Engine/Core/Base/BaseObject.h"

namespace Pelma
{
/// The game as the engine sees it: told of every frame and every change in the life of the application, on the main
/// thread.
class ApplicationCore : public BaseObject
{
public:
    /// The application is no longer in front. Frames go on.
    virtual void OnSuspend();
    virtual void OnResume();
    /// In place of frames while the core is inactive.
    virtual void OnBackgroundTick() {}
    /// The player wants to close the window; true refuses.
    virtual bool OnQuit() { return false; }
    virtual void OnAppStarted() {}
    /// The screens have been taken down by now.
    virtual void OnAppFinished() {}
    virtual void OnBackground() {}
    virtual void OnForeground() {}
    virtual void OnDeviceLocked() {}

    /// Runs animations, screens and controls.
    virtual void Update(float timeElapsed);
    virtual void Draw();
    virtual void BeginFrame();
    virtual void EndFrame();
};
} // namespace Pelma
