/*
 * Remembers, for each surface key, the parts last offered for merging. Parts that are new or
 * differ are only stored; if the next call brings the same ones they are joined, and later calls
 * get that group back until something changes. EndFrame has to follow the calls of each frame, as
 * it clears the marks by which unused surfaces are found.
 */
#include "Engine/Scene/Drawing/BatchMerger.h"

namespace Pelma
{
namespace
{
RefPtr<PolygonGroup> Join(const Vector<BatchMerger::Part>& parts)
{
    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint16> indices;
    for (const auto& [polygons, revision, transform] : parts)
    {
        for (const uint16 index : polygons->GetIndices())
        {
            // Taken before this part's vertices are added: after a part of 24 vertices, index 2 of
            // the next becomes 26.
            indices.push_back(static_cast<uint16>(vertices.size() + index));
        }
        for (PolygonGroup::Vertex vertex : polygons->GetVertices())
        {
            vertex.position = transform.TransformPoint(vertex.position);
            vertex.normal = transform.TransformDirection(vertex.normal);
            vertices.push_back(vertex);
        }
    }
    auto joined = MakeRef<PolygonGroup>();
    joined->SetData(std::move(vertices), std::move(indices));
    return joined;
}
} // namespace

PolygonGroup* BatchMerger::Merge(uint32 surfaceKey, const Vector<Part>& parts)
{
    std::size_t vertexCount = 0;
    for (const Part& part : parts)
    {
        vertexCount += part.polygons->GetVertices().size();
    }
    if (parts.size() < 2 || vertexCount > PolygonGroup::kMaxVertices)
    {
        return nullptr;
    }

    Entry& entry = entries[surfaceKey];
    entry.used = true;
    if (entry.parts != parts)
    {
        entry.parts = parts;
        entry.merged = nullptr;
    }
    else if (!entry.merged)
    {
        entry.merged = Join(parts);
    }
    return entry.merged.Get();
}

void BatchMerger::EndFrame()
{
    std::erase_if(entries, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, entry] : entries)
    {
        entry.used = false;
    }
}
} // namespace Pelma
