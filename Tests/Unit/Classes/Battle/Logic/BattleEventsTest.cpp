/*
 * Checks what subscribers are told about battle state and when: events replayed from an arena, a
 * view whose game logic is swapped, and a gun whose reload is reported again midway. The arena is
 * fed pickled updates, and the callbacks append short strings to vectors, so one comparison covers
 * which calls came, in what order and with what. The event tests share a fixture, while the other
 * two build their own objects.
 */
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/ItemsTest.h"

#include <string>
#include <vector>

namespace
{
class BattleEventsTest : public Testing::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        const auto record = [](int id, const std::string& name, bool alive) {
            return OC::Tup{id, std::string(), name, 1, alive, false, false, 0, std::string(), 0, 0, false, OC::Arr{}};
        };
        ASSERT_TRUE(arena->UpdateArena(ClientArena::UPDATE_VEHICLE_LIST,
                                       OC::Dumps(OC::Arr{record(1, "Ann", true), record(2, "Bob", true)})));
    }

    /// What a subscriber to `event` hears, as "null" or "1".
    std::vector<std::string>& Listen(BattleEvents& events, int event)
    {
        // The vector lives in a std::map, so references from earlier calls stay valid. A second
        // call for the same event empties that same vector and adds one more handler writing to
        // it.
        heard[event].clear();
        events.AddEvent(event, Pelma::Message([this, event](Pelma::BaseObject*, void*, void* data) {
                            heard[event].push_back(data == nullptr ? "null" : "1");
                        }));
        return heard[event];
    }

    // The killer is always vehicle 2, which is in the list, so the arena can resolve both sides of
    // the kill.
    void Kill(int victim) { arena->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED, OC::Dumps(OC::Tup{victim, 2, 0})); }

    Pelma::RefPtr<ClientArena> arena = Pelma::MakeRef<ClientArena>(1, ARENA_GUI_TYPE::RANDOM, "Ann");
    std::map<int, std::vector<std::string>> heard;
};

TEST_F(BattleEventsTest, ALateSubscriberHearsAtOnceWhatHasHappened)
{
    auto events = Pelma::MakeRef<BattleEvents>(arena.Get());
    const auto& deathBefore = Listen(*events, BattleEvents::EVENT_PLAYER_DEATH);
    const auto& hiddenBefore = Listen(*events, BattleEvents::EVENT_HIDE_PLAYER_CONTROLS);
    EXPECT_TRUE(deathBefore.empty());
    Kill(1);
    EXPECT_EQ(deathBefore, std::vector<std::string>{"null"});
    EXPECT_EQ(hiddenBefore, std::vector<std::string>{"null"});
    // The new handler gets the past death at once, with non-null data where the live event carried
    // null. A single entry shows that the first handler, still subscribed, is not called again.
    EXPECT_EQ(Listen(*events, BattleEvents::EVENT_PLAYER_DEATH), std::vector<std::string>{"1"});

    arena->UpdateArena(ClientArena::UPDATE_PERIOD, OC::Dumps(OC::Tup{4, 0.0, 0, OC::Tup{2, 1}}));
    EXPECT_EQ(Listen(*events, BattleEvents::EVENT_BATTLE_FINISHED), std::vector<std::string>{"1"});
    EXPECT_TRUE(Listen(*events, BattleEvents::EVENT_BATTLE_STARTED).empty());
}

TEST_F(BattleEventsTest, ThePlayersDeathBeforeTheEventsExistHidesTheControlsAtOnce)
{
    Kill(1);
    // Created after the kill, so the hidden state has to be taken from the arena's records and not
    // from an update.
    auto events = Pelma::MakeRef<BattleEvents>(arena.Get());
    EXPECT_TRUE(events->AreControlsHidden());
    EXPECT_EQ(Listen(*events, BattleEvents::EVENT_HIDE_PLAYER_CONTROLS), std::vector<std::string>{"null"});
    Kill(2);
    EXPECT_EQ(heard[BattleEvents::EVENT_HIDE_PLAYER_CONTROLS].size(), 1u) << "another's death hides nothing";
}

struct View : GameLogicAware
{
    void OnGameLogicComes() override { calls.push_back(std::string("comes ") + (gameLogic ? "held" : "none")); }
    void OnGameLogicLeaves() override { calls.push_back(std::string("leaves ") + (gameLogic ? "held" : "none")); }
    void OnGameLogicChange(GameLogicFacade* next) override
    {
        calls.push_back(std::string("change to ") + (next ? "one" : "none"));
    }
    std::vector<std::string> calls;
};

TEST(GameLogicAwareTest, AViewHearsTheChangeThenTheOldLeavingThenTheNewComing)
{
    View view;
    // Made-up addresses, which must never be dereferenced; they only need to be non-null and
    // different from each other.
    auto* first = reinterpret_cast<GameLogicFacade*>(0x10);
    auto* second = reinterpret_cast<GameLogicFacade*>(0x20);
    view.SetGameLogic(first);
    view.SetGameLogic(first);
    view.SetGameLogic(second);
    view.SetGameLogic(nullptr);
    // Setting the same pointer twice adds no calls. The old logic is still held while it leaves,
    // so the last entry says "held" although the next pointer is null.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"change to one", "comes held", "change to one", "leaves held",
                                                    "comes held", "change to none", "leaves held"}));
    EXPECT_EQ(view.GetGameLogic(), nullptr);
}

struct Reloads : VehicleGunEventsDelegate
{
    void ReloadingStart() override { calls.push_back("start"); }
    void ReloadingDone() override { calls.push_back("done"); }
    void OnAmmoSpent() override { calls.push_back("spent"); }
    std::vector<std::string> calls;
};

TEST(VehicleGunTest, AReloadReportCarriesOnFromWhereTheRunningReloadStands)
{
    auto gun = Pelma::MakeRef<VehicleGun>();
    Reloads reloads;
    gun->AddDelegate(&reloads);
    EXPECT_EQ(gun->GetCooldownProgress(), VehicleGun::PROGRESS_UNKNOWN);
    EXPECT_FALSE(gun->IsReloading());

    gun->SetReloadTime(10.0f);
    for (int frame = 0; frame < 20; ++frame)
    {
        // Twenty frames of 0.1 s make 2 s of a 10 s reload, hence a progress near 0.2.
        Pelma::SystemTimer::realFrameDelta = 0.1f;
        Pelma::AnimationManager::Update(0.0f); // the game stands still; the reload runs on
    }
    const float halfway = gun->GetCooldownProgress();
    EXPECT_NEAR(halfway, 0.2f, 0.02f);
    gun->SetReloadTime(5.0f);
    EXPECT_FLOAT_EQ(gun->GetCooldownProgress(), halfway);
    // The reported 5 s is the time left, not the total. With 0.2 already done it must fill the
    // other 0.8, so the total becomes 5 / 0.8 = 6.25 s and the progress does not jump.
    EXPECT_NEAR(gun->GetCooldownTime(), 5.0f / (1.0f - halfway), 1e-4f);
    gun->SetReloadTime(0.0f);
    EXPECT_FLOAT_EQ(gun->GetCooldownProgress(), 1.0f);
    EXPECT_FALSE(gun->IsReloading());
    gun->SetReloadTime(-2.0f);
    // One start only: the 5 s report found a reload already running and adjusted it.
    EXPECT_EQ(reloads.calls, (std::vector<std::string>{"start", "done", "spent"}));
    gun->RemoveDelegate(&reloads);
}
} // namespace
