#pragma once

#include <string>

namespace Base64
{

/// RFC 4648: the standard alphabet, padded, without line breaks.
std::string encode(const char* data, size_t length);

} // namespace Base64
