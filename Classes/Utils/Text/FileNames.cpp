/*
 * Copies a name byte by byte and writes those that could alter a path as a percent sign and two
 * hex digits.
 */
#include "Classes/Utils/Text/FileNames.h"

#include "Engine/Core/Strings/Format.h"

std::string EscapeFileName(std::string_view name)
{
    using namespace std::string_view_literals;

    // One pair of dots escapes every dot in the name: "a..b.c" becomes "a%2E%2Eb%2Ec".
    const bool escapeDots = name == "." || name.find("..") != std::string_view::npos;
    std::string escaped;
    for (const char c : name)
    {
        // The sv suffix keeps the NUL in the set; a plain C string would end before it.
        const bool isUnsafe = "/\\%\0"sv.find(c) != std::string_view::npos || (c == '.' && escapeDots);
        escaped += isUnsafe ? Pelma::Format("%%%02X", static_cast<int>(c)) : std::string(1, c);
    }
    return escaped;
}
