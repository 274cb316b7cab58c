#pragma once

#include <ctime>

namespace DateParser
{
/// Reads a date of the news feed, such as "Sun, 06 Nov 1994 08:49:37 GMT", into the date, time and weekday of `time`.
/// The zone must be well formed but is not applied: the fields hold the time as written.
bool parseRFC822Date(const char* text, std::tm* time);
} // namespace DateParser
