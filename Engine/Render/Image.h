#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Render/PixelFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Pelma
{
class FilePath;

/// Pixels in main memory, top row first, with no gap between rows. Alpha is not premultiplied.
class Image final : public BaseObject
{
public:
    /// No side of an image or a texture is longer than this.
    static constexpr int kMaxSide = 8192;

    /// All bytes zero. The format is `FORMAT_RGBA8888` or `FORMAT_A8`; null for another, or for an impossible size.
    static RefPtr<Image> Create(int width, int height, PixelFormat format = FORMAT_RGBA8888);
    /// Decodes an untrusted PNG or JPEG picture, told apart by content. Null when it is neither, broken or too large.
    static RefPtr<Image> Decode(std::span<const uint8_t> bytes);
    /// Quietly null when the file is missing or no picture.
    static RefPtr<Image> Load(const FilePath& path);

    /// Writes a PNG file.
    bool Save(const FilePath& path) const;
    /// Crops at the right and the bottom, or pads there with zeros.
    void ResizeCanvas(int newWidth, int newHeight);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    PixelFormat GetPixelFormat() const { return format; }
    std::span<uint8_t> GetData() { return pixels; }
    std::span<const uint8_t> GetData() const { return pixels; }
    /// The first byte of a pixel.
    uint8_t* GetPixel(int x, int y) { return pixels.data() + GetOffset(x, y); }
    const uint8_t* GetPixel(int x, int y) const { return pixels.data() + GetOffset(x, y); }

private:
    Image(int width, int height, PixelFormat format);

    size_t GetOffset(int x, int y) const { return (size_t(y) * width + x) * (GetBitsPerPixel(format) / 8); }

    int width;
    int height;
    PixelFormat format;
    std::vector<uint8_t> pixels;
};
} // namespace Pelma
