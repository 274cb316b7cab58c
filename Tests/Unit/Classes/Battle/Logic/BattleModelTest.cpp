/*
 * Checks the battle models that turn server-style reports into state and callbacks: a bounded
 * notification queue, the damaged modules that feed it, and the arena with its vehicles, kills,
 * periods and far positions. Module events change the module state first and reach the queue as
 * messages to add or withdraw, which a listener writes down as signed numbers. Arena updates go in
 * as pickles, and a delegate's notes tell live calls from the replay it gets on joining. Recorders
 * are often cleared after joining, so that only later calls are compared.
 */
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/ItemsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Id = NotificationQueue::eNotificationId;

// Notes an added notification as "+id" and a removed one as "-id", so a test can compare the order
// of both in one list.
struct RecordingListener : NotificationListener
{
    void NotificationAdded(const Id& id) override { events.push_back("+" + std::to_string(id)); }
    void NotificationRemoved(const Id& id) override { events.push_back("-" + std::to_string(id)); }
    std::vector<std::string> events;
};

TEST(NotificationQueueTest, FullQueueWithdrawsTheOldestAndDuplicatesLeaveOneAtATime)
{
    auto queue = Pelma::MakeRef<NotificationQueue>();
    RecordingListener listener;
    queue->AddListener(&listener);
    queue->AddNotification(NotificationQueue::NO_NOTIFICATION);
    EXPECT_TRUE(listener.events.empty());
    // Fills the queue to its limit of 20 with ten 14s and ten 15s in turn. Equal ids are kept as
    // separate entries, and the oldest is a 14.
    for (int i = 0; i < 20; ++i)
    {
        queue->AddNotification(static_cast<Id>(i % 2 == 0 ? 14 : 15));
    }
    listener.events.clear();
    queue->AddNotification(NotificationQueue::GUN_DESTROYED);
    // The oldest entry leaves before the new one is announced, so the size stays at 20.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"-14", "+3"}));
    EXPECT_EQ(queue->GetNotifications().size(), 20u);

    listener.events.clear();
    queue->RemoveNotification(NotificationQueue::ENGINE_DESTROYED);
    EXPECT_TRUE(listener.events.empty());
    // Only one of the ten 15s goes, which takes the size from 20 to 19.
    queue->RemoveNotification(static_cast<Id>(15));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"-15"}));
    EXPECT_EQ(queue->GetNotifications().size(), 19u);
}

TEST(NotificationQueueTest, LevelsSplitAtThirteenAndThirtyTwo)
{
    // Both sides of each boundary are tried: 13 is the last critical id, 14 to 32 are warnings,
    // and 33 starts the info level.
    EXPECT_EQ(NotificationQueue::GetNotificationLevel(static_cast<Id>(13)), NotificationQueue::LEVEL_CRITICAL);
    EXPECT_EQ(NotificationQueue::GetNotificationLevel(static_cast<Id>(14)), NotificationQueue::LEVEL_WARNING);
    EXPECT_EQ(NotificationQueue::GetNotificationLevel(static_cast<Id>(32)), NotificationQueue::LEVEL_WARNING);
    EXPECT_EQ(NotificationQueue::GetNotificationLevel(static_cast<Id>(33)), NotificationQueue::LEVEL_INFO);
    EXPECT_EQ(NotificationQueue::GetNotificationLevel(NotificationQueue::NO_NOTIFICATION),
              NotificationQueue::LEVEL_INFO);
}

// The queue is declared before the modules because their initializer takes its pointer.
struct DamagedModulesTest : testing::Test
{
    Pelma::RefPtr<NotificationQueue> queue = Pelma::MakeRef<NotificationQueue>();
    Pelma::RefPtr<DamagedModules> modules = Pelma::MakeRef<DamagedModules>(queue.Get());
    RecordingListener listener;
    EntityExtra engine{EntityExtra::Kind::Plain, EXTRA_ENGINE, {}};
    EntityExtra commander{EntityExtra::Kind::Plain, EXTRA_COMMANDER, {}};
    // A fire is told by its kind, not by its type number.
    EntityExtra fire{EntityExtra::Kind::Fire, 5, {}};

    void SetUp() override { queue->AddListener(&listener); }
};

TEST_F(DamagedModulesTest, EngineDamagedDestroyedAndRepairedRaisesAndWithdrawsItsMessages)
{
    // Each report withdraws the message of the state before it: code 4 adds 14, code 5 swaps 14
    // for 1, and code 19 swaps 1 for 34 and takes the engine off the list.
    modules->SetModuleEvent(&engine, 4);  // critical
    modules->SetModuleEvent(&engine, 5);  // destruction
    modules->SetModuleEvent(&engine, 19); // healing
    // Only what the queue really changes is heard.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"+14", "-14", "+1", "-1", "+34"}));
    EXPECT_TRUE(modules->GetDamagedModules().empty());
}

TEST_F(DamagedModulesTest, SilentCodesChangeTheStateButNotTheQueue)
{
    // Code 1 destroys the module just as a reported destruction would, but without a message; code
    // 26 then leaves that state alone.
    modules->SetModuleEvent(&engine, 1);
    ASSERT_EQ(modules->GetDamagedModules().size(), 1u);
    EXPECT_EQ(modules->GetDamagedModules()[0]->GetModuleState(), DamagedModule::MODULE_STATE_DESTROYED);
    EXPECT_TRUE(listener.events.empty());
    modules->SetModuleEvent(&engine, 26);
    EXPECT_EQ(modules->GetDamagedModules()[0]->GetModuleState(), DamagedModule::MODULE_STATE_DESTROYED);
}

TEST_F(DamagedModulesTest, FireAndContusionUseTheirOwnMessages)
{
    // Event codes and notification ids are separate numberings, even where they coincide as here:
    // code 9 also raises notification 8.
    modules->SetModuleEvent(&fire, 8);
    EXPECT_TRUE(modules->IsBurning());
    modules->SetModuleEvent(&fire, 35);
    EXPECT_FALSE(modules->IsBurning());
    // The same code 5 that gives message 1 for an engine gives 21 for a crew member; code 22 swaps
    // it for 33 and clears the contusion.
    modules->SetModuleEvent(&commander, 5);
    modules->SetModuleEvent(&commander, 22);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"+8", "-8", "+35", "+21", "-21", "+33"}));
    EXPECT_TRUE(modules->GetContusedCrews().empty());
}

TEST_F(DamagedModulesTest, AFireBurnsWhateverExtraTheReportNames)
{
    modules->SetModuleEvent(nullptr, 9);
    EXPECT_TRUE(modules->IsBurning());
    modules->SetModuleEvent(nullptr, 4);
    EXPECT_TRUE(modules->GetDamagedModules().empty()) << "a device report needs its device";
    EXPECT_EQ(listener.events, (std::vector<std::string>{"+8"}));
}

TEST_F(DamagedModulesTest, WithoutTheVehicleNoKindIsFound)
{
    // The engine is listed as damaged, yet a lookup by type needs the vehicle, which was never
    // given; it falls back to null and the normal state.
    modules->SetModuleEvent(&engine, 4);
    EXPECT_EQ(modules->GetModuleByType(EXTRA_ENGINE), nullptr);
    EXPECT_EQ(modules->GetModuleStateByType(EXTRA_ENGINE), DamagedModule::MODULE_STATE_NORMAL);
}

/// Writes down what the model tells it, one line a call.
struct RecordingDelegate : DamagedModulesDelegate
{
    void DamagedModulesUpdated(const DamagedModule* entry) override
    {
        heard.push_back(std::to_string(entry->GetEntityExtra()->type) + ":" + std::to_string(entry->GetModuleState()));
    }
    void BurningUpdated(bool burning) override { heard.push_back(burning ? "burning" : "out"); }
    void UpdateModuleRepair(const EntityExtra* extra, int percentDone, float) override
    {
        heard.push_back("repair " + std::to_string(extra->type) + " " + std::to_string(percentDone));
    }
    std::vector<std::string> heard;
};

TEST_F(DamagedModulesTest, ALateDelegateHearsDevicesThenCrewAndThenEveryChange)
{
    EntityExtra gun{EntityExtra::Kind::Plain, EXTRA_GUN, {}};
    // The commander is reported first but replayed last, since devices go before crew. In the
    // expected strings 128 is the engine, 134 the gun and 137 the commander.
    modules->SetModuleEvent(&commander, 5);
    modules->SetModuleEvent(&engine, 4);
    modules->SetModuleEvent(&gun, 5);
    modules->SetModuleEvent(&fire, 8);
    RecordingDelegate first;
    RecordingDelegate second;
    modules->AddDelegate(&first);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"128:1", "134:2", "137:2"})) << "the fire is not replayed";
    modules->AddDelegate(&second);
    // Adding the same delegate again is allowed and gives it a second place: first, second, first.
    // Removing it once leaves second and first, so each hears every later change exactly once.
    modules->AddDelegate(&first);
    first.heard.clear();
    second.heard.clear();

    modules->RemoveDelegate(&first); // its first place only
    // The healed engine is announced with state 0 and then dropped from the list, which is why
    // code 22 below reaches nobody.
    modules->SetModuleEvent(&engine, 19);
    modules->SetModuleEvent(&fire, 35);
    modules->UpdateModuleRepair(&gun, 40, 2.5f);
    modules->SetModuleEvent(&engine, 22); // no longer listed: nobody is told
    const std::vector<std::string> changes{"128:0", "out", "repair 134 40"};
    EXPECT_EQ(first.heard, changes);
    EXPECT_EQ(second.heard, changes);
    // The recorders are locals and the model belongs to the fixture, so they are taken out before
    // they go out of scope.
    modules->RemoveDelegate(&first);
    modules->RemoveDelegate(&second);
}

// Builds the 13-field record the arena expects. The tests vary the id, name, team and alive flag;
// the rest are fillers that keep the fields in their places.
OC::Val VehicleTuple(int id, const std::string& name, int team, bool alive = true)
{
    return OC::Tup{id, std::string(), name, team, alive, false, false, 0, std::string(), 0, 0, false, OC::Arr{}};
}

// Adds " live" only to calls caused by a fresh update, so replayed state can be told apart from
// news.
struct ArenaListener : ClientArenaDelegate
{
    void OnVehicleAdded(const ArenaVehicleInfo* info, bool live) override
    {
        calls.push_back("added " + std::to_string(info->vehicleId) + (live ? " live" : ""));
    }
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override
    {
        calls.push_back("killed " + std::to_string(victim->vehicleId) + " by " +
                        (killer == nullptr ? std::string("none") : std::to_string(killer->vehicleId)) + " " +
                        std::to_string(reason) + (live ? " live" : ""));
    }
    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override
    {
        calls.push_back("period " + std::to_string(info->period) + (live ? " live" : ""));
    }
    std::vector<std::string> calls;
};

/// Records name their vehicles' descriptors, which the definitions give.
struct ClientArenaTest : Testing::ItemsTest
{
    Pelma::RefPtr<ClientArena> arena = Pelma::MakeRef<ClientArena>(1, ARENA_GUI_TYPE::RANDOM, "Player");

    // Pickles the value first, so tests can write plain tuples; malformed bytes have to go to
    // UpdateArena directly.
    bool Update(ClientArena::eUpdateKind kind, const OC::Val& value)
    {
        return arena->UpdateArena(kind, OC::Dumps(value));
    }
};

TEST_F(ClientArenaTest, TheListFindsThePlayerAndALaterDelegateHearsTheStateAsItWas)
{
    ASSERT_TRUE(
        Update(ClientArena::UPDATE_VEHICLE_LIST,
               OC::Arr{VehicleTuple(12, "Bot", 2), VehicleTuple(11, "Player", 1), VehicleTuple(13, "Ally", 1)}));
    // The player is found by the name given to the constructor, not by position in the list.
    EXPECT_EQ(arena->GetPlayerVehicleId(), 11);
    EXPECT_EQ(arena->GetPlayerTeamId(), 1);
    EXPECT_EQ(arena->GetVehiclesMap().size(), 3u);

    // Vehicle 99 is not in the list; the victim is marked dead all the same.
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{12, 99, 1}));
    EXPECT_FALSE(arena->GetVehicleInfo(12)->isAlive);
    ASSERT_TRUE(Update(ClientArena::UPDATE_PERIOD, OC::Tup{3, 500.0, 420, OC::Tup{1, 2}}));
    // This period carries no result, so the winner and reason from the previous update, 1 and 2,
    // are kept.
    ASSERT_TRUE(Update(ClientArena::UPDATE_PERIOD, OC::Tup{4, 600.0, 0, OC::Val()}));
    EXPECT_EQ(arena->GetPeriodInfo()->winnerTeam, 1);
    EXPECT_EQ(arena->GetPeriodInfo()->finishReason, 2);

    ArenaListener listener;
    arena->AddDelegate(&listener);
    // The replay goes by vehicle id, not list order, with each death right after its vehicle. The
    // killer and the reason 1 are not kept, hence "none" and 255, and only the latest period is
    // told.
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"added 11", "added 12", "killed 12 by none 255", "added 13", "period 4"}));

    // A new list without the player's name leaves the known player id as it was.
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_LIST, OC::Arr{VehicleTuple(20, "Bot", 2)}));
    EXPECT_EQ(arena->GetPlayerVehicleId(), 11);
}

TEST_F(ClientArenaTest, BadInputChangesNothingAndTellsNobody)
{
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_LIST, OC::Arr{VehicleTuple(11, "Player", 1)}));
    ArenaListener listener;
    arena->AddDelegate(&listener);
    listener.calls.clear();

    EXPECT_FALSE(arena->UpdateArena(ClientArena::UPDATE_VEHICLE_LIST, "not a pickle"));
    // The first record is valid but the second is too short. The whole list is refused, so vehicle
    // 30 must not appear and the map stays at one entry.
    EXPECT_FALSE(Update(ClientArena::UPDATE_VEHICLE_LIST, OC::Arr{VehicleTuple(30, "Bot", 2), OC::Tup{31, "short"}}));
    EXPECT_FALSE(Update(ClientArena::UPDATE_PERIOD, OC::Tup{"three", 0.0, 0, OC::Val()}));
    EXPECT_FALSE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{11}));
    EXPECT_FALSE(Update(static_cast<ClientArena::eUpdateKind>(12), OC::Tup{}));
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(arena->GetVehiclesMap().size(), 1u);
    EXPECT_EQ(arena->GetPeriodInfo()->period, 0);
    EXPECT_TRUE(arena->GetVehicleInfo(11)->isAlive);
}

TEST_F(ClientArenaTest, AKillWithAnUnknownKillerMarksTheVictimAndTellsNobody)
{
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_LIST, OC::Arr{VehicleTuple(11, "Player", 1)}));
    ArenaListener listener;
    arena->AddDelegate(&listener);
    listener.calls.clear();
    // The update still counts as handled and returns true; only the callback is left out, because
    // there is no killer record to pass.
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{11, 77, 3}));
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_FALSE(arena->GetVehicleInfo(11)->isAlive);
}

TEST_F(ClientArenaTest, FarPositionsSkipIndexesBeyondTheRecords)
{
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_LIST, OC::Arr{VehicleTuple(5, "A", 1), VehicleTuple(9, "B", 2)}));
    // The first list holds record indexes, the second an x, y pair for each. Index 1 is vehicle 9
    // and gets (10, -20); index 2 has no record, but its pair (30, 40) is still used up, so index
    // 0, vehicle 5, gets (50, 60).
    arena->UpdatePositions({1, 2, 0}, {10, -20, 30, 40, 50, 60});
    const auto& positions = arena->GetFarPositions();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions.at(9), Pelma::Vector2(10, -20));
    EXPECT_EQ(positions.at(5), Pelma::Vector2(50, 60));
}
} // namespace
