#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// The operating system's random source, fit for passwords and keys.
namespace Pelma::SecureRandom
{
void Fill(void* destination, std::size_t size);
String Bytes(std::size_t count);
/// Uniform in 0 to `count` - 1; 0 when `count` is 0.
uint32 Below(uint32 count);
/// A fresh version 4 UUID, in lower case with its dashes.
String GenerateUUID();
} // namespace Pelma::SecureRandom
