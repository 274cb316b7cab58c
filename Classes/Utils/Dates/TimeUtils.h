#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Time/DateTime.h"

#include <ctime>

namespace TimeUtils
{
/// The year that `std::tm` counts from.
constexpr int kFirstYearOfTm = 1900;

/// The seconds by which the device's zone was east of UTC at program start, daylight saving left aside.
extern const Pelma::int64 LOCAL_TIMEZONE_SHIFT;

/// A moment as the game writes it wherever it shows one: "06 Jan 1990 14:05", the day, the month's short name of
/// the game's language, the whole year, and the local time to the minute.
Pelma::WideString FormatDateTime(Pelma::int64 timestamp);
/// The same of a calendar's fields, as they are.
Pelma::WideString FormatDateTime(const Pelma::DateTime::Fields& fields);

/// By a `wcsftime` pattern; empty when the result would pass 255 characters.
Pelma::WideString FormatUnixTimestampAsLocalTime(const Pelma::WideString& pattern, Pelma::int64 timestamp);
/// The local time now.
void LocalTime(std::tm* time);
} // namespace TimeUtils
