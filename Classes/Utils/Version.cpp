/*
 * Finds three numbers in a text and compares such triples, the major number first.
 */
#include "Classes/Utils/Version.h"

#include "Classes/Utils/Text/PcreUtils.h"
#include "Engine/Core/Base/Logger.h"

#include <charconv>

using namespace Pelma;

bool Version::Parse(std::string_view text, Version& version)
{
    const PcreUtils::Pattern pattern(R"((\d+)[._](\d+)[._](\d+).?)");
    if (!pattern)
    {
        return false;
    }

    Vector<PcreUtils::MatchResult> groups;
    const auto read = [&](std::size_t group, int32& number) {
        const std::string_view digits = groups[group].In(text);
        // A number too large for `int32`, such as 99999999999, is an error here, and the whole
        // text is refused.
        return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
    };
    Version parsed;
    // `Match` fills `groups`, so the reads have to come after it.
    if (!PcreUtils::Match(pattern, text, groups) || !read(1, parsed.major) || !read(2, parsed.minor) ||
        !read(3, parsed.patch))
    {
        Logger::Error("Invalid version string: %s", text);
        return false;
    }
    version = parsed;
    return true;
}

int32 Version::Compare(const Version& a, const Version& b)
{
    if (a.major != b.major)
    {
        return a.major - b.major;
    }
    // 1.10.0 against 1.9.5 gives 10 - 9 = 1; the patch numbers are not looked at.
    return a.minor != b.minor ? a.minor - b.minor : a.patch - b.patch;
}
