#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// RFC 4648, with padding. Turns any bytes into a safe file name.
namespace Base32
{
Pelma::String Encode(std::string_view bytes);
void Encode(std::string_view bytes, Pelma::String& encoded);
} // namespace Base32
