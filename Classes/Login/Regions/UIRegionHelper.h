#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace UIRegionHelper
{
/// The frame of a realm's emblem in the flag sprite.
Pelma::int32 RealmNameToIconFrame(std::string_view realm);
} // namespace UIRegionHelper
