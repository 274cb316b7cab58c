/*
 * Compresses bytes in memory with zlib's one-call function.
 */
#include "DevServer/Support/Compression.h"

#include <stdexcept>
#include <zlib.h>

namespace DevServer
{
std::string Deflate(std::string_view bytes)
{
    // compressBound gives the worst case, so the buffer suffices; compress then stores the real
    // length in size.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
    {
        throw std::runtime_error("cannot compress");
    }
    packed.resize(size);
    return packed;
}
} // namespace DevServer
