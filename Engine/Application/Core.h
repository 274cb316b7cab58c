#pragma once

#include "Engine/Application/ApplicationCore.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <memory>

/// The program defines these two. The first is called once, when the platform layer stands, and registers the
/// application core; the second just before the engine is taken down.
void FrameworkDidLaunched();
void FrameworkWillTerminate();

namespace Pelma
{
class KeyedArchive;

/// Owns the engine's systems and the application core, and runs the frame. It needs no window: a test can hold one,
/// give it an application core and call `ProcessFrame`.
class Core final : public Singleton<Core>
{
public:
    /// The whole life of the program; returns its exit code. The platform layer defines it.
    static int Run(int argc, char* argv[], int nativeHandle = 0);

    Core();
    ~Core() override;

    void SetApplicationCore(RefPtr<ApplicationCore> core) { applicationCore = std::move(core); }
    ApplicationCore* GetApplicationCore() const { return applicationCore.Get(); }
    /// Of these the engine reads "title".
    void SetOptions(KeyedArchive* newOptions);
    /// Never null.
    KeyedArchive* GetOptions() const { return options.Get(); }

    int GetScreenDPI() const { return screenDpi; }
    /// Pixels a point: 2 on a dense screen.
    float GetScreenScaleFactor() const { return screenScale; }
    void SetScreenMetrics(int width, int height, int dpi, float scale);

    /// Ends the application after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// An inactive core runs background ticks in place of frames, until it returns to the foreground.
    void SetIsActive(bool isActive) { active = isActive; }
    bool IsActive() const { return active; }

    // For the platform layer.

    void StartApplication();
    /// Takes the screens down and tells the application core. Does nothing unless it has been started.
    void FinishApplication();
    /// One frame, or one background tick. Without `rasterise` all code runs, and the screen's pixels are left alone.
    void ProcessFrame(bool rasterise = true);
    bool IsFrameRasterised() const { return frameRasterised; }
    uint64_t GetFrameCount() const { return frameCount; }

    void Suspend();
    void Resume();
    void GoBackground();
    void GoForeground();
    void LockDevice();
    /// Quits, unless the application core refuses.
    void AskToQuit();

private:
    struct Systems;

    void Notify(void (ApplicationCore::*hook)());

    std::unique_ptr<Systems> systems;
    RefPtr<KeyedArchive> options;
    RefPtr<ApplicationCore> applicationCore;

    int screenDpi = 132;
    float screenScale = 1.0f;
    bool started = false;
    bool active = true;
    bool quitRequested = false;
    bool frameRasterised = true;
    uint64_t frameCount = 0;
};
} // namespace Pelma
