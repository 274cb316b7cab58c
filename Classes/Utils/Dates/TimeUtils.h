#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <ctime>

namespace TimeUtils
{
/// The year that `std::tm` counts from.
constexpr int kFirstYearOfTm = 1900;

/// The seconds by which the device's zone was east of UTC at program start, daylight saving left aside.
extern const Pelma::int64 LOCAL_TIMEZONE_SHIFT;

/// By a `wcsftime` pattern; empty when the result would pass 255 characters.
Pelma::WideString FormatUnixTimestampAsLocalTime(const Pelma::WideString& pattern, Pelma::int64 timestamp);
/// The local time now.
void LocalTime(std::tm* time);
} // namespace TimeUtils
