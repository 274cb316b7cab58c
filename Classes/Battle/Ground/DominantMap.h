#pragma once

#include "Classes/Common/Items/Effects/MaterialIndex.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Vector2.h"

#include <cstdint>
#include <vector>

namespace Pelma
{
class FilePath;
}

/// Which kind of ground lies at a map position: a grid of terrain layers from the map's ".mkm" file, each layer's
/// kind from its "map_effects.yaml". Vehicle effects and sounds follow it.
class DominantMap
{
public:
    static constexpr uint32_t kMagic = 0x006D6B6B; // "kkm" and a zero byte
    static constexpr uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 24;

    /// Keeps no cells when the file is missing or of another magic or version.
    DominantMap(const Pelma::FilePath& mapPath, const Pelma::AABBox3& terrainBox);

    /// `Default` outside the map, without cells, and beyond the cells read.
    MaterialIndex::MaterialEnum GetValue(float x, float y) const;

private:
    std::vector<uint8_t> cells;
    Pelma::Vector2 areaMin;
    Pelma::Vector2 areaMax;
    uint32_t stride = 0;
    float scale = 0.0f;
    MaterialIndex materials;
};
