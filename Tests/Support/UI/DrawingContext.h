#pragma once

#include "Engine/Desktop/CommandLine.h"
#include "Engine/Desktop/Window.h"
#include "Engine/Render/Gpu/Gpu.h"

#include <optional>

namespace Testing
{
/// A driven game's window, whose OpenGL ES context the GPU draws in while this lives. False where the machine offers
/// no such context; a test then skips with `REQUIRE_DRAWING_CONTEXT`. For programs that link the desktop layer.
class DrawingContext
{
public:
    DrawingContext()
    {
        try
        {
            Pelma::CommandLine line = Pelma::CommandLine::Parse({});
            line.drive = true;
            window.emplace(line);
        }
        catch (const Pelma::Window::Error&)
        {
            return;
        }
        Pelma::Gpu::Instance()->AttachContext();
    }

    ~DrawingContext()
    {
        if (window)
        {
            Pelma::Gpu::Instance()->DetachContext();
        }
    }

    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    explicit operator bool() const { return window.has_value(); }

private:
    std::optional<Pelma::Window> window;
};
} // namespace Testing

#define REQUIRE_DRAWING_CONTEXT(context)                                                                               \
    if (!(context))                                                                                                    \
    {                                                                                                                  \
        GTEST_SKIP() << "there is no OpenGL ES context to draw in";                                                    \
    }
