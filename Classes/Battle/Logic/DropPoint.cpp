/*
 * Snaps a point of the server's world onto the terrain, swapping y and z on the way in and out
 * because the terrain keeps height in z.
 */
#include "Classes/Battle/Logic/DropPoint.h"

#include "Classes/Battle/Ground/Terrain.h"

namespace
{
/// Off the grid's lines, where a point would sit between two cells.
constexpr float NUDGE = 0.005f;
} // namespace

bool kv_filterDropPoint(const Terrain* terrain, const NQ::Vector3& from, NQ::Vector3& to, float /*unused*/,
                        NQ::Vector3* normal, unsigned* material)
{
    if (terrain == nullptr)
    {
        return false;
    }
    Pelma::Vector3 placed;
    Pelma::Vector3 placedNormal;
    // The nudge applies to both ground axes, so 10 is looked up as 10.005, and `to` stays
    // untouched on failure.
    if (!terrain->PlacePoint({from.x + NUDGE, from.z + NUDGE, from.y}, placed, &placedNormal))
    {
        return false;
    }
    to = {placed.x, placed.z, placed.y};
    if (normal != nullptr)
    {
        *normal = {placedNormal.x, placedNormal.z, placedNormal.y};
    }
    if (material != nullptr)
    {
        *material = 0;
    }
    return true;
}
