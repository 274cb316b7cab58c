#pragma once

#include "Engine/Scene/Geometry/RenderObject.h"

namespace Pelma
{
/// The ground of a map: a square height map spanning a box in world coordinates, drawn as a few large tiles with one
/// material. Each cell is two triangles, split from (x, y + 1) to (x + 1, y).
class Landscape final : public RenderObject
{
public:
    /// Samples per tile side, less one; the tiles are drawn at every second sample.
    static constexpr int kTileCells = 128;
    static constexpr int kDrawStep = 2;

    Landscape()
        : RenderObject(TYPE_LANDSCAPE)
    {
    }

    /// `samples` holds size x size heights, index x + y * size, each min.z + s / 65535 * (max.z - min.z). Builds the
    /// tiles with the material, which may be null until the object is drawn.
    void BuildLandscape(const AABBox3& worldBox, int size, Vector<uint16> samples, RefPtr<NMaterial> material);

    /// In world coordinates.
    const AABBox3& GetLandscapeBox() const { return landscapeBox; }
    int GetHeightMapSize() const { return size; }
    const Vector<uint16>& GetHeightMapData() const { return samples; }
    bool HasNoData() const { return size < 2 || samples.size() != static_cast<std::size_t>(size) * size; }
    /// The height of sample (x, y) in metres.
    float GetSampleHeight(int x, int y) const;

    RefPtr<RenderObject> Clone() const override;

private:
    void BuildTiles(RefPtr<NMaterial> material);

    AABBox3 landscapeBox;
    int size = 0;
    Vector<uint16> samples;
};
} // namespace Pelma
