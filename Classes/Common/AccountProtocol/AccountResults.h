#pragma once

#include <cstdint>

/// How the server answers a request of the account. Any other negative value is a refusal too.
namespace AccountResults
{
enum Enum : std::int32_t
{
    RES_SUCCESS = 0,
    RES_STREAM = 1, ///< the data follow as a stream whose id is the request's
    RES_CACHE = 2,  ///< the data were up to date already
    RES_FAILURE = -1,
    RES_NON_PLAYER = -3, ///< never sent, because no account is the player
    RES_COOLDOWN = -5    ///< came too soon after the last request of its kind
};
} // namespace AccountResults
