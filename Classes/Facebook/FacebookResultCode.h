/*
 * Tells how a step or a whole operation ended.
 */
#pragma once

#include <cstdint>

enum class FacebookResultCode : std::int32_t
{
    Success = 0,
    Cancelled = 1,
    Failed = 2,
};
