#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// The IEEE 802.3 checksum.
namespace Pelma::CRC32
{
uint32 ForBuffer(const void* bytes, std::size_t length);
uint32 ForBuffer(std::string_view bytes);
} // namespace Pelma::CRC32
