/*
 * Tests rays and ground placement against one small world: hills, a closed box on them and, in one
 * test, a vehicle. The constructor puts both nodes into the scene before BuildObjects() gives them
 * collision, and the manager asks for the terrain through a callback. Some queries take engine
 * vectors with the height in z, others NQ vectors with the height in y. The last tests change the
 * scene after the build, or ask through a tester that runs on its own thread.
 */
#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Ground/RayTester.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/Scene/Components/BulletComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/PumpUntil.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"

#include <cmath>
#include <random>

using namespace Pelma;

namespace
{
/// Hills, and a closed building from (10.3, 10, 15) to (20.3, 20, 45) on them.
class CollisionWorldTest : public Testing::EngineTest
{
protected:
    CollisionWorldTest()
    {
        Entity* ground = scene->AddNode(MakeRef<Entity>("Landscape"));
        ground->AddComponent(std::make_unique<RenderComponent>(landscape));
        building = scene->AddNode(Testing::MakeBox({{10.3f, 10, 15}, {20.3f, 20, 45}}, CollisionType::Solid));
        manager.BuildObjects();
    }

    RefPtr<Scene> scene = MakeRef<Scene>();
    RefPtr<Landscape> landscape = Testing::MakeHills();
    Terrain terrain{landscape.Get()};
    // Declared after the scene and the terrain it uses, so it is also destroyed before them.
    BulletManager manager{scene.Get(), [this] { return &terrain; }};
    Entity* building = nullptr;
    RefPtr<Entity> vehicle = Testing::MakeVehicleTree();
};

TEST_F(CollisionWorldTest, TheGridAndADownwardRayAgreeOnTheGroundEverywhere)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-299.9f, 298.4f);
    for (int i = 0; i < 1000; ++i)
    {
        const Vector3 point(across(random), across(random), 0.0f);
        // Over the building the ray would stop at the roof, 45 high, and not at the ground; 30 is
        // a height inside the box.
        if (building->GetWTMaximumBoundingBoxSlow().IsInside({point.x, point.y, 30.0f}))
        {
            continue;
        }
        Vector3 placed;
        ASSERT_TRUE(terrain.PlacePoint(point, placed)) << point.x << " " << point.y;
        NQ::Vector3 hit;
        BaseObject* user = nullptr;
        // The height goes second here, so the ray falls from 150 to -1 and hit.y is compared with
        // placed.z.
        ASSERT_TRUE(manager.RayTestNQ2({point.x, 150.0f, point.y}, {point.x, -1.0f, point.y}, hit, nullptr, &user));
        EXPECT_NEAR(hit.y, placed.z, 0.001f) << point.x << " " << point.y;
        EXPECT_EQ(user, landscape.Get());
    }
}

TEST_F(CollisionWorldTest, TheGridEndsOneCellShortOfItsFarEdge)
{
    Vector3 placed(1, 2, 3);
    // A cell is 1.5625 wide, so 300 - 1.5625 = 298.4375 is the first x refused, while the near
    // edge at -300 still counts.
    EXPECT_FALSE(terrain.PlacePoint({298.4375f, 0, 0}, placed));
    EXPECT_FALSE(terrain.PlacePoint({0, -300.01f, 0}, placed));
    EXPECT_EQ(placed, Vector3(1, 2, 3));
    EXPECT_TRUE(terrain.PlacePoint({298.43f, 0, 0}, placed));
    EXPECT_TRUE(terrain.PlacePoint({-300.0f, -300.0f, 0}, placed));
    // The grid follows the landscape to the millimetre.
    Vector3 exact;
    // Whole multiples of the cell width fall on grid nodes, where no interpolation blurs the
    // comparison.
    ASSERT_TRUE(terrain.PlaceLandscapePoint({1.5625f * 17, 1.5625f * -40, 0}, exact));
    ASSERT_TRUE(terrain.PlacePoint({1.5625f * 17, 1.5625f * -40, 0}, placed));
    EXPECT_NEAR(placed.z, exact.z, 0.0006f);
}

TEST_F(CollisionWorldTest, TheBalanceCountsTheFacesEnteredAndLeftWithOrWithoutAVehicle)
{
    // Off the faces' diagonals, where both triangles of a face would count.
    const Vector3 outside(0, 14, 31);
    // At y = 14 the diagonals of a wall spanning y 10 to 20 and z 15 to 45 pass the heights 27 and
    // 33, so 31 meets just one triangle.
    const Vector3 inside(15, 14, 31);
    const Vector3 beyond(30, 14, 31);
    const struct
    {
        Vector3 from;
        Vector3 to;
        // Faces entered minus faces left: from outside to beyond the ray enters at x = 10.3 and
        // leaves at 20.3, which makes 1 - 1 = 0.
        int balance;
        float firstHitX;
    } rays[] = {{outside, inside, 1, 10.3f},
                {inside, outside, -1, 10.3f},
                {outside, beyond, 0, 10.3f},
                {inside, beyond, -1, 20.3f}};
    for (const bool withVehicle : {false, true})
    {
        if (withVehicle)
        {
            BulletTankModel* model = manager.CreateTank(nullptr, vehicle.Get(), true);
            model->OnEnterWorld();
            const Matrix4 place = Matrix4::MakeTranslation({5, 14, 30});
            model->UpdatePosition(&place, &place, nullptr);
            manager.Update(0.0f);
            Vector3 hit;
            BaseObject* user = nullptr;
            // RayTest1 stops at the vehicle, while the RayTest2 checks below must still give the
            // wall's balance and first hit.
            ASSERT_TRUE(manager.RayTest1(outside, {1, 0, 0}, hit, &user));
            ASSERT_EQ(user, vehicle.Get()) << "the vehicle stands in the way";
        }
        for (const auto& ray : rays)
        {
            Vector3 hit;
            int balance = 99;
            EXPECT_TRUE(manager.RayTest2(ray.from, ray.to, hit, balance));
            EXPECT_EQ(balance, ray.balance) << ray.from.x << " to " << ray.to.x;
            EXPECT_NEAR(hit.x, ray.firstHitX, 0.001f);
        }
    }
    Vector3 untouched(5, 5, 5);
    int balance = 7;
    // A ray of no length hits nothing: it leaves the point alone but still sets the balance to 0.
    EXPECT_FALSE(manager.RayTest2(outside, outside, untouched, balance));
    EXPECT_EQ(untouched, Vector3(5, 5, 5));
    EXPECT_EQ(balance, 0);
}

TEST_F(CollisionWorldTest, MarchesEndAtTheLandscapeBox)
{
    Vector3 out;
    BaseObject* user = nullptr;
    // Nothing is hit, yet the call returns true with the point where the march left the box; y
    // passes 300 first, when x is only about 225.
    EXPECT_TRUE(manager.RayTest1({0, 0, 150}, {0.6f, 0.8f, 0}, out, &user));
    EXPECT_GT(out.y, 300.0f);
    EXPECT_EQ(user, nullptr);
    EXPECT_TRUE(manager.RayTest1({0, 15, 30}, {1, 0, 0}, out, &user));
    EXPECT_NEAR(out.x, 10.3f, 0.001f);
    EXPECT_EQ(user, building);

    // A start outside the box tests nothing and tells that the ray crosses its boundary.
    NQ::Vector3 hit;
    bool crosses = false;
    EXPECT_FALSE(manager.RayTestNQ({0, 30, -400}, {15, 30, 15}, hit, &crosses, &user));
    EXPECT_TRUE(crosses);
    crosses = true;
    EXPECT_TRUE(manager.RayTestNQ({0, 30, 15}, {15, 30, 15}, hit, &crosses, &user));
    EXPECT_NEAR(hit.x, 10.3f, 0.001f);
    EXPECT_TRUE(crosses) << "a hit leaves it as the caller set it";
}

TEST_F(CollisionWorldTest, ASwitchedStateLosesItsCollisionAndASecondBuildChangesNothing)
{
    manager.BuildObjects();
    EXPECT_NE(building->GetComponent<BulletComponent>(), nullptr);
    building->AddComponent(std::make_unique<SwitchComponent>())->GetEntity();
    building->GetComponent<SwitchComponent>()->SetSwitchIndex(1);
    // Called after the index has changed, this drops the building's collision, and the ray below
    // then passes where the wall stood.
    manager.ActionSwitch(building);
    EXPECT_EQ(building->GetComponent<BulletComponent>(), nullptr);

    Vector3 hit;
    int balance = 0;
    EXPECT_FALSE(manager.RayTest2({0, 15, 30}, {15, 15, 30}, hit, balance));
}

TEST_F(CollisionWorldTest, TheRayTesterAnswersTheLatestRequestOnItsOwnThreadUntilItIsStopped)
{
    auto* tester = new RayTester(&manager);
    // Asked twice: the later request counts from then on. A busy machine may let a test begin before it, and answer
    // the earlier one first. The start offset skips the near plane.
    tester->Setup({0, 14, 31}, {0, 1, 0}, 2.0f);
    tester->Setup({0, 14, 31}, {1, 0, 0}, 2.0f);
    RayTester::Result result;
    // Each read clears the result, so the check is made on the copy just taken. An answer to the
    // earlier request, along y from x = 0, can't have an x of 10.3 and is passed over.
    const auto wall = [&] {
        return (result = tester->GetResultAndClear()).valid != 0 && std::fabs(result.point.x - 10.3f) < 0.001f;
    };
    ASSERT_TRUE(Testing::PumpUntil(wall)) << "the building's wall";
    EXPECT_EQ(result.model, nullptr) << "scenery is no vehicle";
    ASSERT_TRUE(Testing::PumpUntil([&] { return (result = tester->GetResultAndClear()).valid != 0; }));
    EXPECT_NEAR(result.point.x, 10.3f, 0.001f) << "the next test asks the latest request again";
    {
        // The tester tests again every tenth of a second: while the world is held, none can end, so a read that
        // takes whatever a test already under way left is followed by one that finds nothing.
        const Pelma::LockGuard world(manager.GetWorldMutex());
        Pelma::Thread::Sleep(20);
        tester->GetResultAndClear();
        EXPECT_EQ(tester->GetResultAndClear().valid, 0) << "a second read without a test in between";
    }

    // Into the open: the first point of the march outside the map.
    tester->Setup({0, -20, 150}, {0, -1, 0}, 2.0f);
    // Answers for the wall have y = 14, so waiting for y below -300 skips those still left from
    // the former request.
    ASSERT_TRUE(
        Testing::PumpUntil([&] { return (result = tester->GetResultAndClear()).valid != 0 && result.point.y < -300; }));
    EXPECT_LT(result.point.y, -300.0f);
    tester->Stop(); // waits for the thread, which releases the tester
}

TEST_F(CollisionWorldTest, NothingBelowAnAnimationIsSolid)
{
    auto animated = MakeRef<Entity>("mill");
    animated->AddComponent(std::make_unique<AnimationComponent>());
    Entity* wall = animated->AddNode(Testing::MakeBox({{-20, -20, 15}, {-10, -10, 45}}, CollisionType::Solid));
    scene->AddNode(animated);
    // The walk over the whole scene meets a Solid wall, but its parent's animation keeps it from
    // getting collision.
    manager.ActionSwitch(scene.Get());
    EXPECT_EQ(wall->GetComponent<BulletComponent>(), nullptr);
    EXPECT_NE(building->GetComponent<BulletComponent>(), nullptr);
}
} // namespace
