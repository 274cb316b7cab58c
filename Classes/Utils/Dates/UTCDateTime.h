#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <ctime>

/// The chat service's time stamps: "2015-06-01T12:30:00Z" or "2015-06-01T12:30:00+02:00".
struct UTCDateTime
{
    bool Parse(std::string_view text);
    /// The Unix time of the moment.
    Pelma::int64 GetLocalTimestamp() const;

    /// The date and time as written.
    std::tm time{};
    /// Positive east of UTC.
    Pelma::int32 offsetMinutes = 0;
};
