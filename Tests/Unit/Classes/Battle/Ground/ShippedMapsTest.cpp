#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/CollisionTypes.h"
#include "Classes/Battle/Ground/DominantMap.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/Battle/Ground/WaterManager.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Landscape/Landscape.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/UI/UITest.h"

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
        if (entry.GetKey() != "default")
        {
            paths.push_back("~res:/3d/Maps/" + entry.AsString());
        }
    }
    return paths;
}

void Visit(Entity* entity, const std::function<void(Entity*)>& visit)
{
    visit(entity);
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        Visit(child.Get(), visit);
    }
}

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
        Entity* entity = root->FindByName("Landscape");
        return entity ? dynamic_cast<const Landscape*>(entity->GetRenderObject()) : nullptr;
    }

    RefPtr<Scene> scene = MakeRef<Scene>();
};

TEST_F(ShippedMapsTest, EveryMapKeepsTheRulesOfTheGroundItsBasesAndItsSpawns)
{
    const std::vector<std::string> maps = ShippedMaps();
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
        EXPECT_LT(highest, 60.0f);

        WaterManager water;
        water.BuildWaters(root);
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
        grass = grass || (object != nullptr && object->GetType() == RenderObject::TYPE_VEGETATION);
        if (CollisionTypeOf(entity) == CollisionType::Tree && object != nullptr)
        {
            std::set<std::string> names;
            for (const RenderBatch& batch : object->GetRenderBatches())
            {
                names.insert(batch.material->GetParent()->GetName().c_str());
            }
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
    BulletManager manager(scene.Get(), [&] { return &terrain; });
    manager.BuildObjects();

    std::mt19937 random(18);
    std::uniform_real_distribution<float> across(-300.0f, 298.43f);
    int onGround = 0;
    for (int i = 0; i < 1000; ++i)
    {
        const Vector3 point(across(random), across(random), 0.0f);
        Vector3 placed;
        ASSERT_TRUE(terrain.PlacePoint(point, placed));
        NQ::Vector3 hit;
        BaseObject* user = nullptr;
        ASSERT_TRUE(manager.RayTestNQ2({point.x, 199.0f, point.y}, {point.x, -1.0f, point.y}, hit, nullptr, &user));
        if (user != LandscapeOf(root))
        {
            continue; // a roof or a wall
        }
        ++onGround;
        EXPECT_NEAR(hit.y, placed.z, 0.001f) << point.x << " " << point.y;
    }
    EXPECT_GT(onGround, 950);
    Vector3 placed;
    EXPECT_FALSE(terrain.PlacePoint({298.4375f, 0, 0}, placed));
    EXPECT_TRUE(terrain.PlacePoint({298.43f, 0, 0}, placed));

    // Into the first house, out of it and through it: the camera's obstruction count.
    const AABBox3 house = root->FindByName("house_1.sc2")->GetWTMaximumBoundingBoxSlow();
    const Vector3 centre = house.GetCenter() + Vector3(0.13f, 0.07f, -0.9f);
    const Vector3 outside = centre + Vector3(0, -30.0f, 0.05f);
    const Vector3 beyond = centre + Vector3(0.02f, 30.0f, 0.11f);
    int balance = 0;
    Vector3 hit;
    ASSERT_TRUE(manager.RayTest2(outside, centre, hit, balance));
    EXPECT_EQ(balance, 1);
    ASSERT_TRUE(manager.RayTest2(centre, outside, hit, balance));
    EXPECT_EQ(balance, -1);
    ASSERT_TRUE(manager.RayTest2(outside, beyond, hit, balance));
    EXPECT_EQ(balance, 0);
}
} // namespace
