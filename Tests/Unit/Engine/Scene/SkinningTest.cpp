/*
 * Builds small entity trees from one-triangle batches and checks what skinning, shadow volumes and
 * merged levels of detail make of them. Part and Triangle give the batches different x positions,
 * so a merged result can be traced back to its source. CreateSkinnedMesh fills a list of joints
 * along with the mesh, and a SkeletonComponent built from that list in the same order supplies the
 * matrices that Skinned applies to single points. The two tests that draw place their entities
 * ahead of the fixture's camera and read draw calls or triangles from the frame's counters.
 */
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/SkeletonComponent.h"
#include "Engine/Scene/Controls/UI3DView.h"
#include "Engine/Scene/Drawing/LodSystem.h"
#include "Engine/Scene/Geometry/MeshUtils.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Unit/Engine/Scene/SceneViewTest.h"

#include <gmock/gmock.h>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
/// One triangle at x from `x`.
RefPtr<PolygonGroup> Triangle(float x)
{
    // The triangle lies in the plane y = 0, across the camera's line of sight, so moving its
    // entity along +y is enough to bring it into view.
    Vector<PolygonGroup::Vertex> vertices(3);
    vertices[0].position = {x, 0.0f, 0.0f};
    vertices[1].position = {x + 1.0f, 0.0f, 0.0f};
    vertices[2].position = {x, 0.0f, 1.0f};
    auto polygons = MakeRef<PolygonGroup>();
    polygons->SetData(vertices, {0, 1, 2});
    return polygons;
}

// Each tuple gives a material, a level of detail and the x of the triangle. An empty list gives a
// plain node without a RenderComponent.
RefPtr<Entity> Part(std::string_view name, const Vector3& place,
                    std::initializer_list<std::tuple<NMaterial*, int, float>> batches)
{
    auto entity = MakeRef<Entity>(name);
    entity->SetLocalTransform(Matrix4::MakeTranslation(place));
    if (batches.size() != 0)
    {
        auto object = MakeRef<RenderObject>();
        for (const auto& [material, lod, x] : batches)
        {
            // Every batch gets a material instance of its own with the given material as parent.
            // Tests therefore compare GetParent(), and batches can only be merged by what their
            // materials have in common, not by the instance.
            object->AddRenderBatch({Triangle(x), MakeRef<NMaterial>(RefPtr<NMaterial>(material)), lod});
        }
        entity->GetOrCreateComponent<RenderComponent>()->SetRenderObject(object.Get());
    }
    return entity;
}

// Points are row vectors, so the matrix stands on the right. With the joints as they were
// constructed, the matrix leaves a point where it is; it expresses only the change from that pose.
Vector3 Skinned(const SkeletonComponent& skeleton, uint16 joint, const Vector3& point)
{
    return point * skeleton.GetSkinMatrices()[joint];
}

// Compares by distance, so the tolerance covers all three components together; the message prints
// the actual point, which a bare distance would hide.
void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(Distance(actual, expected), 0.0f, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

/// Turns +y towards +x by the angle, about z.
Quaternion Yaw(float angle)
{
    // The components are x, y, z, w. A positive turn about z takes +x to +y, hence the minus sign:
    // Yaw(kPi / 2) is about (0, 0, -0.707, 0.707) and takes (0, 1, 0) to (1, 0, 0).
    return {0.0f, 0.0f, std::sin(-angle / 2.0f), std::cos(-angle / 2.0f)};
}

class SkinningTest : public Testing::SceneViewTest
{
protected:
    RefPtr<NMaterial> steel = MakeRef<NMaterial>(FastName("steel"), NMaterial::Surface());
};

// Four batches go in and three come out: paint at level 0 is found in the turret and in the gun
// and is joined, while paint at level 1 and steel at level 0 stay alone.
TEST_F(SkinningTest, EveryEntityBelowGivesAJointAndBatchesOfOneMaterialAndLevelBecomeOne)
{
    auto root = MakeRef<Entity>("root");
    Entity* turret = root->AddNode(Part("turret", {0, 2, 0}, {{paint.Get(), 0, 0.0f}, {paint.Get(), 1, 5.0f}}));
    turret->AddNode(Part("gun", {0, 1, 0}, {{paint.Get(), 0, 10.0f}, {steel.Get(), 0, 20.0f}}));
    root->AddNode(Part("empty", {3, 0, 0}, {}));

    Vector<SkeletonComponent::JointConfig> joints;
    const RefPtr<RenderObject> mesh = MeshUtils::CreateSkinnedMesh(root.Get(), joints);

    // The root gets no joint, so its direct children have no parent joint. A parent comes before
    // its children, which lets parentIndex point backwards in the list; the node without a mesh
    // counts too.
    ASSERT_EQ(joints.size(), 3u);
    EXPECT_EQ(joints[0].name, FastName("turret"));
    EXPECT_EQ(joints[0].parentIndex, SkeletonComponent::kNoJoint);
    ExpectNear(joints[0].position, {0, 2, 0});
    EXPECT_EQ(joints[1].name, FastName("gun"));
    EXPECT_EQ(joints[1].parentIndex, 0);
    EXPECT_EQ(joints[2].name, FastName("empty"));
    EXPECT_EQ(joints[2].parentIndex, SkeletonComponent::kNoJoint);

    EXPECT_EQ(mesh->GetType(), RenderObject::TYPE_SKINNED_MESH);
    const Vector<RenderBatch>& batches = mesh->GetRenderBatches();
    ASSERT_EQ(batches.size(), 3u);
    // Paint at the finest level from both parts, each vertex with its part's joint and as the part has it.
    EXPECT_EQ(batches[0].material->GetParent(), paint.Get());
    EXPECT_EQ(batches[0].lodIndex, 0);
    EXPECT_THAT(batches[0].polygons->GetJoints(), ElementsAre(0, 0, 0, 1, 1, 1));
    // The indices of the gun's triangle are shifted by the three vertices already in the batch, so
    // its 0, 1, 2 become 3, 4, 5.
    EXPECT_THAT(batches[0].polygons->GetIndices(), ElementsAre(0, 1, 2, 3, 4, 5));
    // Vertex 3 is the gun's first. It keeps the x of 10 it was built with, and the places of the
    // parts, 2 and 1 along y, are not added.
    ExpectNear(batches[0].polygons->GetVertices()[3].position, {10, 0, 0});
    EXPECT_EQ(batches[1].lodIndex, 1);
    EXPECT_EQ(batches[2].material->GetParent(), steel.Get());
    EXPECT_THAT(batches[2].polygons->GetJoints(), ElementsAre(1, 1, 1));
    // The tree is the caller's to change.
    EXPECT_EQ(root->GetChildren().size(), 2u);
}

// Joint positions and orientations are relative to the parent: the gun's (0, 1, 0) puts it at (0,
// 3, 0) behind a turret at (0, 2, 0).
TEST(SkeletonComponent, AJointTurnsAboutItsPlaceAndCarriesItsChildren)
{
    // A turret at (0, 2, 0) carrying a gun one metre ahead of it.
    SkeletonComponent skeleton(
        {{FastName("turret"), SkeletonComponent::kNoJoint, {0, 2, 0}}, {FastName("gun"), 0, {0, 1, 0}}});
    ExpectNear(Skinned(skeleton, 1, {0, 4, 0}), {0, 4, 0});

    skeleton.SetJointOrientation(0, Yaw(kPi / 2));
    // This point lies on the z axis through the turret's joint, so a turn about the joint cannot
    // move it. A turn about the origin would.
    ExpectNear(Skinned(skeleton, 0, {0, 2, 1}), {0, 2, 1});
    // One unit ahead of the joint becomes one unit to its right: (0, 2, 0) + (1, 0, 0). The gun's
    // point below is two units ahead, so it lands at x = 2.
    ExpectNear(Skinned(skeleton, 0, {0, 3, 0}), {1, 2, 0});
    ExpectNear(Skinned(skeleton, 1, {0, 4, 0}), {2, 2, 0});

    // Moving the parent takes the child along; a change to the child alone leaves the parent as it was.
    skeleton.SetJointPosition(0, {5, 2, 0});
    // The turret keeps its quarter turn while it moves: the point is one unit ahead of the old
    // place and ends one unit to the right of the new one, at 5 + 1.
    ExpectNear(Skinned(skeleton, 1, {0, 3, 0}), {6, 2, 0});
    skeleton.SetJointOrientation(1, Yaw(-kPi / 2));
    ExpectNear(Skinned(skeleton, 0, {0, 3, 0}), {6, 2, 0});
    // The gun's turn cancels the turret's, so its part faces +y again. Its joint is now at (6, 2,
    // 0), and the point one unit ahead of it ends at (6, 3, 0).
    ExpectNear(Skinned(skeleton, 1, {0, 4, 0}), {6, 3, 0});

    // A rotation of roughly unit length, as a fast sine gives, turns all the same; a bad index is harmless.
    skeleton.SetJointOrientation(0, {0.0f, 0.0f, -0.7f, 0.7f});
    // The skeleton has two joints, so index 7 is out of range and the call must change nothing.
    skeleton.SetJointOrientation(7, Yaw(1.0f));
    // The length of that rotation is about 0.99. Used without normalising, it would give roughly
    // (5.98, 2.02, 0), far outside the tolerance of ExpectNear.
    ExpectNear(Skinned(skeleton, 0, {0, 3, 0}), {6, 2, 0});
}

TEST(MeshUtils, AVolumeKeepsEveryFaceApartAndClosesEachSharedEdge)
{
    // A tetrahedron whose faces share their corners through vertices of their own, as flat-shaded files have them.
    const Vector3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The corners of each face are ordered so that (b - a) x (c - a) points out of the solid; the
    // first face gives (0, 0, -1). The expected normals and the outward check below depend on this
    // order.
    const int faces[][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint16> indices;
    for (const auto& face : faces)
    {
        for (const int corner : face)
        {
            // The index is taken before the vertex is added, so it is the position the new vertex
            // will have. Corners are repeated for each face, which gives 12 vertices rather than
            // 4.
            indices.push_back(uint16(vertices.size()));
            vertices.emplace_back().position = corners[corner];
        }
    }
    auto solid = MakeRef<PolygonGroup>();
    solid->SetData(vertices, indices);

    const RefPtr<PolygonGroup> volume = MeshUtils::CreateShadowPolygonGroup(*solid);
    // The vertices are not welded, because each face needs its own normal at a shared corner.
    ASSERT_EQ(volume->GetVertices().size(), 12u);
    // Four faces and a quad of two triangles on each of the six edges.
    EXPECT_EQ(volume->GetIndices().size(), (4 + 6 * 2) * 3u);
    ExpectNear(volume->GetVertices()[0].normal, {0, 0, -1});
    // Vertices 9 to 11 belong to the fourth face, the slanted one.
    ExpectNear(volume->GetVertices()[9].normal, Vector3(1, 1, 1).Normalized());
    // Pushed out along the normals, every quad has area and faces outwards, so the shell stays closed.
    Vector<Vector3> pushed;
    for (const PolygonGroup::Vertex& vertex : volume->GetVertices())
    {
        pushed.push_back(vertex.position + vertex.normal * 0.1f);
    }
    const Vector3 middle(0.25f, 0.25f, 0.25f);
    // The first 12 indices are the four faces themselves; the 36 after them are the edge quads.
    // Without the push the two sides of a quad coincide and it has no area, which is why the
    // pushed positions are used.
    for (std::size_t first = 12; first < volume->GetIndices().size(); first += 3)
    {
        const Vector3& a = pushed[volume->GetIndices()[first]];
        const Vector3& b = pushed[volume->GetIndices()[first + 1]];
        const Vector3& c = pushed[volume->GetIndices()[first + 2]];
        const Vector3 normal = (b - a).CrossProduct(c - a);
        EXPECT_GT(normal.Length(), 1e-4f);
        // The middle is the mean of the four corners and lies inside the solid, so a positive
        // product means that the triangle faces away from the inside.
        EXPECT_GT(normal.DotProduct((a + b + c) / 3.0f - middle), 0.0f) << "triangle at " << first;
    }
}

TEST_F(SkinningTest, ASkinnedMeshIsNeverMergedWithWhatStandsStill)
{
    for (const float x : {0.0f, 1.0f})
    {
        // The tree ends with each round, so the mesh in the scene cannot depend on the parts it
        // was made from.
        auto root = MakeRef<Entity>();
        root->AddNode(Part("wheel", {}, {{paint.Get(), -1, x}}));
        Vector<SkeletonComponent::JointConfig> joints;
        const RefPtr<RenderObject> mesh = MeshUtils::CreateSkinnedMesh(root.Get(), joints);
        Entity* wheels = scene->AddNode(MakeRef<Entity>());
        wheels->SetLocalTransform(Matrix4::MakeTranslation({0, 10, 0}));
        wheels->GetOrCreateComponent<RenderComponent>()->SetRenderObject(mesh.Get());
        // The joints must come from the call that made this mesh, as its vertices hold indices
        // into that list.
        wheels->AddComponent(std::make_unique<SkeletonComponent>(joints));
    }
    EXPECT_EQ(DrawFrame().drawCalls, 2);
    // Still batches of one surface share a call from the second frame on; these bend, so each keeps its own.
    EXPECT_EQ(DrawFrame().drawCalls, 2);
}

TEST_F(SkinningTest, MergedLevelsOfDetailGovernEveryMeshBelowButEffectsKeepTheirOwn)
{
    auto vehicle = MakeRef<Entity>("vehicle");
    Entity* hull = vehicle->AddNode(Part("hull", {}, {{paint.Get(), 0, 0.0f}, {paint.Get(), 1, 0.0f}}));
    // This node has levels of detail but no mesh; the mesh is one step deeper. The merged
    // component has to reach it there.
    Entity* wheels = vehicle->AddNode(Part("wheels", {}, {}));
    wheels->AddNode(Part("wheel", {}, {{steel.Get(), 0, 0.0f}, {steel.Get(), 1, 0.0f}, {steel.Get(), 1, 2.0f}}));
    Entity* exhaust = vehicle->AddNode(MakeRef<Entity>("exhaust"));
    exhaust->AddComponent(std::make_unique<ParticleEffectComponent>());
    for (Entity* entity : {hull, wheels, exhaust})
    {
        LodComponent* lod = entity->GetOrCreateComponent<LodComponent>();
        lod->SetLodLayerDistance(1, 30.0f);
        lod->SetLodLayerDistance(2, 50.0f);
    }
    // A threshold that differs from the hull's shows below which of the two the merge keeps.
    wheels->GetComponent<LodComponent>()->SetLodLayerDistance(1, 40.0f);

    LodSystem::MergeChildLods(vehicle.Get());
    const auto* lod = vehicle->GetComponent<LodComponent>();
    ASSERT_NE(lod, nullptr);
    EXPECT_TRUE(lod->GovernsChildren());
    EXPECT_EQ(lod->GetLodLayer(1).distance, 30.0f); // the first that was found
    EXPECT_EQ(hull->GetComponent<LodComponent>(), nullptr);
    EXPECT_EQ(wheels->GetComponent<LodComponent>(), nullptr);
    EXPECT_NE(exhaust->GetComponent<LodComponent>(), nullptr);

    scene->AddNode(vehicle);
    vehicle->SetLocalTransform(Matrix4::MakeTranslation({0, 10, 0}));
    // At 10 units both meshes show level 0, one triangle each; the exhaust adds none.
    EXPECT_EQ(DrawFrame().triangles, 2);
    vehicle->SetLocalTransform(Matrix4::MakeTranslation({0, 35, 0}));
    // Requests new levels for everything, so that the next frame reflects the move.
    scene->GetLodSystem().SetForceUpdateAll();
    // 35 lies between 30 and 50, so level 1 is shown: one triangle of the hull and two of the
    // wheel. Had the wheels kept their own 40, the wheel would still show one and the sum would be
    // 2.
    EXPECT_EQ(DrawFrame().triangles, 3);
    EXPECT_EQ(lod->GetCurrentLod(), 1);
}
} // namespace
