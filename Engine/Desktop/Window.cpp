/*
 * Opens an SDL window with an OpenGL ES context, shows frames in it and turns window points into
 * virtual ones. `screenSize` is fixed on opening, while the window may take another size;
 * `GetPicture` fits the one into the other and centres it. `Present` and `FractionToVirtual` both
 * rely on that rectangle, so a point under the mouse matches what is drawn there.
 */
#include "Engine/Desktop/Window.h"

#include "Engine/Desktop/CommandLine.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Pelma
{
namespace
{
constexpr const char* kOffscreenDriver = "offscreen";
/// Frames are drawn into a texture, so a window that nobody sees need only carry the context.
constexpr Size2i kOffscreenWindowSize{16, 16};

[[noreturn]] void Fail(const std::string& what)
{
    throw Window::Error(what + " (" + SDL_GetError() + ")");
}

float GetFittingScale(Size2i size, Size2i room)
{
    return std::min(float(room.dx) / size.dx, float(room.dy) / size.dy);
}

Size2i Scaled(Size2i size, float scale)
{
    return {int(std::lround(size.dx * scale)), int(std::lround(size.dy * scale))};
}

/// A graphics driver that is unloaded leaves its global tables behind, and a leak checker then blames the game.
void KeepLibrariesLoaded()
{
    // The names are gathered first, so that `dlopen` is not called in the middle of the walk.
    // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE makes what is already there stay.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries)
    {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// The size itself, or as much of it as the desktop has room for.
Size2i FitOnDesktop(Size2i size)
{
    constexpr int kTitleBarHeight = 40;

    SDL_Rect room{};
    // Without known bounds, or with no height left under the title bar, the size stays as it is;
    // otherwise the scale could be zero or negative.
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= kTitleBarHeight)
    {
        return size;
    }
    // Never enlarges. A size of 1000x2000 on a usable 1920x1040 has 1000 of height left, so it is
    // halved to 500x1000.
    return Scaled(size, std::min(GetFittingScale(size, {room.w, room.h - kTitleBarHeight}), 1.0f));
}
} // namespace

Window::Window(const CommandLine& commandLine)
{
    try
    {
        Open(commandLine);
    }
    catch (const Error&)
    {
        // The destructor does not run for an object whose constructor throws, so whatever `Open`
        // had made is released here.
        Close();
        throw;
    }
}

Window::~Window()
{
    Close();
}

void Window::Open(const CommandLine& commandLine)
{
    // Hints yield to the environment, so SDL_VIDEODRIVER can still put a driven game on a real display.
    if (commandLine.drive)
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreenDriver);
    }
    // Hints come before `SDL_Init`, which picks and starts the video driver. The last one keeps
    // SDL from making mouse events of a finger as well, which would count each touch twice.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        Fail("there is no display to open a window on");
    }
    offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), kOffscreenDriver) == 0;
    // SDL can end up with this driver by itself. It is accepted only if a hint or the environment
    // named a driver.
    if (offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    {
        throw Error("there is no display to open a window on");
    }
    if (!offscreen)
    {
        // The game is playable without gamepads.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    const Size2i deviceSize = commandLine.device.size;
    SDL_Rect display{};
    const bool fillsDisplay = commandLine.fullscreen && SDL_GetDisplayBounds(0, &display) == 0;
    // A scale that was asked for wins. Otherwise a device of 1000x500 on a full-screen display of
    // 2000x1500 gets the smaller of 2 and 3, and so a screen of 2000x1000.
    scale = commandLine.scale.value_or(fillsDisplay ? GetFittingScale(deviceSize, {display.w, display.h}) : 1.0f);
    screenSize = Scaled(deviceSize, scale);

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (commandLine.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A full-screen window starts as large as the display, in case no window manager is there to enlarge it.
    const Size2i size = offscreen      ? kOffscreenWindowSize
                        : fillsDisplay ? Size2i{display.w, display.h}
                                       : FitOnDesktop(screenSize);
    window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.dx, size.dy, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    // Comes after the context, which brings the driver in, and before the check, so that it also
    // holds when `Close` follows a failure.
    KeepLibrariesLoaded();
    if (!context)
    {
        Fail("OpenGL ES 3.0 is not available");
    }
    SDL_GL_SetSwapInterval(1);
}

void Window::Close()
{
    // The context goes before its window, and SDL last. Either may be null after an opening that
    // failed half-way.
    if (context)
    {
        SDL_GL_DeleteContext(context);
    }
    if (window)
    {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}

bool Window::IsVisible() const
{
    return !offscreen && !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(window, title.c_str());
}

void Window::Present()
{
    Gpu::Instance()->Present(GetPixelSize(), GetPicture());
    SDL_GL_SwapWindow(window);
}

Vector2 Window::ToVirtual(const Vector2& windowPoint) const
{
    Size2i size;
    SDL_GetWindowSize(window, &size.dx, &size.dy);
    // Mouse coordinates and pixels can differ on a dense display; a fraction of the window is the
    // same in both.
    return FractionToVirtual(Vector2(windowPoint.x / size.dx, windowPoint.y / size.dy));
}

Vector2 Window::FractionToVirtual(const Vector2& fraction) const
{
    const Size2i size = GetPixelSize();
    const PixelRect picture = GetPicture();
    // With a 1000x500 screen in 800x800 pixels the picture is 800x400 at y 200. The window's
    // middle, pixel 400,400, becomes 500,250, the middle of the screen. A point on the bars falls
    // outside the screen: pixel row 80 gives -150.
    const Vector2 pixel((fraction.x * size.dx - picture.x) * screenSize.dx / picture.dx,
                        (fraction.y * size.dy - picture.y) * screenSize.dy / picture.dy);
    return VirtualCoordinatesSystem::Instance()->ConvertPhysicalPointToVirtual(pixel);
}

Size2i Window::GetPixelSize() const
{
    Size2i size;
    SDL_GL_GetDrawableSize(window, &size.dx, &size.dy);
    return size;
}

PixelRect Window::GetPicture() const
{
    const Size2i room = GetPixelSize();
    const Size2i size = Scaled(screenSize, GetFittingScale(screenSize, room));
    // At least one pixel each way, since `FractionToVirtual` divides by these.
    return {(room.dx - size.dx) / 2, (room.dy - size.dy) / 2, std::max(size.dx, 1), std::max(size.dy, 1)};
}
} // namespace Pelma
