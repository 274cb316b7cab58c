/*
 * Runs the game in a desktop window, feeding it SDL's events as touches, keys and gamepad input.
 * RunFrame hands over the waiting events, updates the pointer, processes one frame of the core and
 * then presents it; RunUntilQuit repeats that at the game's rate. The constructor sets up window,
 * core, screen metrics and graphics context before it creates the delegate, and Launch must come
 * before the game's own start can be ended by the destructor. Launching, frames and teardown hold
 * GameLock.
 */
#include "Engine/Desktop/DesktopApplication.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Desktop/CommandLine.h"
#include "Engine/Desktop/Input/GamepadInput.h"
#include "Engine/Desktop/Input/KeyboardInput.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Services/SecureStorage.h"
#include "Engine/Sound/AudioDevice.h"
#include "Engine/Sound/SoundSystem.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace Pelma
{
using State = HelperAppDelegate::State;

namespace
{
/// Whether a program of that name is found on the search path and may be run.
bool CanRun(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty())
    {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // An empty entry means the current folder: "/bin::/usr/bin" tries "/bin", "." and
        // "/usr/bin".
        const std::string file = std::string(folder.empty() ? "." : folder) + "/" + program;
        if (access(file.c_str(), X_OK) == 0)
        {
            return true;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}
} // namespace

DesktopApplication::DesktopApplication(const CommandLine& commandLine)
    : window(commandLine)
    , core(std::make_unique<Core>())
{
    const Size2i screen = window.GetScreenSize();
    // The density grows with the window's scale, so at scale 2 the tablet's 132 dpi is reported as
    // 264.
    const int dpi = int(std::lround(commandLine.device.dpi * window.GetScale()));
    core->SetScreenMetrics(screen.dx, screen.dy, dpi, window.GetScale());
    Gpu::Instance()->AttachContext();
    RenderManager::Instance()->BeginFrame(window.IsVisible());

    // A driven game keeps a clock of its own, and has no business with the user's speakers or keyring.
    if (!commandLine.drive)
    {
        SoundSystem::Instance()->SetDevice(AudioDevice::Open());
        SecureStorage::UseSecretService(true);
    }
    // The opener hands the address to the desktop's own opener program, and reports success whether or not that
    // program exists: without it, no browser will come.
    SystemServices::SetUrlOpener(
        [](const std::string& address) { return CanRun("xdg-open") && SDL_OpenURL(address.c_str()) == 0; });
    delegate = CreateAppDelegate();
}

DesktopApplication::~DesktopApplication()
{
    const GameLock::Hold hold;
    if (launched)
    {
        delegate->WillTerminate();
    }
    // The window is a member and outlives this body, so it still exists while the context is
    // detached.
    Gpu::Instance()->DetachContext();

    // The game may use the delegate's services until its last object has gone.
    core.reset();
    delegate.reset();
}

void DesktopApplication::Launch(const HelperAppDelegate::LaunchOptions& options)
{
    const GameLock::Hold hold;
    // Set before the call, so that the destructor still sends WillTerminate if Launch throws part
    // of the way.
    launched = true;
    delegate->Launch(options);
    window.SetTitle(core->GetOptions()->GetString("title"));
}

void DesktopApplication::RunUntilQuit()
{
    using Clock = std::chrono::steady_clock;

    Clock::time_point nextFrame = Clock::now();
    while (!core->IsQuitRequested())
    {
        RunFrame();
        // At 60 frames a second the period is about 16.7 ms; the floor of 1 keeps a rate of 0 from
        // dividing by zero.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(RenderManager::Instance()->GetFPS(), 1);
        // Adding to the planned time keeps small delays from piling up, while the current time as
        // a lower bound drops frames already missed instead of running them in a burst.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopApplication::RunFrame(bool needsPixels)
{
    {
        // The lock covers input and game logic but is let go before Present, so other threads need
        // not wait for the display.
        const GameLock::Hold hold;
        for (SDL_Event event; SDL_PollEvent(&event);)
        {
            OnEvent(event);
        }
        pointer.Update();
        core->ProcessFrame(needsPixels || window.IsVisible());
        KeyboardInput::Update();
    }

    SystemServices::IsIdleTimerDisabled() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (window.IsVisible())
    {
        window.Present();
    }
}

void DesktopApplication::OnEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return core->AskToQuit();
    case SDL_WINDOWEVENT:
        return OnWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return KeyboardInput::OnKey(event.key);
    case SDL_TEXTINPUT:
        return KeyboardInput::OnText(event.text.text);
    default:
        // Both handlers see the event; OnPointerEvent drops the types it does not list.
        OnPointerEvent(event);
        GamepadInput::OnEvent(event);
    }
}

void DesktopApplication::OnPointerEvent(const SDL_Event& event)
{
    // SDL gives the mouse in window coordinates but a finger as fractions of the window from 0 to
    // 1, hence two conversions.
    const auto atMouse = [this](int x, int y) { return window.ToVirtual(Vector2(float(x), float(y))); };
    const auto atFinger = [&] { return window.FractionToVirtual(Vector2(event.tfinger.x, event.tfinger.y)); };
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
        {
            pointer.Press(PointerInput::kMouse, atMouse(event.button.x, event.button.y));
        }
        else if (event.button.button == SDL_BUTTON_RIGHT)
        {
            // The press alone toggles the finger. The right button's release is ignored below, so
            // the finger stays down after it.
            pointer.TogglePinnedFinger(atMouse(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
        {
            pointer.Release(PointerInput::kMouse, atMouse(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        return pointer.Move(PointerInput::kMouse, atMouse(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return pointer.TurnWheel(event.wheel.preciseY, atMouse(event.wheel.mouseX, event.wheel.mouseY));
    case SDL_FINGERDOWN:
        return pointer.Press(event.tfinger.fingerId, atFinger());
    case SDL_FINGERMOTION:
        return pointer.Move(event.tfinger.fingerId, atFinger());
    case SDL_FINGERUP:
        return pointer.Release(event.tfinger.fingerId, atFinger());
    }
}

void DesktopApplication::OnWindowEvent(const SDL_WindowEvent& event)
{
    // A window never goes to the background, where a phone's game gives up its connection: it only turns inactive,
    // and its frames run on.
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // The releases of held buttons and keys may go to another window once focus is lost, so
        // they are let go here, before the game turns inactive.
        pointer.CancelAll();
        InputSystem::Instance()->ReleaseAll();
        return delegate->MoveToState(State::Inactive);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return delegate->MoveToState(State::Active);
    }
}
} // namespace Pelma
