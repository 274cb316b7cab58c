/*
 * Turns a square grid of 16-bit heights into drawable tiles. BuildLandscape stores the box and the
 * samples, and BuildTiles then walks the grid in blocks, making one polygon group and one render
 * batch per block. The samples are kept after the tiles are built, so a height read later comes
 * from the same formula that placed the vertices.
 */
#include "Engine/Scene/Landscape/Landscape.h"

#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"

#include <algorithm>

namespace Pelma
{
void Landscape::BuildLandscape(const AABBox3& worldBox, int newSize, Vector<uint16> newSamples,
                               RefPtr<NMaterial> material)
{
    landscapeBox = worldBox;
    size = newSize;
    samples = std::move(newSamples);
    // A size below 2 or a wrong number of samples yields no tiles, which also keeps size - 1, a
    // divisor below, above zero.
    if (!HasNoData())
    {
        BuildTiles(std::move(material));
    }
}

// The caller keeps x and y within 0 to size - 1. In a box from 0 to 100 metres high, sample 13107
// is a fifth of 65535 and gives 20 metres.
float Landscape::GetSampleHeight(int x, int y) const
{
    const float s = samples[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * size];
    return landscapeBox.min.z + s / 65535.0f * (landscapeBox.max.z - landscapeBox.min.z);
}

void Landscape::BuildTiles(RefPtr<NMaterial> material)
{
    if (!material)
    {
        material = MakeRef<NMaterial>(FastName("Landscape"), NMaterial::Surface{});
    }
    const Vector3 extent = landscapeBox.GetSize();
    // The one spacing serves both axes, so the box is taken to be as deep as it is wide.
    const float cell = extent.x / static_cast<float>(size - 1);
    const auto position = [&](int x, int y) {
        return Vector3(landscapeBox.min.x + x * cell, landscapeBox.min.y + y * cell, GetSampleHeight(x, y));
    };
    const auto normal = [&](int x, int y) {
        // At the rim the missing neighbour is replaced by the sample itself, and the slope is
        // taken over one cell instead of two. Neighbours come from the whole map, not the tile, so
        // tiles that meet get equal normals along their common edge.
        const int left = std::max(x - 1, 0);
        const int right = std::min(x + 1, size - 1);
        const int down = std::max(y - 1, 0);
        const int up = std::min(y + 1, size - 1);
        const Vector3 alongX = position(right, y) - position(left, y);
        const Vector3 alongY = position(x, up) - position(x, down);
        return alongX.CrossProduct(alongY).Normalized();
    };

    const int last = size - 1;
    for (int tileY = 0; tileY < last; tileY += kTileCells)
    {
        for (int tileX = 0; tileX < last; tileX += kTileCells)
        {
            Vector<int> columns;
            Vector<int> rows;
            for (int x = tileX; x < std::min(tileX + kTileCells, last); x += kDrawStep)
            {
                columns.push_back(x);
            }
            // The closing column is added apart from the loop, so neighbouring tiles share an edge
            // and the rim is reached whatever the step. With 130 samples a side, the second tile
            // gets columns 128 and 129.
            columns.push_back(std::min(tileX + kTileCells, last));
            for (int y = tileY; y < std::min(tileY + kTileCells, last); y += kDrawStep)
            {
                rows.push_back(y);
            }
            rows.push_back(std::min(tileY + kTileCells, last));

            Vector<PolygonGroup::Vertex> vertices;
            for (const int y : rows)
            {
                for (const int x : columns)
                {
                    PolygonGroup::Vertex vertex;
                    vertex.position = position(x, y);
                    vertex.normal = normal(x, y);
                    vertex.texCoord = {static_cast<float>(x) / last, 1.0f - static_cast<float>(y) / last};
                    vertices.push_back(vertex);
                }
            }
            const auto width = static_cast<int>(columns.size());
            Vector<uint16> indices;
            for (int row = 0; row + 1 < static_cast<int>(rows.size()); ++row)
            {
                for (int column = 0; column + 1 < width; ++column)
                {
                    // A full tile has 65 x 65 = 4225 vertices, well within 16 bits; larger tiles
                    // or a finer step must stay below 65536.
                    const auto at = [&](int c, int r) { return static_cast<uint16>(c + r * width); };
                    // Split from (x, y + 1) to (x + 1, y), counter-clockwise seen from above.
                    indices.insert(indices.end(), {at(column, row), at(column + 1, row), at(column, row + 1)});
                    indices.insert(indices.end(), {at(column, row + 1), at(column + 1, row), at(column + 1, row + 1)});
                }
            }
            auto polygons = MakeRef<PolygonGroup>();
            polygons->SetData(std::move(vertices), std::move(indices));
            AddRenderBatch({polygons, MakeRef<NMaterial>(material)});
        }
    }
}

RefPtr<RenderObject> Landscape::Clone() const
{
    auto clone = MakeRef<Landscape>(*this);
    // The copied batches still point at the original's materials until this call.
    clone->OwnMaterials();
    return clone;
}
} // namespace Pelma
