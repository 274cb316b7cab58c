/*
 * Checks the ribbon of points drawn for the shell that kills the player, and how the view then
 * moves between allies. The ribbon tests call DeathTracerPath directly with plain vectors. The
 * switcher tests fill a real ClientArena with pickled vehicle lists and kill messages, enable the
 * switcher on it and read what a recording listener was told. The arena must be filled first,
 * since Enable decides by its living allies whether to start, and the listener must be added
 * before Enable to hear of the start.
 */
#include "Classes/Battle/Camera/DeathTracerPath.h"
#include "Classes/Battle/Camera/PostMortemSwitcher.h"

#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/ItemsTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Pelma;

namespace
{
bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

const DeathTracerPath::AlphaProfile kAlpha{0.0f, 0.6f, 1.0f, 0.5f};

// The length of 30 is divided by the 50 points, not by the 49 gaps between them: the first point
// lies 49 * 0.6 = 29.4 from the hit, at y = 49.4, and the last one is the hit itself.
TEST(DeathTracer, AMadeUpTracerHasFiftyPointsEndingAtTheHit)
{
    const Vector3 hit(10, 20, 1);
    const auto points = DeathTracerPath::MadeUp(hit, {0, 1, 0}, 30, kAlpha);
    ASSERT_EQ(points.size(), 50u);
    EXPECT_NEAR((points.back().position - hit).Length(), 0, 1e-4f);
    EXPECT_NEAR(points.front().position.y, 20 + 49 * 30 / 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(points[25].alpha, 0.6f);
}

TEST(DeathTracer, AShellFollowsItsArcToThePlaneOfTheVictim)
{
    // Level flight at 100 m/s from 200 m away, gravity down: it reaches the victim's plane at 2 s.
    const Vector3 start(0, -200, 2);
    const Vector3 victim(0, 0, 0);
    EXPECT_NEAR(DeathTracerPath::FlightTime(start, {0, 100, 0}, {0, 0, 9.81f}, victim), 2, 0.01f);

    // With all of the flight cut off, the ribbon collapses at its end.
    const auto points = DeathTracerPath::FromFlight(start, {0, 100, 0}, {0, 0, 9.81f}, victim, 100, kAlpha);
    // The first point stays at the muzzle even when the cut is longer than the flight; the second
    // already lies where the last one does.
    EXPECT_EQ(points.front().position, start);
    EXPECT_NEAR((points[1].position - points.back().position).Length(), 0, 1e-3f);
}

// FlightTime answers 0 for a shell that never reaches the plane, and FromFlight must cope with
// that 0 as well. One NaN or infinite coordinate in a single point fails the case.
TEST(DeathTracer, ShellsWithoutGravityOrThatNeverArriveLeaveEveryPointFinite)
{
    const Vector3 victim(0, 0, 0);
    const struct
    {
        Vector3 start;
        Vector3 velocity;
        Vector3 gravity;
        float time;
    } cases[] = {
        {{0, -200, 0}, {0, 100, 0}, {0, 0, 9.81f}, 2},    // level with the victim: g · e is 0, the straight root
        {{0, -200, 5}, {0, 100, 0}, {0, 0, 0}, 2},        // no gravity
        {{0, -200, 0}, {0, -100, 0}, {0, 0, 0}, 0},       // flying away
        {{0, -200, 50}, {0, -100, 0}, {0, 0, -9.81f}, 0}, // rising away for ever: no positive root
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0},             // fired at the victim's own place
    };
    for (const auto& each : cases)
    {
        const float time = DeathTracerPath::FlightTime(each.start, each.velocity, each.gravity, victim);
        EXPECT_NEAR(time, each.time, 0.05f) << each.start.z;
        for (const auto& point :
             DeathTracerPath::FromFlight(each.start, each.velocity, each.gravity, victim, 10, kAlpha))
        {
            EXPECT_TRUE(Finite(point.position)) << each.start.z;
            EXPECT_TRUE(std::isfinite(point.time));
        }
    }
}

// Keeps the calls in their order, so that a test can compare the whole list and also notice a call
// too many.
class Watcher : public PostMortemListener
{
public:
    void OnPostMortem(bool on) override { states.push_back(on); }
    void OnChoosenInPostMortem(int chosen, int) override { chosenIds.push_back(chosen); }

    std::vector<bool> states;
    std::vector<int> chosenIds;
};

/// The arena builds its vehicles' definitions from the items.
class Switcher : public Testing::ItemsTest
{
protected:
    // The arena reads the fields by position, so their order and number matter; only the id, the
    // name, the team and the alive flag differ between these tests.
    static OC::Val Vehicle(int id, const std::string& name, int team, bool alive = true)
    {
        return OC::Tup{id, std::string(), name, team, alive, false, false, 0, std::string(), 0, 0, false, OC::Arr{}};
    }

    void Arena(const OC::Arr& vehicles)
    {
        ASSERT_TRUE(arena->UpdateArena(ClientArena::UPDATE_VEHICLE_LIST, OC::Dumps(vehicles)));
    }

    // The name is that of vehicle 11 in the lists below, the own vehicle to which the switcher
    // returns.
    RefPtr<ClientArena> arena = MakeRef<ClientArena>(1, ARENA_GUI_TYPE::RANDOM, "Player");
    RefPtr<PostMortemSwitcher> switcher = MakeRef<PostMortemSwitcher>();
    Watcher watcher;
};

// Four steps forward give Abe 12, Bea 13, Cyd 14 and then the own vehicle 11, though it is dead;
// one step back gives 14 again. The enemy 20 and the dead ally 15 are passed over. Five switches
// make five choices, so Enable itself reports none.
TEST_F(Switcher, NextCyclesThroughTheLivingAlliesAndBackToTheOwnVehicle)
{
    // Without vehicle types the panel's order is that of the players' names.
    Arena({Vehicle(11, "Player", 1, false), Vehicle(14, "Cyd", 1), Vehicle(12, "Abe", 1), Vehicle(13, "Bea", 1),
           Vehicle(20, "Enemy", 2), Vehicle(15, "Dead", 1, false)});
    switcher->AddPostMortemListener(&watcher);
    switcher->Enable(arena.Get());
    ASSERT_TRUE(switcher->IsEnabled());
    for (int i = 0; i < 4; ++i)
    {
        switcher->OnPlayerSwitchToNextInPostMortem();
    }
    switcher->OnPlayerSwitchToPreviousInPostMortem();
    EXPECT_THAT(watcher.chosenIds, testing::ElementsAre(12, 13, 14, 11, 14));

    switcher->Disable();
    EXPECT_THAT(watcher.states, testing::ElementsAre(true, false));
    // Disable chooses the own vehicle once more, after the 14 that was being watched.
    EXPECT_EQ(watcher.chosenIds.back(), 11);
}

TEST_F(Switcher, AWatchedAllyThatDiesSendsTheNextSwitchHome)
{
    Arena({Vehicle(11, "Player", 1, false), Vehicle(12, "Abe", 1), Vehicle(13, "Bea", 1)});
    switcher->AddPostMortemListener(&watcher);
    switcher->Enable(arena.Get());
    switcher->OnPlayerSwitchToNextInPostMortem();
    // The message names the victim 12 first, then the killer 13. The death alone reports no
    // choice; the view moves only with the next switch.
    ASSERT_TRUE(arena->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED, OC::Dumps(OC::Tup{12, 13, 1})));
    switcher->OnPlayerSwitchToPreviousInPostMortem();
    EXPECT_THAT(watcher.chosenIds, testing::ElementsAre(12, 11));
}

// The listener hears nothing at all here, not even a start followed by an end.
TEST_F(Switcher, WithNoLivingAllyItStaysOff)
{
    Arena({Vehicle(11, "Player", 1, false), Vehicle(20, "Enemy", 2)});
    switcher->AddPostMortemListener(&watcher);
    switcher->Enable(arena.Get());
    EXPECT_FALSE(switcher->IsEnabled());
    EXPECT_TRUE(watcher.states.empty());
}
} // namespace
