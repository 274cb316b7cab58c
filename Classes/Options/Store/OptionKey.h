#pragma once

#include <string>
#include <tuple>

/// Names one option of `GameOptions`: `{SHOW_VERSION_DETAILS_POPUP, GENERAL_GROUP}`.
struct OptionKey
{
    std::string name;
    std::string group = {}; ///< empty for an option at the root of a store
    bool global = false;    ///< which store a write goes to; reads look in both

    bool operator<(const OptionKey& other) const { return std::tie(group, name) < std::tie(other.group, other.name); }
};

/// The range that the developer dialogs offer for a number.
struct OptionInfo
{
    bool hasRange = false;
    float min = -100.0f;
    float max = 100.0f;

    bool operator==(const OptionInfo&) const = default;
};
