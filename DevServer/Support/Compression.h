#pragma once

#include <string>
#include <string_view>

namespace DevServer
{
/// In zlib's format, even where that makes it longer.
std::string Deflate(std::string_view bytes);
} // namespace DevServer
