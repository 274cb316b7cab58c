/*
 * Packs and unpacks strings through zlib's one-call functions, both by way of one helper that
 * writes the output only on success.
 */
#include "Libs/pickle/ZipUtils.h"

#include <algorithm>
#include <zlib.h>

namespace ZipUtils
{
namespace
{

/// Runs compress or uncompress into a buffer of the given capacity; returns zlib's result.
int Transform(decltype(compress) function, const std::string& in, size_t capacity, std::string& out)
{
    std::string buffer(capacity, '\0');
    uLongf size = capacity;
    const int result =
        function(reinterpret_cast<Bytef*>(buffer.data()), &size, reinterpret_cast<const Bytef*>(in.data()), in.size());
    if (result == Z_OK)
    {
        buffer.resize(size);
        out = std::move(buffer);
    }
    return result;
}

} // namespace

bool ZipString(const std::string& in, std::string& out)
{
    return Transform(compress, in, in.size(), out) == Z_OK;
}

bool UnzipString(const std::string& in, std::string& out, size_t maxSize)
{
    int result = Z_BUF_ERROR;
    // The unpacked size isn't known, so the buffer doubles until it fits: 100 bytes of input try
    // 200, 400, 800 and so on, with `maxSize` as the last try. Input of `maxSize` bytes or more
    // fails untried.
    for (size_t capacity = in.size(); result == Z_BUF_ERROR && capacity != 0 && capacity < maxSize;)
    {
        capacity = std::min(capacity * 2, maxSize);
        result = Transform(uncompress, in, capacity, out);
    }
    return result == Z_OK;
}

} // namespace ZipUtils
