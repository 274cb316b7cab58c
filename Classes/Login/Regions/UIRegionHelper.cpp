/*
 * Turns a realm name into a sprite frame by its position in a table.
 */
#include "Classes/Login/Regions/UIRegionHelper.h"

#include <algorithm>

namespace
{
// The order must match the sprite's frames: "kr" gives 2.
constexpr std::string_view kRealmsByFrame[] = {"ru", "us", "kr", "sg", "eu"};
// The same frame as "us", used for a realm not listed.
constexpr Pelma::int32 kUnknownRealmFrame = 1;
} // namespace

Pelma::int32 UIRegionHelper::RealmNameToIconFrame(std::string_view realm)
{
    const auto* found = std::ranges::find(kRealmsByFrame, realm);
    return found == std::end(kRealmsByFrame) ? kUnknownRealmFrame : static_cast<Pelma::int32>(found - kRealmsByFrame);
}
