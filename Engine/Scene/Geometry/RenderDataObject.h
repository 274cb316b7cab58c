#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"

namespace Pelma
{
/// Geometry that lives in the caller's own arrays. The streams are bound by pointer and read each time the object is
/// drawn, so the caller may go on writing into room it reserved without binding again; the index range drawn says how
/// much of it counts.
class RenderDataObject final : public BaseObject
{
public:
    /// Floats per vertex of each stream.
    static constexpr int kPositionSize = 3;
    static constexpr int kTexCoordSize = 2;
    static constexpr int kColorSize = 4;

    /// Null, or an empty array, binds as none. The arrays must outlive the binding.
    void SetPositionStream(const Vector<float>* positions) { this->positions = positions; }
    void SetTexCoordStream(const Vector<float>* texCoords) { this->texCoords = texCoords; }
    void SetColorStream(const Vector<float>* colors) { this->colors = colors; }
    void SetIndices(const Vector<uint16>* newIndices) { indices = newIndices; }
    /// The part of the indices drawn: `count` from `start`; a count of 0 draws nothing.
    void SetIndexRange(uint32 start, uint32 count)
    {
        indexStart = start;
        indexCount = count;
    }
    uint32 GetIndexStart() const { return indexStart; }
    uint32 GetIndexCount() const { return indexCount; }

    /// The triangles of the drawn range, as the streams hold them now; their vertices are those the range uses. A
    /// range beyond the indices, or an index beyond the positions, is cut off there.
    PolygonGroup* Gather();

private:
    const Vector<float>* positions = nullptr;
    const Vector<float>* texCoords = nullptr;
    const Vector<float>* colors = nullptr;
    const Vector<uint16>* indices = nullptr;
    uint32 indexStart = 0;
    uint32 indexCount = 0;
    RefPtr<PolygonGroup> gathered = MakeRef<PolygonGroup>();
};
} // namespace Pelma
