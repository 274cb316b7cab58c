#pragma once

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Render/PixelRect.h"

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Pelma
{
struct CommandLine;

/// The window and its OpenGL ES context. It shows the device's screen, scaled to fit and in its own proportions.
class Window
{
public:
    /// Why there is no window, in one line.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Throws `Error`.
    explicit Window(const CommandLine& commandLine);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The pixels of the device's screen, whatever size the window is given.
    Size2i GetScreenSize() const { return screenSize; }
    float GetScale() const { return scale; }
    /// False while it is minimised, and when it exists only in memory.
    bool IsVisible() const;

    void SetTitle(const std::string& title);
    /// Shows the frame that was drawn last.
    void Present();

    /// From the coordinates of mouse events.
    Vector2 ToVirtual(const Vector2& windowPoint) const;
    /// From those of finger events, which run from 0 to 1.
    Vector2 FractionToVirtual(const Vector2& fraction) const;

private:
    void Open(const CommandLine& commandLine);
    void Close();
    Size2i GetPixelSize() const;
    PixelRect GetPicture() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Size2i screenSize;
    float scale = 1.0f;
    bool offscreen = false;
};
} // namespace Pelma
