/*
 * Builds a ring laid on hilly ground and checks its vertices, then brings a camera to a known
 * distance and checks that only the middle line is raised. The heights are copied out before the
 * update, as the ring is fetched again after it and compared vertex by vertex.
 */
#include "Classes/Battle/Ground/BaseCircleNode.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Tests/Support/UI/UITest.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"

using namespace Pelma;

namespace
{
class BaseCircleTest : public Testing::UITest
{
protected:
    RefPtr<Landscape> landscape = Testing::MakeHills();
    // Declared after the landscape it is built from, as members are initialised in this order.
    Terrain terrain{landscape.Get()};
};

TEST_F(BaseCircleTest, TheRingFollowsTheGroundAndItsMiddleRisesWithTheCamerasDistance)
{
    const auto circle = MakeRef<BaseCircleNode>(&terrain, Vector2(20, -30), 25.0f);
    const PolygonGroup& ring = *circle->GetPolygonGroup();
    ASSERT_EQ(ring.GetVertices().size(), 183u);
    // 61 steps of 3 vertices make 183; the 60 gaps between them hold 2 strips of 2 triangles each,
    // so 60 * 2 * 2 * 3 = 720 indices.
    EXPECT_EQ(ring.GetIndices().size(), 720u);
    Vector3 ground;
    ASSERT_TRUE(terrain.PlacePoint({20, -30, 0}, ground));
    EXPECT_EQ(circle->GetCentre(), ground);
    // Steps 0 and 60 close the ring; u alternates along it.
    EXPECT_LT(Distance(ring.GetVertices()[0].position, ring.GetVertices()[180].position), 1e-4f);
    EXPECT_EQ(ring.GetVertices()[3].texCoord.x, 1.0f);
    EXPECT_EQ(ring.GetVertices()[180].texCoord.x, 0.0f);

    // The heights before the camera comes, of the middle line and of the two lines beside it.
    std::vector<float> offsets;
    std::vector<float> inner;
    std::vector<float> outer;
    for (int step = 0; step < BaseCircleNode::kSteps; ++step)
    {
        inner.push_back(ring.GetVertices()[3 * step].position.z);
        offsets.push_back(ring.GetVertices()[3 * step + 1].position.z);
        outer.push_back(ring.GetVertices()[3 * step + 2].position.z);
    }
    auto camera = MakeRef<Camera>();
    // The offset runs along one axis, so the squared distance is 70 * 70 = 4900.
    camera->SetPosition(circle->GetCentre() + Vector3(0, 70, 0));
    circle->UpdateAdvancedHeight(*camera);
    const PolygonGroup& lifted = *circle->GetPolygonGroup();
    for (int step = 0; step < BaseCircleNode::kSteps; ++step)
    {
        // The middle line stands on the ground offsets, lifted at 70 m by 0.1 + (4900 - 1600) * 0.2 / 8400.
        EXPECT_NEAR(lifted.GetVertices()[3 * step + 1].position.z - offsets[step], 0.1786f, 1e-4f) << step;
        // Compared for equality, as the side lines must not be moved at all.
        EXPECT_EQ(lifted.GetVertices()[3 * step].position.z, inner[step]) << step;
        EXPECT_EQ(lifted.GetVertices()[3 * step + 2].position.z, outer[step]) << step;
    }
}
} // namespace
