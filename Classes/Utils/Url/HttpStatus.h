/*
 * Names the HTTP statuses that have a text of their own, and the 0 that stands for a request
 * without a whole response.
 */
#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace HttpStatus
{
constexpr Pelma::int32 NO_RESPONSE = 0;
constexpr Pelma::int32 OK = 200;
constexpr Pelma::int32 BAD_REQUEST = 400;
constexpr Pelma::int32 FORBIDDEN = 403;
constexpr Pelma::int32 NOT_FOUND = 404;
constexpr Pelma::int32 REQUEST_TIMEOUT = 408;
constexpr Pelma::int32 CONFLICT = 409;

/// A localisation key.
Pelma::String GetStatusDescription(Pelma::int32 code);
} // namespace HttpStatus
