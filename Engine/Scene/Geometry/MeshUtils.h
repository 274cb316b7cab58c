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
    /// With `closeOpenEdges`, an edge that only one triangle has gets such a quad too, towards two vertices of its
    /// own with a zero normal, which a shadow volume always runs out: where the triangle faces the light, the quad
    /// walls the volume off along that edge, so that a mesh with a seam or a hole casts no streak.
    static RefPtr<PolygonGroup> CreateShadowPolygonGroup(const PolygonGroup& polygons, bool closeOpenEdges = false);
};
} // namespace Pelma
