#pragma once

#include <string>

/// Whole byte strings in zlib's format. On failure the output is left alone.
namespace ZipUtils
{

/// Fails unless the result is no longer than the input, so also for empty, very short or incompressible input.
bool ZipString(const std::string& in, std::string& out);

/// Fails for damaged or truncated data, and for data that would inflate beyond `maxSize` bytes.
bool UnzipString(const std::string& in, std::string& out, size_t maxSize = size_t{256} << 20);

} // namespace ZipUtils
