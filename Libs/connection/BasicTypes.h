#pragma once

#include "Libs/network/BasicTypes.h"

#include <cstdint>
#include <vector>

/// A one-byte stand-in for the id of an entity in the player's area of interest.
using IDAlias = std::uint8_t;

/// Proves to the base server who is sending; 0 means none.
using SessionKey = std::uint32_t;

/// Server ticks since the server started.
using GameTime = std::uint32_t;

/// What the client remembers of an entity between its leaving and its next entering.
using CacheStamps = std::vector<std::int32_t>;
