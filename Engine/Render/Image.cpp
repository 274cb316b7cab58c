/*
 * Turns PNG and JPEG bytes into tightly packed RGBA pixels, writes pixels back as PNG, and changes
 * the canvas size. Loading passes file bytes to decoding, which first picks a codec and a size
 * from the header, then lets SDL_image decode, converts to RGBA and copies row by row. Creation
 * checks the size and format, so decoding and resizing both go through it. Failures give null or
 * false, and a refused resize leaves the image as it was.
 */
#include "Engine/Render/Image.h"

#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Threads/GameLock.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace Pelma
{
namespace
{
using Bytes = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kRgbaSize = 4;

/// What a file says about itself. It is read before decoding, because a few bytes can ask for gigabytes of pixels.
struct Header
{
    SDL_Surface* (*decode)(SDL_RWops*) = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The first byte weighs most: 00 00 02 80 gives 640. Four bytes at most fit the result.
uint32_t ReadBigEndian(Bytes bytes)
{
    uint32_t value = 0;
    for (const uint8_t byte : bytes)
    {
        value = value << 8 | byte;
    }
    return value;
}

Header ReadPngHeader(Bytes bytes)
{
    // The length is given because the text holds zero bytes. These 16 bytes are the signature, the
    // length of the first chunk (13) and its name; width and height follow, so 24 bytes are
    // needed.
    constexpr std::string_view kStart("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    if (bytes.size() < kStart.size() + 8 || std::memcmp(bytes.data(), kStart.data(), kStart.size()) != 0)
    {
        return {};
    }
    const Bytes size = bytes.subspan(kStart.size(), 8);
    return {IMG_LoadPNG_RW, ReadBigEndian(size.first(4)), ReadBigEndian(size.last(4))};
}

Header ReadJpegHeader(Bytes bytes)
{
    constexpr uint8_t kMarker = 0xFF;
    constexpr uint32_t kStartOfImage = 0xFFD8;
    constexpr uint8_t kBaselineFrame = 0xC0;
    constexpr uint8_t kProgressiveFrame = 0xC2;
    constexpr size_t kFrameHeaderSize = 9; // marker, length, precision, height, width

    if (bytes.size() < 2 || ReadBigEndian(bytes.first(2)) != kStartOfImage)
    {
        return {};
    }
    // Walks from segment to segment until a frame header turns up. Every step moves at least one
    // byte on, and the size check keeps all reads below within the data.
    for (size_t at = 2; at + kFrameHeaderSize <= bytes.size() && bytes[at] == kMarker;)
    {
        const uint8_t kind = bytes[at + 1];
        if (kind >= kBaselineFrame && kind <= kProgressiveFrame)
        {
            return {IMG_LoadJPG_RW, ReadBigEndian(bytes.subspan(at + 7, 2)), ReadBigEndian(bytes.subspan(at + 5, 2))};
        }
        // A second 0xFF is padding, so one byte is skipped. Otherwise the length counts its own
        // two bytes but not the marker: FF E0 00 10 at 2 leads to 2 + 2 + 16 = 20.
        at += kind == kMarker ? 1 : 2 + ReadBigEndian(bytes.subspan(at + 2, 2));
    }
    return {};
}

void InitialiseCodecs()
{
    // Left to the first decode, this would race between threads.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}
} // namespace

// The pixels are sized from the other three members, which must therefore be declared before them.
// A 3 by 2 RGBA image takes 24 bytes.
Image::Image(int width, int height, PixelFormat format)
    : width(width)
    , height(height)
    , format(format)
    , pixels(GetOffset(0, height))
{
}

RefPtr<Image> Image::Create(int width, int height, PixelFormat format)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        (format != FORMAT_RGBA8888 && format != FORMAT_A8))
    {
        return nullptr;
    }
    return RefPtr<Image>::Adopt(new Image(width, height, format));
}

RefPtr<Image> Image::Decode(Bytes bytes)
{
    Header header = ReadPngHeader(bytes);
    if (!header.decode)
    {
        header = ReadJpegHeader(bytes);
    }
    if (!header.decode || header.width > kMaxSide || header.height > kMaxSide)
    {
        return nullptr;
    }

    const GameLock::LoaderPause pause;
    InitialiseCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
    {
        return nullptr;
    }
    const Surface decoded(header.decode(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);

    RefPtr<Image> image = rgba ? Create(rgba->w, rgba->h) : nullptr;
    // Row by row, since SDL may pad its rows up to the pitch while an image has no gaps.
    for (int y = 0; image && y < rgba->h; ++y)
    {
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * kRgbaSize,
                    image->GetPixel(0, y));
    }
    return image;
}

RefPtr<Image> Image::Load(const FilePath& path)
{
    const auto bytes = FileSystem::ReadFile(path);
    return bytes ? Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}) : nullptr;
}

bool Image::Save(const FilePath& path) const
{
    std::vector<uint8_t> rgba;
    // PNG gets RGBA in either case: an alpha byte of 0x40 becomes FF FF FF 40, which is white at
    // that alpha.
    for (const uint8_t byte : pixels)
    {
        if (format == FORMAT_A8)
        {
            rgba.insert(rgba.end(), 3, UINT8_MAX);
        }
        rgba.push_back(byte);
    }

    InitialiseCodecs();
    // The surface borrows the bytes of the vector, which must outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * kRgbaSize, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.GetAbsolutePathname().c_str()) == 0;
}

void Image::ResizeCanvas(int newWidth, int newHeight)
{
    const RefPtr<Image> resized = Create(newWidth, newHeight, format);
    if (!resized)
    {
        return;
    }
    // From 4 by 4 to 6 by 2, two rows of four pixels are copied and the last two pixels of each
    // stay zero.
    for (int y = 0; y < std::min(height, newHeight); ++y)
    {
        std::copy(GetPixel(0, y), GetPixel(std::min(width, newWidth), y), resized->GetPixel(0, y));
    }
    // Only now, because the pixel offsets of the copy above depend on the old width. Earlier
    // pointers into the pixels are void afterwards.
    width = newWidth;
    height = newHeight;
    pixels = std::move(resized->pixels);
}
} // namespace Pelma
