/*
 * Parses a feed date by cutting words off the front of a lower-cased copy: an optional weekday,
 * then day, month, year, clock and zone. The helpers shorten one shared `string_view`, so they
 * must run in the order of the text. The fields gather in a local `std::tm`, which is copied to
 * the caller's only when every check has passed.
 */
#include "Classes/Utils/Dates/DateParser.h"

#include "Classes/Utils/Dates/TimeUtils.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <span>

using namespace Pelma;

namespace
{
constexpr std::size_t kLongestText = 199;
constexpr std::size_t kLongestMonth = 19;
constexpr std::size_t kNameLength = 3;
constexpr std::string_view kWeekdays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
constexpr std::string_view kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};

void SkipBlanks(std::string_view& text)
{
    // With only blanks left the search gives `npos`; `min` turns that into the whole length, as
    // removing more than there is would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
}

/// Takes the next word and the blanks after it.
String TakeToken(std::string_view& text)
{
    String token(text.substr(0, text.find_first_of(" \t")));
    text.remove_prefix(token.size());
    SkipBlanks(text);
    return token;
}

std::optional<int> FindName(std::span<const std::string_view> names, std::string_view text)
{
    // Only the first three letters count, so "november" matches "nov" and gives 10.
    const auto found = std::ranges::find(names, text.substr(0, kNameLength));
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

/// 0 when the text names no day.
int TakeWeekday(std::string_view& text)
{
    const std::optional<int> weekday = FindName(kWeekdays, text);
    if (weekday)
    {
        TakeToken(text);
        // The comma usually goes with the word, as in "sun,"; this takes one that stands apart, as
        // in "sun , 06".
        text.remove_prefix(text.starts_with(',') ? 1 : 0);
        SkipBlanks(text);
    }
    return weekday.value_or(0);
}

bool ReadNumber(const String& token, int& number)
{
    // Nine digits fit a 32-bit `int`. What follows the number is ignored, so "06th" reads as 6.
    return std::sscanf(token.c_str(), "%9d", &number) == 1;
}

int CompleteYear(int year)
{
    constexpr int kLastShortYearAfter2000 = 49;
    if (year >= TimeUtils::kFirstYearOfTm)
    {
        return year;
    }
    // 49 becomes 2049, 50 becomes 1950 and 94 becomes 1994.
    return year + (year > kLastShortYearAfter2000 ? 1900 : 2000);
}

/// Any name passes, and so does no zone at all; an offset needs its hours and minutes.
bool IsWellFormedZone(String zone)
{
    zone.erase(0, zone.starts_with('+') ? 1 : 0);
    const bool negative = zone.starts_with('-');
    if (!negative && !std::isdigit(static_cast<uint8>(zone[0])))
    {
        return true;
    }
    int hours = 0;
    int minutes = 0;
    // "0330" gives 3 and 30; "03:30" stops at the colon after one number and fails.
    return std::sscanf(zone.c_str() + (negative ? 1 : 0), "%02d%02d", &hours, &minutes) == 2;
}
} // namespace

bool DateParser::parseRFC822Date(const char* text, std::tm* time)
{
    if (text == nullptr || time == nullptr)
    {
        return false;
    }
    const String lowerCase = ToLower(std::string_view(text).substr(0, kLongestText));
    std::string_view rest = lowerCase;
    SkipBlanks(rest);

    // Starting from the caller's values keeps the fields that are not parsed, such as `tm_isdst`.
    std::tm parsed = *time;
    parsed.tm_wday = TakeWeekday(rest);
    const String day = TakeToken(rest);
    const String monthName = TakeToken(rest);
    const String yearText = TakeToken(rest);
    const String clock = TakeToken(rest);

    const std::optional<int> month = FindName(kMonths, monthName);
    int year = 0;
    if (!ReadNumber(day, parsed.tm_mday) || !month || monthName.size() > kLongestMonth || !ReadNumber(yearText, year) ||
        std::sscanf(clock.c_str(), "%9d:%9d:%9d", &parsed.tm_hour, &parsed.tm_min, &parsed.tm_sec) != 3 ||
        !IsWellFormedZone(TakeToken(rest)))
    {
        return false;
    }
    parsed.tm_mon = *month;
    parsed.tm_year = CompleteYear(year) - TimeUtils::kFirstYearOfTm;
    *time = parsed;
    return true;
}
