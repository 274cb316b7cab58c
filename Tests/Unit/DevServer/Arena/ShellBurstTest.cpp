/*
 * Fires the player's gun at chosen points and checks what the client is told of the burst. A
 * listener on the client's avatar keeps the material index of the last burst, and the tests run
 * the battle until one arrives. Aiming comes well before the shot, and the spread is set to zero,
 * so the point aimed at decides what is hit.
 */
#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"

#include <optional>

using namespace Testing;
using DevServer::ArenaVehicle;
using NQ::Vector3;

namespace
{
/// What the client's avatar is told of the shells that burst.
class Bursts final : public TracerExplosionListener
{
public:
    void OnShowTracer(const std::int32_t&, const std::int32_t&, const std::uint8_t&, const Vector3&, const Vector3&,
                      const float&) override
    {
    }
    void OnStopTracer(const std::int32_t&, const Vector3&) override {}
    void OnExplodeProjectile(const std::int32_t&, const std::uint8_t&, const std::uint8_t& materialIndex,
                             const Vector3&, const Vector3&, const std::uint8_t&) override
    {
        material = materialIndex;
    }

    // Empty until a burst is reported, which is how the tests tell that a shell has landed; a
    // later burst replaces it.
    std::optional<std::uint8_t> material;
};

class ShellBurst : public SaltFlatsTest
{
protected:
    void SetUp() override
    {
        SaltFlatsTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        AccountSingleton::Instance()->GetBattleContext()->GetBattle()->GetPlayerAvatar()->AddTracerExplosionListener(
            &bursts);
    }

    void TearDown() override
    {
        // The battle may already be over when the test ends, and then there is no avatar left to
        // unhook from. Otherwise the listener must go, since the avatar holds a pointer to a
        // member of this fixture.
        if (const BattleContext* context = AccountSingleton::Instance()->GetBattleContext())
        {
            context->GetBattle()->GetPlayerAvatar()->RemoveTracerExplosionListener(&bursts);
        }
        ArenaTest::TearDown();
    }

    /// The player's shot, without spread, from where he stands at the point.
    std::optional<std::uint8_t> ShootAt(const Vector3& point)
    {
        ArenaVehicle& own = Battle().Player();
        own.spec->dispersionAngle = 0.f;
        Battle().OnTrackPoint(point);
        Advance(6.f);
        // Cleared after the wait and just before the shot, so that a burst from earlier cannot
        // pass for this one.
        bursts.material.reset();
        Battle().OnShoot();
        // An ASSERT cannot stand in a function that returns a value, so a timeout is noted here
        // and comes back as an empty optional, which the callers check.
        EXPECT_TRUE(RunUntil([&] { return bursts.material.has_value(); }, 3.f)) << "the shell burst nowhere";
        return bursts.material;
    }

    Bursts bursts;
};

TEST_F(ShellBurst, AShellThatMeetsAHouseBurstsOnStoneAndOneInTheFieldOnTheGround)
{
    const auto named = [](std::uint8_t index) { return std::string(VehicleCache::EFFECT_MATERIALS.at(index)); };
    ArenaVehicle& own = Battle().Player();
    // South of the house that stands by the middle of SaltFlats, facing it.
    Battle().Teleport(own, {-40.f, 0.f, 15.f}, 0.f);
    const auto onTheHouse = ShootAt({-40.f, own.position.y + 2.f, 40.f});
    ASSERT_TRUE(onTheHouse.has_value());
    EXPECT_EQ(named(*onTheHouse), "stone");

    Battle().Teleport(own, {0.f, 0.f, -150.f}, 3.14159f);
    // The point lies a metre below the vehicle's own height and 20 metres ahead, so the shell runs
    // into the ground.
    const auto onTheGround = ShootAt({0.f, own.position.y - 1.f, -170.f});
    ASSERT_TRUE(onTheGround.has_value());
    EXPECT_EQ(named(*onTheGround), "ground");
}

TEST_F(ShellBurst, AShellIsInFlightFromItsShotUntilItBursts)
{
    ArenaVehicle& own = Battle().Player();
    own.spec->dispersionAngle = 0.f;
    Battle().Teleport(own, {0.f, 0.f, -150.f}, 3.14159f);
    Battle().OnTrackPoint({0.f, own.position.y - 1.f, -170.f});
    Advance(6.f);
    // The count covers the whole battle, so it must be zero beforehand for the 1 below to mean the
    // player's shell.
    ASSERT_EQ(Battle().ShellsInFlight(), 0) << "every bot stands frozen";

    Battle().OnShoot();
    EXPECT_EQ(Battle().ShellsInFlight(), 1);
    ASSERT_TRUE(RunUntil([&] { return bursts.material.has_value(); }, 3.f)) << "the shell burst nowhere";
    EXPECT_EQ(Battle().ShellsInFlight(), 0);
}
} // namespace
