#pragma once

#include "DevServer/Economy/Economy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DevServer
{
/// The option sections that the client keeps on the server, answered alike by whichever entity is the player.
namespace ClientOptionSections
{
/// Applies a change to the player's state and keeps it.
using Change = std::function<void(const std::function<void(PlayerState&)>&)>;

struct Answer
{
    std::int16_t result;
    std::string text;
};

/// Every section, as a pickled dictionary of dictionaries of texts.
std::string Pickle(const PlayerState& state);

/// Replaces the section that the first of `names` names, its keys the other names, unless a script refuses it or the
/// lists do not match.
Answer Save(Economy::Script& script, const Change& change, const std::vector<std::string>& names,
            const std::vector<std::string>& values);
} // namespace ClientOptionSections
} // namespace DevServer
