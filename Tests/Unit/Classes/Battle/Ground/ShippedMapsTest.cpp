/*
 * Loads the maps that the game's list names and holds their content to rules that other code and
 * the look of the game depend on: the size of the ground, bases and spawns, triangle counts, the
 * build of houses and the land past the edge. Most tests load a map's root and walk its entities
 * with a visitor, reading batches, custom properties or world-space triangles. One test instead
 * puts a map into the scene, builds its collision world and compares that with the terrain grid.
 */
#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/CollisionTypes.h"
#include "Classes/Battle/Ground/DominantMap.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/Battle/Ground/WaterManager.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Landscape/Landscape.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/UI/UITest.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>

using namespace Pelma;

namespace
{
std::vector<std::string> ShippedMaps()
{
    std::vector<std::string> paths;
    const RefPtr<YamlParser> parser = YamlParser::Create(FilePath("~res:/maps.yaml"));
    for (const YamlNode& entry : *parser->GetRootNode())
    {
        // The entry under "default" is left out; the others hold paths relative to the maps
        // folder.
        if (entry.GetKey() != "default")
        {
            paths.push_back("~res:/3d/Maps/" + entry.AsString());
        }
    }
    return paths;
}

// Calls the visitor on the entity before its children, depth first, so the whole tree under a root
// is covered.
void Visit(Entity* entity, const std::function<void(Entity*)>& visit)
{
    visit(entity);
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        Visit(child.Get(), visit);
    }
}

/// The triangles of a render object in world space, each as its three corners.
std::vector<std::array<Vector3, 3>> TrianglesOf(Entity* entity)
{
    // Needs an entity with a render object, which callers check first. All batches count, whatever
    // their LOD or switch state.
    std::vector<std::array<Vector3, 3>> triangles;
    const Matrix4& world = entity->GetWorldTransform();
    for (const RenderBatch& batch : entity->GetRenderObject()->GetRenderBatches())
    {
        const auto& vertices = batch.polygons->GetVertices();
        const auto& indices = batch.polygons->GetIndices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            triangles.push_back({world.TransformPoint(vertices[indices[i]].position),
                                 world.TransformPoint(vertices[indices[i + 1]].position),
                                 world.TransformPoint(vertices[indices[i + 2]].position)});
        }
    }
    return triangles;
}

/// How far along the ray, of unit direction, it meets the triangle from either side; infinity when it misses.
float RayMeets(const Vector3& from, const Vector3& direction, const std::array<Vector3, 3>& triangle)
{
    // Solves for the meeting point as triangle[0] + u * alongB + v * alongC, which is inside when
    // neither weight is negative and they sum to at most 1. The determinant's sign is not tested,
    // and that makes both sides count.
    const Vector3 alongB = triangle[1] - triangle[0];
    const Vector3 alongC = triangle[2] - triangle[0];
    const Vector3 across = direction.CrossProduct(alongC);
    const float determinant = alongB.DotProduct(across);
    // The ray runs almost parallel to the triangle's plane, and the divisions below would blow up.
    if (std::fabs(determinant) < 1e-9f)
    {
        return std::numeric_limits<float>::infinity();
    }
    const Vector3 offset = from - triangle[0];
    const float u = offset.DotProduct(across) / determinant;
    const Vector3 up = offset.CrossProduct(alongB);
    const float v = direction.DotProduct(up) / determinant;
    const float distance = alongC.DotProduct(up) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && distance > 0 ? distance : std::numeric_limits<float>::infinity();
}

// Gives -1 when there are no properties or no type among them, so callers need no null check of
// their own.
int CollisionTypeOf(const Entity* entity)
{
    const KeyedArchive* properties = entity->GetCustomProperties();
    return properties != nullptr && properties->IsKeyExists(kCollisionTypeKey) ? properties->GetInt32(kCollisionTypeKey)
                                                                               : -1;
}

// Maps carry particle effects, whose sprites need the engine running.
class ShippedMapsTest : public Testing::UITest
{
protected:
    Entity* Load(const std::string& path) { return scene->GetRootNode(FilePath(path)); }

    const Landscape* LandscapeOf(Entity* root)
    {
        // The result is null when the entity is missing or its render object is no landscape.
        Entity* entity = root->FindByName("Landscape");
        return entity ? dynamic_cast<const Landscape*>(entity->GetRenderObject()) : nullptr;
    }

    RefPtr<Scene> scene = MakeRef<Scene>();
};

TEST_F(ShippedMapsTest, EveryMapKeepsTheRulesOfTheGroundItsBasesAndItsSpawns)
{
    const std::vector<std::string> maps = ShippedMaps();
    // Also keeps the loop from passing on an empty list; a map added to maps.yaml changes this
    // number.
    ASSERT_EQ(maps.size(), 4u);
    for (const std::string& path : maps)
    {
        SCOPED_TRACE(path);
        Entity* root = Load(path);
        ASSERT_NE(root, nullptr);
        const Landscape* landscape = LandscapeOf(root);
        ASSERT_NE(landscape, nullptr);
        EXPECT_EQ(landscape->GetHeightMapSize(), 385);
        EXPECT_EQ(landscape->GetLandscapeBox(), AABBox3({-300, -300, 0}, {300, 300, 200}));
        float highest = 0.0f;
        for (int y = 0; y < 385; ++y)
        {
            for (int x = 0; x < 385; ++x)
            {
                highest = std::max(highest, landscape->GetSampleHeight(x, y));
            }
        }
        // The last test builds its eye height on this limit, so the two have to change together.
        EXPECT_LT(highest, 60.0f);
        for (const RenderBatch& batch : landscape->GetRenderBatches())
        {
            const NMaterial::Surface& ground = batch.material->GetSurface();
            EXPECT_TRUE(ground.albedo && ground.detail && ground.detailScale > 1.0f) << "painted, with grain up close";
        }

        WaterManager water;
        water.BuildWaters(root);
        // Heights are compared exactly, so two lakes have to share the same float; a map without
        // water passes with an empty set.
        std::set<float> levels;
        for (const WaterManager::Water& lake : water.GetWaters())
        {
            levels.insert(lake.Surface());
        }
        EXPECT_LE(levels.size(), 1u) << "all water at one height";

        int bases = 0;
        std::set<int> teams;
        Visit(root, [&](Entity* entity) {
            const KeyedArchive* properties = entity->GetCustomProperties();
            if (properties == nullptr || entity->GetComponent<UserComponent>() == nullptr)
            {
                return;
            }
            bases += properties->GetString("type") == "controlpoint";
            if (properties->GetString("type") == "spawnpoint")
            {
                // A spawn point without a team goes in as -1 and fails the comparison with {1, 2}
                // below.
                teams.insert(properties->GetInt32("team", -1));
            }
        });
        EXPECT_GE(bases, 1);
        EXPECT_EQ(teams, (std::set<int>{1, 2}));
    }
}

TEST_F(ShippedMapsTest, SaltFlatsHasEveryKindOfObject)
{
    const std::string path = "~res:/3d/Maps/SaltFlats/SaltFlats.sc2";
    Entity* root = Load(path);
    ASSERT_NE(root, nullptr);
    std::set<int> types;
    bool grass = false;
    bool leafAndTrunk = false;
    bool switched = false;
    Visit(root, [&](Entity* entity) {
        types.insert(CollisionTypeOf(entity));
        const RenderObject* object = entity->GetRenderObject();
        // The flags only go from false to true, so one fitting entity anywhere in the tree is
        // enough.
        grass = grass || (object != nullptr && object->GetType() == RenderObject::TYPE_VEGETATION);
        if (CollisionTypeOf(entity) == CollisionType::Tree && object != nullptr)
        {
            std::set<std::string> names;
            for (const RenderBatch& batch : object->GetRenderBatches())
            {
                names.insert(batch.material->GetParent()->GetName().c_str());
            }
            // Both names have to come from one tree, not from two; they belong to the parents of
            // the batches' materials.
            leafAndTrunk = leafAndTrunk || (names.contains("pine_leaf") && names.contains("pine_trunk"));
        }
        switched = switched || (entity->GetComponent<SwitchComponent>() != nullptr && object != nullptr &&
                                object->GetMaxLodIndexForSwitchIndex(1) == -1 &&
                                std::ranges::any_of(object->GetRenderBatches(),
                                                    [](const RenderBatch& batch) { return batch.switchIndex == 1; }));
    });
    for (const int type : {1, 2, 3, 6, 7, 8, 9})
    {
        EXPECT_TRUE(types.contains(type)) << type;
    }
    EXPECT_TRUE(grass);
    EXPECT_TRUE(leafAndTrunk);
    EXPECT_TRUE(switched) << "a fragile shows its wreck in its second state";

    const Terrain terrain(LandscapeOf(root));
    // The terrain's box gives the grid's cells their place and size in metres.
    const DominantMap ground(FilePath(path), terrain.GetBBox());
    EXPECT_EQ(ground.GetValue(0, 0), MaterialIndex::Sand) << "the middle of the flats is painted with sand";
    EXPECT_EQ(ground.GetValue(250, 250), MaterialIndex::Ground);
}

TEST_F(ShippedMapsTest, OnSaltFlatsTheGridAndTheCollisionGroundAgreeToTheMillimetre)
{
    Entity* root = Load("~res:/3d/Maps/SaltFlats/SaltFlats.sc2");
    ASSERT_NE(root, nullptr);
    scene->AddNode(RefPtr<Entity>(root));
    const Terrain terrain(LandscapeOf(root));
    // The lambda refers to the local terrain, so that has to outlive the manager, as its earlier
    // declaration ensures.
    BulletManager manager(scene.Get(), [&] { return &terrain; });
    manager.BuildObjects();

    // A fixed seed, so each run draws the same points.
    std::mt19937 random(18);
    // A cell is 600 / 384 = 1.5625 m. PlacePoint refuses the last one, from 300 - 1.5625 =
    // 298.4375 on, so the draw stops just short of it.
    std::uniform_real_distribution<float> across(-300.0f, 298.43f);
    int onGround = 0;
    for (int i = 0; i < 1000; ++i)
    {
        const Vector3 point(across(random), across(random), 0.0f);
        Vector3 placed;
        ASSERT_TRUE(terrain.PlacePoint(point, placed));
        NQ::Vector3 hit;
        BaseObject* user = nullptr;
        // Straight down from 199 m to -1 m. This call has height in second place, so the scene's y
        // goes third, and the hit's y is what compares with the terrain's z.
        ASSERT_TRUE(manager.RayTestNQ2({point.x, 199.0f, point.y}, {point.x, -1.0f, point.y}, hit, nullptr, &user));
        if (user != LandscapeOf(root))
        {
            continue; // a roof or a wall
        }
        ++onGround;
        EXPECT_NEAR(hit.y, placed.z, 0.001f) << point.x << " " << point.y;
    }
    // Skipped points check nothing, so more than 950 of the 1000 have to reach the ground itself.
    EXPECT_GT(onGround, 950);
    Vector3 placed;
    EXPECT_FALSE(terrain.PlacePoint({298.4375f, 0, 0}, placed));
    EXPECT_TRUE(terrain.PlacePoint({298.43f, 0, 0}, placed));

    // Into the first house, out of it and through it: the camera's obstruction count.
    const AABBox3 house = root->FindByName("house_1.sc2")->GetWTMaximumBoundingBoxSlow();
    const Vector3 centre = house.GetCenter() + Vector3(0.13f, 0.07f, -0.9f);
    // The two ends lie 30 m to either side of the centre along y, so the rays run nearly level.
    const Vector3 outside = centre + Vector3(0, -30.0f, 0.05f);
    const Vector3 beyond = centre + Vector3(0.02f, 30.0f, 0.11f);
    int balance = 0;
    Vector3 hit;
    // The balance adds 1 for a wall met from outside and takes 1 for a wall met from inside: going
    // in gives 1, coming out -1, passing through 1 - 1 = 0.
    ASSERT_TRUE(manager.RayTest2(outside, centre, hit, balance));
    EXPECT_EQ(balance, 1);
    ASSERT_TRUE(manager.RayTest2(centre, outside, hit, balance));
    EXPECT_EQ(balance, -1);
    ASSERT_TRUE(manager.RayTest2(outside, beyond, hit, balance));
    EXPECT_EQ(balance, 0);
}
} // namespace

namespace
{
TEST_F(ShippedMapsTest, EveryMapStaysWithinTheTrianglesOfAFrameWithAVehicleInIt)
{
    // A frame of a map may cost 100,000 triangles, of which a vehicle takes up to 5,000; the landscape is drawn whole.
    constexpr std::size_t kObjects = 20000;
    // The 100,000 less the vehicle's 5,000. The count below takes every LOD and switch state
    // together, so it is never lower than what one state shows.
    constexpr std::size_t kFrameLessAVehicle = 95000;
    for (const std::string& path : ShippedMaps())
    {
        SCOPED_TRACE(path);
        Entity* root = Load(path);
        ASSERT_NE(root, nullptr);
        std::size_t ground = 0;
        std::size_t objects = 0;
        Visit(root, [&](Entity* entity) {
            if (entity->GetRenderObject() != nullptr)
            {
                (std::string(entity->GetName().c_str()) == "Landscape" ? ground : objects) +=
                    TrianglesOf(entity).size();
            }
        });
        // Guards the split by name: were the landscape called otherwise, its triangles would count
        // as objects and this would be 0.
        EXPECT_GT(ground, 0u);
        EXPECT_LE(objects, kObjects);
        EXPECT_LE(ground + objects, kFrameLessAVehicle);
    }
}

TEST_F(ShippedMapsTest, EveryBuildingHasWallsOfWholeBaysWithOneDoorUnderARoof)
{
    int buildings = 0;
    for (const std::string& path : ShippedMaps())
    {
        Entity* root = Load(path);
        ASSERT_NE(root, nullptr);
        Visit(root, [&](Entity* entity) {
            const std::string entityName = entity->GetName().c_str();
            if (!entityName.starts_with("house_") || entity->GetRenderObject() == nullptr)
            {
                return;
            }
            SCOPED_TRACE(path + " " + entityName);
            ++buildings;
            // Both start below any real height: without a roof batch roofTop stays at -1e9 and the
            // comparison with wallTop fails.
            float wallTop = -1e9f;
            float roofTop = -1e9f;
            int doorTriangles = 0;
            int windowTriangles = 0;
            for (const RenderBatch& batch : entity->GetRenderObject()->GetRenderBatches())
            {
                const std::string name = batch.material->GetParent()->GetName().c_str();
                const bool facade = name.find("facade") != std::string::npos;
                const bool roof = name.find("roof") != std::string::npos;
                if (!facade && !roof)
                {
                    continue;
                }
                EXPECT_NE(batch.material->GetSurface().albedo, nullptr) << name << " is painted";
                const auto& vertices = batch.polygons->GetVertices();
                const auto& indices = batch.polygons->GetIndices();
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                {
                    // Local coordinates are enough, as heights are compared only within one
                    // building.
                    const std::array corners = {vertices[indices[i]], vertices[indices[i + 1]],
                                                vertices[indices[i + 2]]};
                    float lowU = 1e9f, highU = -1e9f, lowV = 1e9f, highV = -1e9f;
                    for (const auto& corner : corners)
                    {
                        (roof ? roofTop : wallTop) = std::max(roof ? roofTop : wallTop, corner.position.z);
                        lowU = std::min(lowU, corner.texCoord.x);
                        highU = std::max(highU, corner.texCoord.x);
                        lowV = std::min(lowV, corner.texCoord.y);
                        highV = std::max(highV, corner.texCoord.y);
                    }
                    // A wall's face shows one whole bay of the facade: the window's half of it or the door's.
                    if (facade && std::fabs(corners[0].normal.z) < 0.01f && highV - lowV > 0.5f)
                    {
                        // Each half of a bay spans 0.5 in u, so a face that starts at 0 is the
                        // window's and one that starts at 0.5 is the door's; 0.25 divides them.
                        // Faces that are not upright, or cover no more than half the texture's
                        // height, were left out above.
                        EXPECT_NEAR(highU - lowU, 0.5f, 1e-4f);
                        EXPECT_NEAR(highV - lowV, 1.0f, 1e-4f);
                        (lowU > 0.25f ? doorTriangles : windowTriangles) += 1;
                    }
                }
            }
            EXPECT_GT(roofTop, wallTop) << "the roof tops the walls";
            // Two triangles make one rectangular face, so 2 stand for one door and 8 for four
            // windows.
            EXPECT_EQ(doorTriangles, 2) << "one door";
            EXPECT_GE(windowTriangles, 8) << "a window in each wall";
        });
    }
    // Counted over all maps, so the test cannot pass merely because no entity has a matching name.
    EXPECT_GE(buildings, 4);
}

TEST_F(ShippedMapsTest, PostsStandAlongEachSideOfTheTrainingsFieldJustBeyondWhereItsEdgeStopsAVehicle)
{
    Entity* root = Load("~res:/3d/Maps/ProvingGround/ProvingGround.sc2");
    ASSERT_NE(root, nullptr);
    Entity* posts = root->FindByName("field_edge");
    ASSERT_TRUE(posts != nullptr && posts->GetRenderObject() != nullptr);
    // The field stops a vehicle's middle 3 m short of 300 m; the posts stand past its nose and no more than 10 m apart.
    std::array<std::set<long>, 4> along; // metres along the west, east, south and north sides
    for (const auto& triangle : TrianglesOf(posts))
    {
        for (const Vector3& corner : triangle)
        {
            // A vertex beyond on both axes belongs to a post at the field's corner and counts for
            // both sides.
            const bool beyondX = std::fabs(corner.x) > 300.0f && std::fabs(corner.x) < 302.0f;
            const bool beyondY = std::fabs(corner.y) > 300.0f && std::fabs(corner.y) < 302.0f;
            ASSERT_TRUE(beyondX || beyondY) << corner.x << " " << corner.y;
            if (beyondX)
            {
                // Slots of 10 m: -300 to 300 gives -30 to 30, which is 61 numbers, and a vertex at
                // 301.9 still rounds to 30. A missing post leaves its slot out and lowers the
                // count.
                along[corner.x < 0.0f ? 0 : 1].insert(std::lround(corner.y / 10.0f));
            }
            if (beyondY)
            {
                along[corner.y < 0.0f ? 2 : 3].insert(std::lround(corner.x / 10.0f));
            }
        }
    }
    for (const std::set<long>& side : along)
    {
        EXPECT_EQ(side.size(), 61u) << "a post every 10 m from one corner to the other";
    }
}

TEST_F(ShippedMapsTest, PastTheEdgeTheLandGoesOnWithoutASeamUpToHillsAboveEveryCamera)
{
    constexpr float kHighestEye = 100.0f; // the highest ground, 60 m, and as high as a camera rises above it
    constexpr float kFarPlane = 1100.0f;
    constexpr int kDirections = 72;
    for (const std::string& path : ShippedMaps())
    {
        SCOPED_TRACE(path);
        Entity* root = Load(path);
        ASSERT_NE(root, nullptr);
        Entity* beyond = root->FindByName("land_beyond");
        ASSERT_TRUE(beyond != nullptr && beyond->GetRenderObject() != nullptr);
        const auto triangles = TrianglesOf(beyond);

        // Every drawn vertex of the landscape's edge is a vertex of the land beyond, at the same height.
        const Landscape* landscape = LandscapeOf(root);
        std::map<std::pair<long, long>, float> corners;
        for (const auto& triangle : triangles)
        {
            for (const Vector3& corner : triangle)
            {
                // Keys in whole millimetres absorb small float differences in x and y, so corners
                // shared by several triangles fall on one entry, which keeps the last height
                // written.
                corners[{std::lround(corner.x * 1000), std::lround(corner.y * 1000)}] = corner.z;
            }
        }
        const int last = landscape->GetHeightMapSize() - 1;
        const AABBox3& box = landscape->GetLandscapeBox();
        const float cell = (box.max.x - box.min.x) / last;
        int matched = 0;
        for (int i = 0; i <= last; i += Landscape::kDrawStep)
        {
            // Walks the four edges at once. The map's corners come up twice, and the total
            // expected after the loop counts them twice as well.
            for (const auto& [x, y] : {std::pair{i, 0}, {i, last}, {0, i}, {last, i}})
            {
                // Turns sample indices into metres: with 384 cells over 600 m, sample 128 lies at
                // -300 + 128 * 1.5625 = -100.
                const auto found = corners.find(
                    {std::lround((box.min.x + x * cell) * 1000), std::lround((box.min.y + y * cell) * 1000)});
                ASSERT_NE(found, corners.end()) << x << " " << y;
                EXPECT_NEAR(found->second, landscape->GetSampleHeight(x, y), 1e-3f) << x << " " << y;
                ++matched;
            }
        }
        EXPECT_EQ(matched, 4 * (last / Landscape::kDrawStep + 1));

        // Level rays from the highest eye, anywhere over the map, meet the land within sight: all below the
        // horizon is ground.
        for (const float x : {-290.0f, 0.0f, 290.0f})
        {
            // Nine eyes with 72 directions, 5 degrees apart, make 648 rays a map, each tried
            // against every triangle.
            for (const float y : {-290.0f, 0.0f, 290.0f})
            {
                for (int turn = 0; turn < kDirections; ++turn)
                {
                    const float angle = 2.0f * kPi * turn / kDirections;
                    // Level and of unit length, so the distance comes out in metres and land lower
                    // than the eye cannot be met.
                    const Vector3 direction(std::cos(angle), std::sin(angle), 0.0f);
                    float nearest = std::numeric_limits<float>::infinity();
                    for (const auto& triangle : triangles)
                    {
                        nearest = std::min(nearest, RayMeets({x, y, kHighestEye}, direction, triangle));
                    }
                    // A ray that meets nothing stays at infinity and fails here as well.
                    EXPECT_LT(nearest, kFarPlane) << "from " << x << " " << y << " at " << angle;
                }
            }
        }
    }
}
} // namespace
