#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Scene/Components/SkeletonComponent.h"

namespace Pelma
{
class Entity;
class PolygonGroup;
class RenderObject;

/// Building geometry out of other geometry.
class MeshUtils
{
public:
    /// One skinned mesh of every mesh below `root`, and a joint for every entity below it, meshes or not, in depth
    /// first order with their hierarchy; `root` itself gives none. The batches of one material, level of detail and
    /// switch state become one, their vertices as the meshes have them, each following the joint of its entity. A
    /// joint's position is its entity's local translation, and can be edited before it goes to a skeleton. The tree
    /// is left as it is. Past `SkeletonComponent::kMaxJoints` entities, the rest are left out.
    static RefPtr<RenderObject> CreateSkinnedMesh(Entity* root, Vector<SkeletonComponent::JointConfig>& joints);
    /// The triangles of `polygons` apart, each with its own normal, and every edge that two of them share closed by
    /// a quad that has no area at rest. Pushed out along the normals, the shape stays closed.
    ///
    /// With `closeOpenEdges`, a piece that is not closed (one with an edge that only one of its triangles has) is
    /// taken as two-sided: its triangles come again, turned the other way round, and each side meets the other along
    /// the rim, so that the piece casts its shadow whichever way it faces the light, and a seam or a hole casts no
    /// streak. An edge still left open, where the vertices ran out, gets a quad towards two vertices of its own with a
    /// zero normal, which a shadow volume always runs out.
    static RefPtr<PolygonGroup> CreateShadowPolygonGroup(const PolygonGroup& polygons, bool closeOpenEdges = false);
};
} // namespace Pelma
