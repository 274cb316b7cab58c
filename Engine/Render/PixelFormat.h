/*
 * Names the pixel layouts and tells how many bits a pixel takes in each, from which images work
 * out their byte offsets.
 */
#pragma once

namespace Pelma
{
enum PixelFormat
{
    FORMAT_INVALID = 0,
    FORMAT_RGBA8888 = 1,
    FORMAT_RGBA4444 = 3,
    FORMAT_A8 = 4,
    FORMAT_RGB565 = 5
};

constexpr int GetBitsPerPixel(PixelFormat format)
{
    switch (format)
    {
    case FORMAT_RGBA8888:
        return 32;
    case FORMAT_RGBA4444:
    case FORMAT_RGB565:
        return 16;
    case FORMAT_A8:
        return 8;
    case FORMAT_INVALID:
        break;
    }
    return 0;
}
} // namespace Pelma
