#pragma once

#include "Engine/Application/Core.h"
#include "Engine/Desktop/HelperAppDelegate.h"
#include "Engine/Desktop/Input/PointerInput.h"
#include "Engine/Desktop/Window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Pelma
{
/// The game in a window: turns the desktop's events into those of a phone, and paces the frames.
class DesktopApplication
{
public:
    /// Throws `Window::Error`.
    explicit DesktopApplication(const CommandLine& commandLine);
    /// Terminates what was launched.
    ~DesktopApplication();

    void Launch(const HelperAppDelegate::LaunchOptions& options);
    bool IsLaunched() const { return launched; }
    /// Frames, at the rate that the game asks for, until it quits.
    void RunUntilQuit();
    /// Handles the events that are waiting and runs one frame. Its pixels are drawn when the window shows them or
    /// `needsPixels`.
    void RunFrame(bool needsPixels = false);

    HelperAppDelegate& GetDelegate() const { return *delegate; }
    PointerInput& GetPointer() { return pointer; }

private:
    void OnEvent(const SDL_Event& event);
    void OnPointerEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);

    Window window;
    std::unique_ptr<Core> core;
    std::unique_ptr<HelperAppDelegate> delegate;
    PointerInput pointer;
    bool launched = false;
};
} // namespace Pelma
