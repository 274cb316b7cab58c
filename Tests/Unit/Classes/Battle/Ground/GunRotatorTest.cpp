/*
 * Drives a VehicleGunRotator by hand: a test sets an aim point, starts the tick with Update, then
 * moves a fake clock and calls OnTick itself. The rotator reads the battle through a fake host,
 * which also records what comes back: tracked points, stops and the delay asked for before the
 * next tick. Later tests call the limit and trajectory functions directly, or build a scene with
 * ground and search it for the marker's place. Points in NQ::Vector3 have y up, those in Vector3
 * have z up.
 */
#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <cmath>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
/// The battle as the rotator sees it: a vehicle standing at the origin facing +z (server axes), a shell of 500 m/s
/// under 9.81 m/s^2 that reaches 700 m, and a clock that the test moves.
struct FakeHost final : GunRotatorHost
{
    bool HasPlayerVehicle() const override { return hasVehicle; }
    bool IsPlayerVehicleAlive() const override { return true; }
    Matrix GetVehicleWorldMatrix() const override
    {
        Matrix world;
        // No rotation is set, so a yaw relative to the vehicle equals the world yaw, measured from
        // +z towards +x.
        world.setIdentity();
        world.translation(vehiclePlace);
        return world;
    }
    const Shot* GetCurrentShot() const override { return &shot; }
    float GetShotDispersionAngle(float turretYawSpeed) override { return 0.002f + turretYawSpeed * 0.01f; }
    // Keeps each call in order, so the size of the list counts the sends and a repeated point
    // shows up.
    void TrackPointWithGun(const NQ::Vector3& point) override { tracked.push_back(point); }
    void StopTrackingWithGun(float, float) override { ++stops; }
    double GetTime() const override { return now; }
    BulletManager* GetBulletManager() const override { return manager; }
    // Only notes the latest delay and the number of requests; no tick follows until the test calls
    // OnTick.
    void ScheduleTick(float seconds) override
    {
        scheduled = seconds;
        ++ticksScheduled;
    }

    Shot shot = [] {
        Shot made;
        made.speed = 500.0f;
        made.gravity = 9.81f;
        made.maxDistance = 700.0f;
        return made;
    }();
    NQ::Vector3 vehiclePlace{0, 25, 0};
    std::vector<NQ::Vector3> tracked;
    int stops = 0;
    double now = 10.0;
    float scheduled = 0.0f;
    int ticksScheduled = 0;
    bool hasVehicle = true;
    // Null until BuildGround sets it, so tests without ground search for the marker without a
    // collision world.
    BulletManager* manager = nullptr;
};

struct FixedPoint final : AimingPointProvider
{
    void GetAimingPoint(NQ::Vector3& out) override { out = point; }
    NQ::Vector3 point;
};

/// The rotator of a battle's player vehicle, attached to the battle's facade.
class GunRotatorTest : public Testing::OwnVehicleScene
{
protected:
    GunRotatorTest()
    {
        auto owned = std::make_unique<FakeHost>();
        // Taken before the move: the rotator owns the host from the next line on, and this pointer
        // is valid only while the rotator lives.
        host = owned.get();
        rotator = std::make_unique<VehicleGunRotator>(std::move(owned), nullptr);
        rotator->SetGameLogic(facade.get());
        rotator->SetAimingPointProvider(&aim);
        rotator->SetPlayerController(&controller);
        rotator->SetIsRotationEnabled(true);
    }

    static RefPtr<VehicleDescr> Siskin()
    {
        return VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed("ussr:Siskin"));
    }

    /// Moves the timers and the scene on, a frame at a time.
    void Wait(float seconds)
    {
        // The slack keeps rounding in the summed frame times from adding one frame too many.
        for (float waited = 0.0f; waited < seconds - 1e-4f; waited += kFrameSeconds)
        {
            SystemTimer::realFrameDelta = kFrameSeconds;
            scheduler.Update();
            scene->Update(kFrameSeconds);
        }
    }

    /// Puts hills under the scene, and builds its collision world.
    void BuildGround()
    {
        // As in the game, the map's landscape stands in the scene before the level counts as loaded, since the scene
        // keeps the ground that it finds then.
        scene = MakeRef<GameScene>();
        Entity* ground = scene->AddNode(MakeRef<Entity>("Landscape"));
        ground->AddComponent(std::make_unique<RenderComponent>(Testing::MakeHills()));
        scene->OnLevelLoaded();
        scene->InitBullet();
        host->manager = scene->GetBulletManager();
    }

    void Tick(double seconds = 0.1)
    {
        // The clock moves first, so the rotator sees the given time as passed since its last tick.
        host->now += seconds;
        rotator->OnTick();
    }

    TimeScheduler scheduler;
    PlayerController controller;
    FixedPoint aim;
    FakeHost* host = nullptr;
    // Declared last and so destroyed first, while the controller and the aim point that it was
    // given pointers to still exist.
    std::unique_ptr<VehicleGunRotator> rotator;
};

TEST_F(GunRotatorTest, TheServerHearsOfTheAimPointOnlyWhenItMovesAndTheTurretFollows)
{
    aim.point = {100, 25, 100};
    rotator->Update(0, 0, 1.0f, 0.5f);
    ASSERT_TRUE(rotator->IsTickRunning());
    EXPECT_FLOAT_EQ(host->scheduled, 0.1f);

    // Two ticks with an unmoved point must give one send, not two.
    Tick();
    Tick();
    EXPECT_THAT(host->tracked, ElementsAre(NQ::Vector3{100, 25, 100}));
    aim.point = {100, 25, 90};
    Tick(0.01);
    EXPECT_EQ(host->tracked.size(), 2u) << "a new point goes at the next tick, once";
    Tick();
    Tick();
    EXPECT_EQ(host->tracked.size(), 2u);

    // The solution lies at about 0.84 rad to the right; the turret turns at 1 rad/s, at most 0.2 s a step.
    EXPECT_GT(rotator->GetTurretYaw(), 0.3f);
    // The five ticks so far make 0.41 s, so at 1 rad/s the turret has gone about 0.41 rad at most,
    // short of its goal.
    EXPECT_LT(rotator->GetTurretYaw(), 0.85f);
    for (int i = 0; i < 10; ++i)
    {
        Tick();
    }
    // Yaw is atan2(x, z), as 0 looks along +z; ten more ticks allow another 1 rad, enough to
    // settle on 0.838.
    EXPECT_NEAR(rotator->GetTurretYaw(), std::atan2(100.0f, 90.0f), 0.01f);
    EXPECT_NEAR(rotator->GetShownTurretYaw(), rotator->GetTurretYaw(), 0.01f);
    EXPECT_EQ(host->stops, 0);

    aim.point = {kNotSet, kNotSet, kNotSet};
    Tick();
    EXPECT_EQ(host->stops, 1) << "without a point the server stops tracking";
}

TEST_F(GunRotatorTest, WhileAShotIsAwaitedWithoutAnAimPointTheGunKeepsToWhereTheMarkerStood)
{
    aim.point = {100, 25, 100};
    rotator->Update(0, 0, 1.0f, 0.5f);
    for (int i = 0; i < 5; ++i)
    {
        Tick();
    }
    const NQ::Vector3 whenFired = rotator->GetCurrentMarker().position;
    rotator->SetShotAwaited(true);
    aim.point = {kNotSet, kNotSet, kNotSet};
    const std::size_t sent = host->tracked.size();
    // Without an aim point the tick sends the marker's last place instead, and the two ticks after
    // it find that place unchanged.
    Tick();
    ASSERT_EQ(host->tracked.size(), sent + 1);
    EXPECT_EQ(host->tracked.back(), whenFired);
    Tick();
    Tick();
    EXPECT_EQ(host->tracked.size(), sent + 1) << "the held point goes once";
    EXPECT_EQ(host->stops, 0) << "never a stop while the shot is awaited";

    rotator->SetShotAwaited(false);
    Tick();
    EXPECT_EQ(host->stops, 1) << "once the shot is shown, no point means no tracking";
}

TEST_F(GunRotatorTest, TargetingInfoTakesTheServersAnglesOnlyWhenTheTurretTurnsSlowerThanBefore)
{
    rotator->InitGunPitchTurretYaw(0.5f, 0.1f);
    const struct
    {
        float turretSpeed;
        float yaw;
        float pitch;
    } updates[] = {
        {1.0f, 0.5f, 0.1f}, // the first only tells the speeds
        {1.0f, 0.5f, 0.1f}, // the same speed
        {2.0f, 0.5f, 0.1f}, // faster
        {0.5f, 1.0f, 0.2f}, // slower: the server's angles
    };
    // The rows build on each other: each speed is compared with the row before, so 0.5 is slower
    // than 2.0. No tick runs in between, so steering cannot change the angles.
    for (const auto& update : updates)
    {
        rotator->Update(1.0f, 0.2f, update.turretSpeed, 0.5f);
        EXPECT_FLOAT_EQ(rotator->GetTurretYaw(), update.yaw) << update.turretSpeed;
        EXPECT_FLOAT_EQ(rotator->GetGunPitch(), update.pitch) << update.turretSpeed;
    }
}

TEST_F(GunRotatorTest, TheShownTurretTurnsTheShortWayAndCountsAsRotatingOnlyWhenAboveTheSteeredYaw)
{
    const struct
    {
        float from;
        float to;
        float halfWay;
        bool rotating;
    } turns[] = {
        {3.1f, -3.1f, -3.1416f, false}, // through pi, not back round through 0
        {1.0f, 0.0f, 0.5f, true},
        {0.0f, 1.0f, 0.5f, false},
    };
    // Fast enough to reach each target in one tick; the ticks come on time.
    rotator->Update(0, 0, 40.0f, 0.5f);
    // Gives the rotator a last tick time. With the 0.1 s added next, the first tick of the loop
    // can turn 4 rad at 40 rad/s, more than any row needs.
    Tick();
    host->now += 0.1;
    for (const auto& turn : turns)
    {
        rotator->InitGunPitchTurretYaw(turn.from, 0.0f);
        // A point 100 m off at the wanted yaw; sine goes on x because yaw 0 looks along +z.
        aim.point = {100 * std::sin(turn.to), 25, 100 * std::cos(turn.to)};
        rotator->OnTick();
        ASSERT_NEAR(rotator->GetTurretYaw(), turn.to, 0.01f) << turn.from;
        // Half of the 0.1 s between ticks, so the shown yaw stands half way. From 3.1 to -3.1 the
        // short way is 0.083 rad and its middle reads as -3.1416, which is below -3.1 and so does
        // not count as rotating.
        host->now += 0.05;
        EXPECT_NEAR(rotator->GetShownTurretYaw(), turn.halfWay, 0.01f) << turn.from;
        EXPECT_EQ(rotator->IsRotatingNow(), turn.rotating) << turn.from;
        // The other half ends the animation and completes the 0.1 s that the next row's tick turns
        // in.
        host->now += 0.05;
        EXPECT_NEAR(rotator->GetShownTurretYaw(), turn.to, 0.01f) << turn.from;
    }
}

TEST_F(GunRotatorTest, OutsideClientModeTheServersMarkerTurnsTheGunAtOnce)
{
    aim.point = {100, 25, 100};
    rotator->Update(0, 0, 1.0f, 0.5f);
    Tick();
    ASSERT_EQ(host->tracked.size(), 1u);

    rotator->SetClientMode(false);
    Tick();
    Tick();
    EXPECT_EQ(host->tracked.size(), 1u) << "the tick only comes again";
    EXPECT_FLOAT_EQ(host->scheduled, 0.1f);

    // The server's gun points a quarter of pi to the right.
    rotator->SetShotPosition({0, 25, 0}, {353.55f, 0, 353.55f}, 0.003f);
    // 353.55 on both axes is a speed of 500 at 45 degrees, so the yaw is pi / 4.
    EXPECT_NEAR(rotator->GetTurretYaw(), 0.7854f, 0.01f);
    EXPECT_FLOAT_EQ(rotator->GetShownTurretYaw(), rotator->GetTurretYaw()) << "not animated";
    EXPECT_FLOAT_EQ(rotator->GetDispersionAngle(), 0.003f);
    const NQ::Vector3 marker = rotator->GetCurrentMarker().position;
    EXPECT_NEAR(std::atan2(marker.x, marker.z), 0.7854f, 0.01f);
    // The size is the width of the dispersion cone at the marker: at 100 m it is 2 * 100 * 0.003 =
    // 0.6 m.
    EXPECT_NEAR(rotator->GetCurrentMarker().size, 2 * (marker - NQ::Vector3(0, 25, 0)).length() * 0.003f, 1e-3f);

    rotator->SetClientMode(true);
    // This shot points straight ahead, so the yaw would drop to 0 if it were taken.
    rotator->SetShotPosition({0, 25, 0}, {0, 0, 500}, 0.003f);
    EXPECT_NEAR(rotator->GetTurretYaw(), 0.7854f, 0.01f) << "the server's marker is ignored in client mode";
    Tick();
    EXPECT_EQ(host->tracked.size(), 2u) << "back in client mode the point goes again, though it did not move";
}

TEST_F(GunRotatorTest, OnceThePlayerVehicleIsGoneTheTickEndsForGood)
{
    struct Markers final : GunMarkerListener
    {
        void UpdateGunMarker(const Vector3&, float, float) override { ++count; }
        int count = 0;
    } markers;
    rotator->SetGunMarkerListener(&markers);
    aim.point = {100, 25, 100};
    rotator->Update(0, 0, 1.0f, 0.5f);
    Tick();
    // One request came from Update, which started the tick, and one from the tick itself.
    ASSERT_EQ(host->ticksScheduled, 2);
    const int published = markers.count;

    host->hasVehicle = false;
    Tick();
    EXPECT_EQ(host->ticksScheduled, 2) << "no next tick";
    rotator->Update(0, 0, 1.0f, 0.5f);
    EXPECT_EQ(host->ticksScheduled, 2) << "a later targeting info does not start it again";
    EXPECT_EQ(markers.count, published);
}

TEST_F(GunRotatorTest, UntilItIsAttachedToTheBattleTheMarkerStaysWhereItWas)
{
    struct Markers final : GunMarkerListener
    {
        void UpdateGunMarker(const Vector3& position, float size, float) override
        {
            shown.emplace_back(position, size);
        }
        std::vector<std::pair<Vector3, float>> shown;
    } markers;
    rotator->SetGameLogic(nullptr);
    rotator->SetGunMarkerListener(&markers);
    aim.point = {100, 25, 100};
    rotator->Update(0, 0, 1.0f, 0.5f);
    ASSERT_EQ(markers.shown.size(), 1u);
    // Update still publishes once, with the marker's starting values: the origin and a size of 1.
    EXPECT_EQ(markers.shown[0].first, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(markers.shown[0].second, 1.0f);

    rotator->SetGameLogic(facade.get());
    Tick();
    ASSERT_EQ(markers.shown.size(), 2u);
    EXPECT_GT(markers.shown[1].first.Length(), 100.0f) << "the marker follows the shot's arc";
}

TEST_F(GunRotatorTest, LateTicksComeSoonerButNeverSoonerThanAFiftiethOfASecond)
{
    rotator->Update(0, 0, 1.0f, 0.5f);
    Tick();
    const struct
    {
        double after;
        float next;
    } ticks[] = {{0.13, 0.07f}, {0.19, 0.02f}, {0.25, 0.02f}, {0.05, 0.1f}};
    // The rows follow 0.2 s less the time since the last tick, held between 0.02 and 0.1: 0.13
    // gives 0.07, 0.19 would give 0.01 and gets 0.02, 0.05 would give 0.15 and gets 0.1.
    for (const auto& tick : ticks)
    {
        Tick(tick.after);
        EXPECT_NEAR(host->scheduled, tick.next, 1e-4f) << tick.after;
    }
}

TEST_F(GunRotatorTest, TheTurretTurnsWithinItsLimits)
{
    YawLimits casemate;
    casemate.min = -0.3f;
    casemate.max = 0.3f;
    YawLimits wide;
    wide.min = -2.5f;
    wide.max = 2.5f;
    YawLimits narrow;
    narrow.min = -1.0f;
    narrow.max = 1.0f;
    const YawLimits free;
    const struct
    {
        float current;
        float target;
        float step;
        const YawLimits& limits;
        float next;
    } turns[] = {
        {0.2f, 1.5f, 0.5f, casemate, 0.3f},  // stops at its limit
        {0.3f, 1.5f, 0.5f, casemate, 0.3f},  // and stays there
        {2.4f, -2.4f, 0.5f, wide, 1.9f},     // the short way through pi is blocked: the long way
        {3.0f, 0.0f, 0.1f, narrow, 1.0f},    // outside the arc: a snap to the nearer limit
        {3.1f, -3.1f, 0.5f, free, -3.1f},    // a free turret takes the short way through pi
        {0.0f, 1.0f, 0.00001f / 2, free, 0}, // too small a step moves nothing
    };
    // In the wide arc the short way from 2.4 to -2.4 is 1.48 rad through pi, which the limit of
    // 2.5 cuts off, so the step goes back: 2.4 - 0.5 = 1.9. The narrow row jumps from 3.0 to 1.0
    // in spite of its step of 0.1.
    for (const auto& turn : turns)
    {
        EXPECT_NEAR(VehicleGunRotator::GetNextTurretYaw(turn.current, turn.target, turn.step, turn.limits), turn.next,
                    1e-4f)
            << turn.current << " to " << turn.target;
    }
}

TEST_F(GunRotatorTest, AFrontSectorKeepsItsLimitsAndBlendsIntoTheBasicOnes)
{
    PitchLimits limits;
    limits.basicMin = -0.3f;
    limits.basicMax = 0.1f;
    limits.front = {.min = -0.2f, .max = 0.0f, .halfWidth = 0.5f};
    EXPECT_EQ(VehicleGunRotator::CalcPitchLimits(0.3f, limits), std::pair(-0.2f, 0.0f));
    // At 0.2 rad past the sector's edge the limits stand half way: (-0.2 - 0.3) / 2 = -0.25 and (0
    // + 0.1) / 2 = 0.05.
    const auto [low, high] = VehicleGunRotator::CalcPitchLimits(-0.7f, limits);
    EXPECT_NEAR(low, -0.25f, 1e-5f);
    EXPECT_NEAR(high, 0.05f, 1e-5f);
    EXPECT_EQ(VehicleGunRotator::CalcPitchLimits(1.0f, limits), std::pair(-0.3f, 0.1f));
    // The back sector is centred on pi, so yaw 3.0 is 0.14 rad from its middle, inside the half
    // width.
    limits.back = {.min = -0.1f, .max = 0.05f, .halfWidth = 0.2f};
    EXPECT_EQ(VehicleGunRotator::CalcPitchLimits(3.0f, limits), std::pair(-0.1f, 0.05f));
}

TEST_F(GunRotatorTest, TheArcIsCutIntoPiecesWithinTheTolerance)
{
    std::vector<NQ::Vector3> points;
    computeProjectileTrajectory({0, 0, 0}, {0, 100, 0}, {0, -9.81f, 0}, 0.1f, 0.03f, points);
    ASSERT_EQ(points.size(), 1u) << "straight up: one piece";
    // The climb of 10 m less a fall of 0.5 * 9.81 * 0.1^2; the list holds the ends of the pieces,
    // not the start.
    EXPECT_NEAR(points[0].y, 10.0f - 0.04905f, 1e-4f);

    // Over 2 s a single piece would miss the arc by up to 9.81 * 2^2 / 8 = 4.9 m, far beyond the
    // tolerance of 0.03.
    computeProjectileTrajectory({0, 0, 0}, {30, 30, 0}, {0, -9.81f, 0}, 2.0f, 0.03f, points);
    ASSERT_GT(points.size(), 4u);
    EXPECT_NEAR(points.back().x, 60.0f, 1e-3f);
    EXPECT_NEAR(points.back().y, 60.0f - 19.62f, 1e-3f);
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        EXPECT_GT(points[i].x, points[i - 1].x) << "in the order of flight";
    }

    // Without gravity the path is a line. The list is reused, and must hold only this call's
    // points.
    computeProjectileTrajectory({0, 0, 0}, {30, 30, 0}, {0, 0, 0}, 2.0f, 0.03f, points);
    EXPECT_THAT(points, ElementsAre(NQ::Vector3{60, 60, 0}));
}

TEST_F(GunRotatorTest, TheMarkerRestsOnAVehicleOnTheGroundOrBeyondTheEdge)
{
    BuildGround();
    TankModel* enemy = scene->AddPrecachedTankModel(nullptr, 7, Siskin().Get());
    // 100 m ahead of the muzzle, at the height of the ground there.
    enemy->GetVisual()->SetLocalTransform(Matrix4::MakeTranslation({0, 100, 21}));
    Wait(0.1f);

    const float dispersion = 0.002f;
    const auto muzzle = NQ::Vector3(0, 22.5f, 0); // 1.5 m up: through the hull, which stands on its tracks
    // Besides returning the marker, the search writes the kind and model of what it met into the
    // controller. The shell takes 0.2 s for the 100 m and falls about 0.2 m, so it arrives some
    // 1.3 m above the vehicle's origin.
    const VehicleGunRotator::GunMarker& onVehicle = rotator->GetGunMarkerPosition({muzzle, {0, 0, 500}}, dispersion);
    EXPECT_EQ(controller.gunMarkerTargetKind, PlayerController::TARGET_VEHICLE);
    EXPECT_EQ(controller.gunMarkerTargetModel, enemy);
    EXPECT_NEAR(onVehicle.size, 2 * (onVehicle.position - muzzle).length() * dispersion, 1e-5f);

    enemy->OnVehicleDeath(true);
    Wait(0.5f);
    enemy->GetVisual()->SetLocalTransform(Matrix4::MakeTranslation({0, 100, 21}));
    Wait(0.1f);
    rotator->GetGunMarkerPosition({muzzle, {0, 0, 500}}, dispersion);
    EXPECT_EQ(controller.gunMarkerTargetKind, PlayerController::TARGET_OTHER) << "a wreck is scenery";
    EXPECT_EQ(controller.gunMarkerTargetModel, nullptr);

    // Over the map's edge, never beyond the shot's reach.
    const VehicleGunRotator::GunMarker& over = rotator->GetGunMarkerPosition({{0, 60, 200}, {0, 0, 500}}, dispersion);
    // The hills reach 39.5 m at most and the shell starts 60 m up, 100 m from the edge, so it
    // leaves the map without touching ground.
    EXPECT_EQ(controller.gunMarkerTargetKind, PlayerController::TARGET_NONE);
    EXPECT_LE((over.position - NQ::Vector3(0, 60, 200)).length(), 700.0f + 1e-3f);
    EXPECT_NEAR(over.size, 2 * (over.position - NQ::Vector3(0, 60, 200)).length() * dispersion, 1e-4f);
}

TEST_F(GunRotatorTest, AShotFromOutsideTheMapAimedOutwardsEndsAsLeavingIt)
{
    BuildGround();
    // Set to another kind first, so the check below proves that the search itself writes
    // TARGET_NONE.
    controller.gunMarkerTargetKind = PlayerController::TARGET_OTHER;
    const VehicleGunRotator::GunMarker& marker = rotator->GetGunMarkerPosition({{0, 30, 320}, {0, 50, 500}}, 0.002f);
    EXPECT_EQ(controller.gunMarkerTargetKind, PlayerController::TARGET_NONE);
    EXPECT_NEAR((marker.position - NQ::Vector3(0, 30, 320)).length(), 700.0f, 1e-2f);
    EXPECT_NEAR(marker.size, 2 * 700.0f * 0.002f, 1e-4f);
}

TEST_F(GunRotatorTest, WithoutACollisionWorldTheSearchEndsAQuarterKilometreOut)
{
    // No ground is built here, so the search stops after a distance of its own, well short of the
    // shot's 700 m.
    const VehicleGunRotator::GunMarker& marker = rotator->GetGunMarkerPosition({{0, 30, 0}, {0, 0, 500}}, 0.002f);
    const float distance = (marker.position - NQ::Vector3(0, 30, 0)).length();
    EXPECT_GT(distance, 250.0f);
    EXPECT_LT(distance, 310.0f);
    EXPECT_EQ(controller.gunMarkerTargetKind, PlayerController::TARGET_NONE) << "left as it was";
}
} // namespace
