/*
 * Walks a content pack from its signature line through alternating entry lines and file bytes,
 * noting where each file lies without reading its contents. ReadEntries keeps the position,
 * ReadLine and ParseEntry handle one line, and the first bad entry rejects the whole pack.
 */
#include "Engine/Download/PackReader.h"

#include "Engine/Core/Base/Logger.h"

#include <algorithm>
#include <charconv>
#include <istream>

namespace Pelma
{
namespace
{
constexpr std::string_view kSignature = "pack 1";
constexpr std::size_t kLongestLine = 1024;

/// Empty when it is too long or has no end.
String ReadLine(std::istream& pack)
{
    char line[kLongestLine];
    pack.getline(line, sizeof(line));
    // The count includes the newline, which is not stored, hence the minus one.
    return pack.good() ? String(line, std::size_t(pack.gcount() - 1)) : String();
}

bool IsPlainRelativePath(const String& path)
{
    // The added slashes let one search catch a part at either end: ".." becomes "/../", and both
    // an empty path and a leading slash give "//".
    const String enclosed = "/" + path + "/";
    const auto holds = [&](const char* part) { return enclosed.find(part) != String::npos; };
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    return !holds("//") && !holds("/./") && !holds("/../") && std::ranges::none_of(path, isOdd);
}

/// "- path" or "+ size path".
std::optional<PackReader::Entry> ParseEntry(const String& line)
{
    PackReader::Entry entry;
    if (line.starts_with("- "))
    {
        entry.isRemoval = true;
        entry.path = line.substr(2);
    }
    else if (line.starts_with("+ "))
    {
        const char* end = line.data() + line.size();
        const auto [rest, error] = std::from_chars(line.data() + 2, end, entry.size);
        if (error == std::errc() && *rest == ' ')
        {
            entry.path.assign(rest + 1, end);
        }
    }
    // A line that did not parse leaves the path empty, which is refused here.
    return IsPlainRelativePath(entry.path) ? std::optional(entry) : std::nullopt;
}
} // namespace

std::optional<Vector<PackReader::Entry>> PackReader::ReadEntries(std::istream& pack, uint64 packSize)
{
    if (ReadLine(pack) != kSignature)
    {
        Logger::Error("The content pack is of an unknown format");
        return std::nullopt;
    }

    Vector<Entry> entries;
    for (uint64 position = kSignature.size() + 1; position < packSize;)
    {
        pack.seekg(std::streamoff(position));
        const String line = ReadLine(pack);
        std::optional<Entry> entry = ParseEntry(line);
        position += line.size() + 1;
        // The position is checked first, as the unsigned subtraction would otherwise wrap around.
        if (!entry || position > packSize || entry->size > packSize - position)
        {
            Logger::Error("The content pack has a bad entry: %s", line);
            return std::nullopt;
        }
        // With "+ 5 a" at position 7, the bytes start at 13 and the next line at 18.
        entry->offset = position;
        position += entry->size;
        entries.push_back(std::move(*entry));
    }
    return entries;
}
} // namespace Pelma
