#pragma once

#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"

namespace Pelma
{
/// Joins the batches of one surface into a single draw call for as long as none of them moves or changes.
class BatchMerger
{
public:
    struct Part
    {
        RefPtr<PolygonGroup> polygons;
        uint32 revision; ///< of the polygons
        Matrix4 transform;

        bool operator==(const Part&) const = default;
    };

    /// The parts as one group in world space. Null while they differ from those of the frame before, since merging
    /// what moves costs more than it saves, and when there is nothing to gain or too much for one group.
    PolygonGroup* Merge(uint32 surfaceKey, const Vector<Part>& parts);
    /// Forgets the surfaces that were not asked for since the last call.
    void EndFrame();

private:
    struct Entry
    {
        Vector<Part> parts;
        RefPtr<PolygonGroup> merged;
        bool used = false;
    };

    Map<uint32, Entry> entries;
};
} // namespace Pelma
