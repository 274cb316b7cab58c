/*
 * These tests pin how arena maps answer questions about ground, water, materials and obstacles.
 * Hand-built data shows how a point is read from the grid, while a loaded map is checked against
 * its own heights, so that what stands on the ground agrees with the ground. Team 1 holds the
 * negative z side and team 2 the positive, so multiplying by a side of -1 or 1 lets one set of
 * checks serve both.
 */
#include "Classes/Common/Maps/ArenaMap.h"

#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using NQ::Vector3;

TEST(ArenaMap, TheFlatFieldIsASquareCentredWithEachTeamBeforeItsOwnBase)
{
    const ArenaMap& map = ArenaMaps::Get("no_such_map");
    // The same address twice: an unknown name yields one lasting flat field, not a new map for
    // each call.
    EXPECT_EQ(&map, &ArenaMaps::Get("no_such_map"));
    EXPECT_TRUE(map.Contains(300.f, -300.f));
    EXPECT_FALSE(map.Contains(300.5f, 0.f));
    EXPECT_FLOAT_EQ(map.GetHeight(123.f, -45.f), 0.f);
    EXPECT_EQ(map.GetNormal(10.f, 10.f), Vector3(0.f, 1.f, 0.f));
    EXPECT_FLOAT_EQ(map.GetWaterDepth(0.f, 0.f), 0.f);
    EXPECT_TRUE(map.GetObstacles().empty());
    // Only x and z are clamped, 400 to 300 and -700 to -300; the height of 2 passes through.
    EXPECT_EQ(map.ClampToField({400.f, 2.f, -700.f}), Vector3(300.f, 2.f, -300.f));

    for (const int team : {1, 2})
    {
        const float side = team == 1 ? -1.f : 1.f;
        const ArenaMapData::TeamPlaces& places = map.GetTeam(team);
        ASSERT_EQ(places.spawns.size(), 7u);
        EXPECT_GT(places.base.radius, 0.f);
        EXPECT_GT(places.base.centre.z * side, 0.f);
        for (const ArenaMapData::Spawn& spawn : places.spawns)
        {
            EXPECT_TRUE(map.Contains(spawn.position.x, spawn.position.z));
            // Between the field's centre and the team's base, facing the enemy.
            EXPECT_GT(spawn.position.z * side, 0.f);
            EXPECT_LT(spawn.position.z * side, places.base.centre.z * side);
            // For team 1 the cosine must be positive, so a yaw of 0 looks toward +z, where team 2
            // stands.
            EXPECT_LT(std::cos(spawn.yaw) * side, 0.f);
        }
    }
}

TEST(ArenaMap, GroundIsInterpolatedBetweenSamplesWithWaterMaterialsAndTurnedObstacles)
{
    ArenaMapData data;
    data.minX = -10.f;
    data.minZ = 0.f;
    data.size = 20.f;
    data.samplesPerSide = 3; // samples every 10 m
    // Rows run along x, one for each z: 0, 2, 4 at z 0 and z 10, then 10 throughout at z 20.
    // Materials belong to the four cells between samples. At (0, 15) the height is halfway from 2
    // to 10, so 6, and the cell is the last, material 4. The point (-30, -5) lies outside and is
    // read at the corner (-10, 0).
    data.heights = {0.f, 2.f, 4.f, 0.f, 2.f, 4.f, 10.f, 10.f, 10.f};
    data.materials = {1, 2, 3, 4};
    data.waterLevel = 1.f;
    // The sizes are half extents: 3.5 from the centre along the long side is still inside 4.
    data.obstacles.push_back({{0.f, 5.f, 10.f}, {4.f, 5.f, 1.f}, 1.5707963f});
    const ArenaMap map(data);

    const struct
    {
        float x, z, height, depth;
        uint8_t material;
    } points[] = {
        {-10.f, 0.f, 0.f, 1.f, 1}, {-5.f, 5.f, 1.f, 0.f, 1},   {5.f, 5.f, 3.f, 0.f, 2},
        {0.f, 15.f, 6.f, 0.f, 4},  {10.f, 20.f, 10.f, 0.f, 4}, {-30.f, -5.f, 0.f, 1.f, 1},
    };
    for (const auto& [x, z, height, depth, material] : points)
    {
        EXPECT_FLOAT_EQ(map.GetHeight(x, z), height) << x << " " << z;
        EXPECT_FLOAT_EQ(map.GetWaterDepth(x, z), depth) << x << " " << z;
        EXPECT_EQ(map.GetMaterial(x, z), material) << x << " " << z;
    }

    // The slope rises 0.2 along x in the south: the normal leans toward -x.
    const Vector3 normal = map.GetNormal(-5.f, 2.f);
    EXPECT_NEAR(normal.x, -0.2f / std::sqrt(1.04f), 1e-4f);
    EXPECT_NEAR(normal.z, 0.f, 1e-4f);

    // Turned a quarter, the box is long along z and thin along x.
    EXPECT_NE(map.FindObstacle({0.f, 1.f, 13.5f}), nullptr);
    EXPECT_EQ(map.FindObstacle({3.f, 1.f, 10.f}), nullptr);
    // The point is 0.5 outside the thin side, within the radius of 0.6 given.
    EXPECT_NE(map.FindObstacle({1.5f, 1.f, 10.f}, 0.6f), nullptr);
}

TEST(ArenaMap, AGridThatDoesNotFitItsSizeIsFlat)
{
    ArenaMapData data = ArenaMaps::MakeFlatField("odd");
    // Four samples a side need 16 heights, and only three are given. The whole grid is then
    // dropped, the material 7 with it.
    data.samplesPerSide = 4;
    data.heights = {1.f, 2.f, 3.f};
    data.materials = {7};
    const ArenaMap map(data);
    EXPECT_FLOAT_EQ(map.GetHeight(0.f, 0.f), 0.f);
    EXPECT_EQ(map.GetMaterial(0.f, 0.f), ArenaMap::defaultMaterial);
}

class ShippedArenaMap : public Testing::EngineTest
{
};

TEST_F(ShippedArenaMap, BringsItsGroundWaterSolidsAndPlaces)
{
    // Loading reports an unknown name with an empty optional, where Get falls back to the flat
    // field.
    EXPECT_FALSE(ArenaMaps::LoadShipped("no_such_map"));
    std::optional<ArenaMapData> data = ArenaMaps::LoadShipped("salt_flats");
    ASSERT_TRUE(data);
    const ArenaMap map(std::move(*data));
    EXPECT_EQ(ArenaMaps::Get("salt_flats").GetHeight(-180.f, 170.f), map.GetHeight(-180.f, 170.f)) << "battles use it";
    EXPECT_TRUE(map.Contains(300.f, -300.f));
    EXPECT_FALSE(map.Contains(300.5f, 0.f));
    EXPECT_GT(map.GetHeight(-180.f, 170.f), map.GetHeight(250.f, -10.f) + 10.f) << "the hill in the north-west";
    EXPECT_GT(map.GetWaterDepth(60.f, 0.f), 0.f) << "the hollow east of the centre holds water";
    EXPECT_FALSE(map.GetObstacles().empty());
    // The first house stands at (-40, 40) of the scene: the server's (x, z).
    const ArenaMapData::Obstacle* house = map.FindObstacle({-40.f, map.GetHeight(-40.f, 40.f) + 2.f, 40.f});
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(map.FindObstacle({-40.f, map.GetHeight(-40.f, 40.f) + 30.f, 40.f}), nullptr);
    // Its columns, trees and fragiles, each named by the chunk that it stands in.
    std::set<ArenaMapData::Destructible::Kind> kinds;
    for (const ArenaMapData::Destructible& thing : map.GetData().destructibles)
    {
        kinds.insert(thing.kind);
        // Floor, not truncation, keeps negative places in their own chunk: x -40 gives -1 + 127 =
        // 126, and z 40 gives 127, so the key's upper half is 126 << 8 | 127 = 32383.
        const auto column = static_cast<int>(std::floor(thing.foot.x / 100.f)) + 127;
        const auto row = static_cast<int>(std::floor(thing.foot.z / 100.f)) + 127;
        EXPECT_EQ(thing.key >> 16, std::uint32_t(column << 8 | row)) << thing.key;
        EXPECT_NEAR(thing.foot.y, map.GetHeight(thing.foot.x, thing.foot.z), 0.3f) << thing.key;
        EXPECT_GT(thing.radius, 0.f);
        EXPECT_GT(thing.height, 0.f);
    }
    // This also fails for a map without destructibles, which the loop above would let pass.
    EXPECT_EQ(kinds.size(), 3u);
    for (const int team : {1, 2})
    {
        const float side = team == 1 ? -1.f : 1.f;
        const ArenaMapData::TeamPlaces& places = map.GetTeam(team);
        ASSERT_EQ(places.spawns.size(), 7u);
        EXPECT_GT(places.base.centre.z * side, 0.f);
        for (const ArenaMapData::Spawn& spawn : places.spawns)
        {
            EXPECT_NEAR(spawn.position.y, map.GetHeight(spawn.position.x, spawn.position.z), 0.3f);
            EXPECT_LT(std::cos(spawn.yaw) * side, 0.f) << "facing the enemy";
        }
    }
}
