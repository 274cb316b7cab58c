/*
 * Computes the checksum with zlib from a start value of 0, so no bytes give 0.
 */
#include "Engine/Core/Strings/CRC32.h"

#include <zlib.h>

namespace Pelma::CRC32
{
uint32 ForBuffer(const void* bytes, std::size_t length)
{
    return static_cast<uint32>(crc32_z(0, static_cast<const Bytef*>(bytes), length));
}

uint32 ForBuffer(std::string_view bytes)
{
    return ForBuffer(bytes.data(), bytes.size());
}
} // namespace Pelma::CRC32
