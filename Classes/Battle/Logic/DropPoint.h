#pragma once

#include "Libs/math/Vector3.h"

class Terrain;

/// Puts a point of the server's world (y up) onto the terrain below or above it: `to` gets the place, `normal` and
/// `material`, when given, its normal and material 0. False without a terrain, and where it has no ground.
bool kv_filterDropPoint(const Terrain* terrain, const NQ::Vector3& from, NQ::Vector3& to, float unused,
                        NQ::Vector3* normal, unsigned* material);
