#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <iosfwd>
#include <optional>

namespace Pelma
{
/// Reads the table of a content pack. Docs/Downloads.md has the format.
class PackReader
{
public:
    struct Entry
    {
        /// Relative, and sure to stay below the folder that it is put after.
        String path;
        bool isRemoval = false;
        /// Where the file's bytes lie in the pack.
        uint64 offset = 0;
        uint64 size = 0;
    };

    /// Nothing, and a line in the log, when any of it is malformed.
    static std::optional<Vector<Entry>> ReadEntries(std::istream& pack, uint64 packSize);
};
} // namespace Pelma
