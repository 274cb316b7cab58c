/*
 * Loads a grid of ground layers, packed four cells to a byte, and turns a map position into the
 * material of its cell. The constructor checks the header and derives the scale and row stride
 * that GetValue needs; if it returns early the cells stay empty, and each query answers Default.
 */
#include "Classes/Battle/Ground/DominantMap.h"

#include "Classes/Common/Items/Effects/FilePathHelper.h"
#include "Engine/Core/Files/FileSystem.h"

#include <cmath>
#include <cstring>

DominantMap::DominantMap(const Pelma::FilePath& mapPath, const Pelma::AABBox3& terrainBox)
    : areaMin(terrainBox.min.x, terrainBox.min.y)
    , areaMax(terrainBox.max.x, terrainBox.max.y)
    , materials(mapPath)
{
    const std::optional<Pelma::String> bytes = Pelma::FileSystem::ReadFile(FilePathHelper::GetMKMPath(mapPath));
    if (!bytes || bytes->size() < kHeaderSize)
    {
        return;
    }
    struct
    {
        uint32_t magic;
        uint32_t version;
        int32_t width;
        uint32_t dataSize;
    } header{};
    std::memcpy(&header, bytes->data(), sizeof(header));
    const float extent = std::fabs(areaMax.x - areaMin.x);
    if (header.magic != kMagic || header.version != kVersion || header.width <= 0 || extent <= 0.0f)
    {
        return;
    }
    // Cells per map unit, taken from the x extent and used for both axes.
    scale = static_cast<float>(header.width) / extent;
    // Bytes in a row, at two bits a cell.
    stride = static_cast<uint32_t>(header.width) >> 2;
    // A file cut short keeps what it has: the cells beyond answer as outside the map.
    const std::size_t available = std::min<std::size_t>(header.dataSize, bytes->size() - kHeaderSize);
    cells.assign(bytes->begin() + kHeaderSize, bytes->begin() + kHeaderSize + available);
}

MaterialIndex::MaterialEnum DominantMap::GetValue(float x, float y) const
{
    if (cells.empty() || x < areaMin.x || y < areaMin.y || x > areaMax.x || y > areaMax.y)
    {
        return MaterialIndex::Default;
    }
    const auto column = static_cast<std::size_t>((x - areaMin.x) * scale);
    const auto row = static_cast<std::size_t>(scale * (y - areaMin.y));
    const std::size_t at = column / 4 + row * stride;
    // The upper edge passes the bounds test above, yet x = areaMax.x gives column = width; without
    // the stride test it would read the next row.
    if (column / 4 >= stride || at >= cells.size())
    {
        return MaterialIndex::Default;
    }
    // With a stride of 4, column 6 in row 2 lies in byte 9, bits 4 and 5; a byte of 0x90 gives
    // layer 1.
    const int layer = (cells[at] >> (2 * (column % 4))) & 3;
    return materials.GetMaterialForLayer(layer);
}
