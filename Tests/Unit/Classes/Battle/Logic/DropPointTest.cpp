/*
 * Checks kv_filterDropPoint against Terrain::PlacePoint on the same hills. The two order their
 * axes differently: height is y for the first and z for the second.
 */
#include "Classes/Battle/Logic/DropPoint.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"

using DropPoint = Testing::EngineTest;

TEST_F(DropPoint, APointOfTheServersWorldLandsOnTheGroundInTheServersAxes)
{
    const Pelma::RefPtr<Pelma::Landscape> hills = Testing::MakeHills();
    const Terrain terrain(hills.Get());
    Pelma::Vector3 below;
    // The drop below is asked at (40, -25), so it is expected to meet the ground 0.005 further
    // along both horizontal axes.
    ASSERT_TRUE(terrain.PlacePoint({40.005f, -24.995f, 0.0f}, below));

    NQ::Vector3 to;
    NQ::Vector3 normal;
    // Starts at 7 so that the 0 expected later must have been written by the call.
    unsigned material = 7;
    ASSERT_TRUE(kv_filterDropPoint(&terrain, {40.0f, 500.0f, -25.0f}, to, 0.0f, &normal, &material));
    EXPECT_NEAR(to.x, below.x, 1e-4f);
    EXPECT_NEAR(to.y, below.z, 1e-4f) << "the height comes back as y";
    EXPECT_NEAR(to.z, below.y, 1e-4f);
    EXPECT_EQ(material, 0u);
    EXPECT_GT(normal.lengthSquared(), 0.0f);

    EXPECT_FALSE(kv_filterDropPoint(nullptr, {0.0f, 0.0f, 0.0f}, to, 0.0f, nullptr, nullptr));
    EXPECT_FALSE(kv_filterDropPoint(&terrain, {400.0f, 0.0f, 0.0f}, to, 0.0f, nullptr, nullptr)) << "off the map";
}
