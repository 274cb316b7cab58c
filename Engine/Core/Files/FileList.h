#pragma once

#include "Engine/Core/Files/FilePath.h"

namespace Pelma
{
/// What lies directly in a folder, sorted by name, without "." and "..". Under "~res:/" the overlays are merged in.
class FileList
{
public:
    struct Entry
    {
        String name;
        FilePath path; // ends in "/" for a folder
        bool isDirectory = false;
    };

    explicit FileList(const FilePath& directory);

    int32 GetCount() const { return static_cast<int32>(entries.size()); }
    const Entry& operator[](int32 index) const { return entries.at(index); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    Vector<Entry> entries;
};
} // namespace Pelma
