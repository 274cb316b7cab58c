/*
 * Checks small helpers used around a battle: ban texts, map variants of effects, crew lookup,
 * vehicle order, marker colours, squad numbers, camera sectors and a spring animator. Most are
 * plain functions called with worked inputs, and tests that need vehicle data or resource files
 * use the items fixture. SquadIndexer and the spring keep state, so there the order of calls
 * matters: squads are all reported before the index is finalized, and a spring gets its period
 * before its target.
 */
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Utils/Gameplay/ContinuousSpringAnimator.h"
#include "Classes/Utils/Gameplay/GameCameraUtils.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Gameplay/SquadIndexer.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Entity.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Support/ScopedTimeZone.h"

#include <cmath>

using namespace Pelma;
using namespace testing;

using GameplayUtilsTest = Testing::ItemsTest;

TEST_F(GameplayUtilsTest, ABanNamesItsEndUnlessItHasNone)
{
    // The end of a ban is shown in local time, so the zone is fixed to keep the expected texts the
    // same on every machine.
    const Testing::ScopedTimeZone zone("UTC");
    // The end time has two special values: 0 is a ban without end and 1 a session closed by the
    // server. The "%s" in the reason must come through unchanged, so the reason can't serve as a
    // format string.
    EXPECT_EQ(GameplayUtils::FormatBanMessage("100%s rude", 0), L"You are blocked for good. Reason: 100%s rude");
    EXPECT_EQ(GameplayUtils::FormatBanMessage("Repairs", 1), L"The server has ended your session. Reason: Repairs");
    // 1700000000 is 22:13:20 UTC; the seconds are dropped. A reason that is a text key is replaced
    // by its text.
    EXPECT_EQ(GameplayUtils::FormatBanMessage("intro/log_in", 1700000000),
              L"You are blocked until 14 Nov 2023 22:13. Reason: Log in");
    EXPECT_EQ(GameplayUtils::FormatBanMessage("", 644198400), L"You are blocked until 01 Jun 1990 00:00. Reason: ");
}

TEST_F(GameplayUtilsTest, AnEffectIsReplacedByItsMapsVariant)
{
    const GraphicsDetect graphics;
    WriteResource("3d/FX/dunes/dust.yaml", "");
    EXPECT_EQ(GameplayUtils::FindCustomEffect("~res:/3d/FX/dust.yaml", "dunes"), "~res:/3d/FX/dunes/dust.yaml");
    // The variant is used only if its file exists. No "port" file was written, so the general
    // effect comes back.
    EXPECT_EQ(GameplayUtils::FindCustomEffect("~res:/3d/FX/dust.yaml", "port"), "~res:/3d/FX/dust.yaml");
    EXPECT_EQ(GameplayUtils::FindCustomEffect("~res:/FX/dust.yaml", "dunes"), "~res:/FX/dust.yaml");
}

TEST_F(GameplayUtilsTest, CrewMembersAreFoundByTheirExtras)
{
    const RefPtr<VehicleDescr> vehicle = VehicleDescr::CreateStock(VehicleNamed("ussr:Siskin"));
    EXPECT_EQ(GameplayUtils::GetTankmentNumberByExtra(vehicle.Get(), EXTRA_COMMANDER), 0);
    EXPECT_GT(GameplayUtils::GetTankmentNumberByExtra(vehicle.Get(), EXTRA_DRIVER), 0);
    // A role that nobody in the crew fills gives -1, so 0 is a real result: the first crew member.
    EXPECT_EQ(GameplayUtils::GetTankmentNumberByExtra(vehicle.Get(), EXTRA_LOADER_2), -1);
}

TEST_F(GameplayUtilsTest, VehiclesComeAliveFirstThenHeaviestThenByShortNameThenByPlayer)
{
    const auto vehicle = [](const char* type, const char* player, bool alive, float weight) {
        const RefPtr<ArenaVehicleInfo> info = MakeRef<ArenaVehicleInfo>();
        info->vehicleDescr = VehicleDescr::CreateStock(VehicleNamed(type));
        // Replaces the stock weight, so each test row decides its own place in the order.
        info->vehicleDescr->balanceWeight = weight;
        info->playerName = player;
        info->isAlive = alive;
        return info;
    };
    // Asks both ways round, so a comparison that says yes to either order fails.
    const auto before = [](const RefPtr<ArenaVehicleInfo>& first, const RefPtr<ArenaVehicleInfo>& second) {
        return GameplayUtils::CompareVehicle(first.Get(), second.Get()) &&
               !GameplayUtils::CompareVehicle(second.Get(), first.Get());
    };

    // The short name shown in the row decides, although "LK 1 Rivet" would come before "LK 3 Gimlet".
    const auto rivet = vehicle("germany:Rivet", "abe", true, 1.0f);
    const auto gimlet = vehicle("germany:Gimlet", "zoe", true, 1.0f);
    EXPECT_TRUE(before(gimlet, rivet));
    // Each of these checks sets the stronger rule against the weaker ones: here weight 2 wins
    // although Gimlet has the earlier short name. Next, a living vehicle of weight 1 goes before a
    // destroyed one of weight 2.
    EXPECT_TRUE(before(vehicle("germany:Rivet", "zoe", true, 2.0f), gimlet));
    EXPECT_TRUE(before(rivet, vehicle("germany:Gimlet", "abe", false, 2.0f)));

    const auto bob = vehicle("germany:Rivet", "Bob", true, 1.0f);
    // Player names compare with case, capitals first, and a name goes before a longer one that
    // begins with it.
    EXPECT_TRUE(before(bob, vehicle("germany:Rivet", "bob", true, 1.0f)));
    EXPECT_TRUE(before(bob, vehicle("germany:Rivet", "Bobby", true, 1.0f)));
    // Equal vehicles must give false, as std::sort requires of its comparison.
    EXPECT_FALSE(GameplayUtils::CompareVehicle(bob.Get(), vehicle("germany:Rivet", "Bob", true, 1.0f).Get()));
}

TEST(GameplayUtils, ATeamKillerIsMarkedAmongAlliesOnlyAndEvenInTheSquad)
{
    // The first row sets both the squad and team-killer flags on an enemy. Among allies the
    // team-killer colour wins over the squad colour, as the third row shows.
    const struct
    {
        bool ally, bright, squadMate, teamKiller;
        std::uint32_t third;
    } cases[] = {{false, true, true, true, 0xff9a8cff},
                 {false, false, false, false, 0x471d1dff},
                 {true, false, true, true, 0x5cc8ffff},
                 {true, true, true, false, 0xffa552ff},
                 {true, false, false, false, 0x354324ff}};
    for (const auto& [ally, bright, squadMate, teamKiller, third] : cases)
    {
        GameplayUtils::MarkerColors colors{};
        GameplayUtils::SetupMarkerColors(colors, ally, bright, squadMate, teamKiller);
        EXPECT_EQ(colors[2], third);
    }
}

TEST(GameplayUtils, ALivingVehiclesNameReadsOnItsPlateAgainstABrightSky)
{
    // The names' plate is a dark band, #0e1419 at three quarters, over the scene; the brightest sky is near #c8d0d8.
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    const auto luminance = [&](float r, float g, float b) {
        return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
    };
    // Plate and sky are mixed as stored channel values, before the curve is applied. Red gives
    // (0.75 * 14 + 0.25 * 200) / 255 = 0.237.
    const auto over = [](float plate, float sky) { return (0.75f * plate + 0.25f * sky) / 255.0f; };
    const float plate = luminance(over(0x0e, 0xc8), over(0x14, 0xd0), over(0x19, 0xd8));
    const struct
    {
        bool ally, squadMate, teamKiller;
    } cases[] = {{false, false, false}, {true, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& [ally, squadMate, teamKiller] : cases)
    {
        GameplayUtils::MarkerColors colors{};
        GameplayUtils::SetupMarkerColors(colors, ally, true, squadMate, teamKiller);
        const Color name = GameplayUtils::MarkerColor(colors[2]);
        // The plate's luminance comes to about 0.055, so a name colour needs at least about 0.42
        // to pass.
        const float contrast = (luminance(name.r, name.g, name.b) + 0.05f) / (plate + 0.05f);
        EXPECT_GE(contrast, 4.5f) << ally << squadMate << teamKiller;
    }
}

TEST(GameplayUtils, AnEffectIsLookedForDepthFirst)
{
    const auto add = [](Entity& parent, bool isEffect) {
        const auto child = MakeRef<Entity>();
        if (isEffect)
        {
            child->AddComponent(std::make_unique<ParticleEffectComponent>());
        }
        parent.AddNode(child.Get());
        // The local reference ends here, so the returned pointer is good only while the parent
        // keeps the child.
        return child.Get();
    };
    const auto root = MakeRef<Entity>();
    Entity* branch = add(*root, false);
    EXPECT_EQ(GameplayUtils::GetEffectComponentEntity(root.Get()), nullptr);

    add(*root, true);
    // The effect directly under the root was added first, but the search goes down the earlier
    // branch before it looks there. A search level by level would return the other entity.
    Entity* deep = add(*branch, true);
    EXPECT_EQ(GameplayUtils::GetEffectComponentEntity(root.Get()), deep);
}

TEST(SquadIndexer, ThePlayersSquadChangesPlacesWithTheFirst)
{
    SquadIndexer squads;
    squads.playerTeam = 1;
    for (const auto& [id, team] : {std::pair(30, 1), {10, 1}, {20, 1}, {0, 1}, {7, 2}, {5, 2}})
    {
        // Until the index is finalized each query returns 0 and merely makes the squad known.
        EXPECT_EQ(squads.GetPrebattleIndex(id, team), 0);
    }
    // By ascending id, team 1 has 10, 20, 30 as 1, 2, 3. The player's squad 30 then swaps with 10,
    // and 20 keeps its number. Id 0 stays 0, and team 2 is numbered by id without a swap.
    squads.FinalizeIndex(30);
    for (const auto& [id, team, number] :
         {std::tuple(30, 1, 1), {20, 1, 2}, {10, 1, 3}, {0, 1, 0}, {5, 2, 1}, {7, 2, 2}})
    {
        EXPECT_EQ(squads.GetPrebattleIndex(id, team), number) << id;
    }
}

TEST(GameCameraUtils, ASectorMayLieAcrossZero)
{
    // The arguments are the sector's middle, its full width and the angle. A middle of 350 and a
    // width of 40 cover 330 to 10, so 5 lies inside.
    EXPECT_TRUE(GameCameraUtils::CheckAngleInRange(350, 40, 5));
    // 730 is 10 after two full turns, exactly 20 from the middle, so the edge belongs to the
    // sector; 12 is already outside.
    EXPECT_TRUE(GameCameraUtils::CheckAngleInRange(-10, 40, 730));
    EXPECT_FALSE(GameCameraUtils::CheckAngleInRange(-10, 40, 12));
    EXPECT_FALSE(GameCameraUtils::CheckAngleInRange(90, 40, 270));
}

TEST(ContinuousSpringAnimator, ItComesToRestWithoutPassingItsTarget)
{
    ContinuousSpringAnimator spring;
    spring.SetPeriod(0.5f, 0.0f);
    spring.SetEndValue(10.0f);
    int frames = 0;
    // Update returns false once the spring rests. The limit of 1000 frames ends the loop if it
    // never does.
    for (; spring.Update(1.0f / 60.0f) && frames < 1000; ++frames)
    {
        ASSERT_LE(spring.current, 10.0f);
    }
    // 94 frames at 60 per second are about 1.57 s, roughly three times the period of 0.5 s.
    EXPECT_NEAR(frames, 94, 2);
}

TEST(ContinuousSpringAnimator, ALongerJumpTakesLongerAndATinyOneKeepsThePace)
{
    ContinuousSpringAnimator spring;
    spring.SetPeriod(0.5f, 10.0f);
    spring.SetEndValue(40.0f);
    EXPECT_FLOAT_EQ(spring.frequency, 0.5f);
    spring.SetCurrentValue(39.0f);
    // The target moves by just 0.05, from 40 to 40.05, so the frequency stays at 0.5 although the
    // value still has 1.05 to go.
    spring.SetEndValue(40.05f);
    EXPECT_FLOAT_EQ(spring.frequency, 0.5f);
    // The target now equals the current value, a jump of zero length, and the frequency goes to
    // its upper limit.
    spring.SetEndValue(39.0f);
    EXPECT_FLOAT_EQ(spring.frequency, spring.maxFrequency);
}
