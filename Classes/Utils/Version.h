#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// A version such as 1.8.0.
struct Version
{
    /// Reads the first three numbers joined by dots or underscores, wherever they stand in the text.
    /// A failure is logged and leaves `version` alone.
    static bool Parse(std::string_view text, Version& version);
    /// Negative when `a` is the older, positive when it is the newer.
    static Pelma::int32 Compare(const Version& a, const Version& b);

    bool operator==(const Version&) const = default;

    Pelma::int32 major = 0;
    Pelma::int32 minor = 0;
    Pelma::int32 patch = 0;
};
