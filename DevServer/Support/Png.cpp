/*
 * Builds a PNG in memory: it copies the pixels row by row with a filter byte before each, deflates
 * the result as one stream, and wraps it in length-prefixed, checksummed chunks in the order
 * header, data, end.
 */
#include "DevServer/Support/Png.h"

#include "DevServer/Support/Compression.h"
#include "Engine/Core/Strings/CRC32.h"

namespace DevServer
{
namespace
{
constexpr int kChannels = 3;

std::string BigEndian(std::size_t value)
{
    // Keeps the low 32 bits, highest byte first: 258 gives the bytes 0, 0, 1, 2.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    // The checksum covers the type and the data, but the length counts the data alone.
    const std::string body = type + data;
    return BigEndian(data.size()) + body + BigEndian(Pelma::CRC32::ForBuffer(body));
}
} // namespace

std::string EncodeRgbPng(int width, int height, std::string_view pixels)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    std::string rows;
    for (int y = 0; y < height; ++y)
    {
        rows += '\0'; // the row's filter: none
        rows += pixels.substr(y * rowBytes, rowBytes);
    }
    // Bit depth 8 and colour type 2 (RGB), then zeros for compression, filter method and no
    // interlacing.
    const std::string eightBitRgb = {8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgb) +
           PngChunk("IDAT", Deflate(rows)) + PngChunk("IEND", "");
}
} // namespace DevServer
