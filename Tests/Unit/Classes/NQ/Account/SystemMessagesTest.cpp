/*
 * Checks which system messages are accepted, how the list is kept and how texts are made from
 * them. Receive passes a message in as the server would and reports whether exactly one
 * announcement followed. The fixture first throws away the events of entering the hangar, because
 * Receive compares the full list of events. Battle results are also followed across a restart, and
 * the notices about premium time arise from the account's stats, without a message.
 */
#include "Classes/NQ/Account/Messages/SystemMessages.h"

#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/Options/GameOptions.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace OC;
using namespace Pelma;
using namespace testing;

namespace
{
Tab Battle(int arena, int xp = 0)
{
    return {{"arenaUniqueID", arena}, {"arenaTypeID", 1}, {"vehTypeCompDescr", 1},
            {"arenaCreateTime", 0},   {"credits", 0},     {"xp", xp}};
}

class SystemMessagesTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        TakeEvents();
    }

    static SystemMessages& News() { return *Repository().GetSystemMessages(); }

    /// Whether it is announced.
    bool Receive(int type, const Val& data, int createdAt)
    {
        News().OnSysMessage(type, Tab{{"data", data}, {"created_at", createdAt}});
        // Taking the events also empties them, so each call is judged by its own events alone.
        return TakeEvents() == std::vector<int>{PLAYER_EVENT_SYSTEM_MESSAGE};
    }

    static std::vector<int> Types()
    {
        std::vector<int> types;
        for (const auto& message : News().GetMessages())
        {
            types.push_back(message->type);
        }
        return types;
    }
};
} // namespace

TEST_F(SystemMessagesTest, EachTypeHasItsOwnIdeaOfValidData)
{
    const struct
    {
        // Most invalid rows lack a field that their type needs or hold a value out of range: type
        // 4 needs its date, "money" needs credits and not an amount, and a battle needs an arena
        // other than 0.
        int type;
        Val valid;
        Val invalid;
    } cases[] = {
        {0, 1, 0},
        {1, 1, Arr{1}},
        {2, Battle(1), Battle(2, -1)},
        {2, Battle(3), Battle(0)},
        {4, Tab{{"gold", 0}, {"date", 0}}, Tab{{"gold", 5}}},
        {8, Tab{{"assetType", 5}, {"amount", -1}}, Tab{{"assetType", 6}, {"amount", 1}}},
        {8, Tab{{"assetType", 1}, {"amount", 1}}, Tab{{"assetType", 1}}},
        {8, Tab{{"assetType", 4}, {"data", Tab{}}}, Tab{{"assetType", 4}, {"amount", 1}}},
        {9, Tab{{"type", "money"}, {"credits", 1}}, Tab{{"type", "money"}, {"amount", 1}}},
        {9, Tab{{"type", "premium"}, {"amount", 1}}, Tab{{"type", "cake"}, {"amount", 1}}},
        {9, Tab{{"type", "vehicle"}, {"typeCD", 1}}, Tab{{"type", "item"}, {"amount", 1}, {"itemCD", 1}}},
        {15, Tab{{"isPremium", true}, {"expiryTime", 0}}, Tab{{"isPremium", true}}},
        {16, Tab{{"isPremium", true}, {"expiryTime", 0}}, Tab{{"expiryTime", 0}}},
        {17, Tab{{"isPremium", false}}, Tab{}},
    };
    int time = 0;
    for (const auto& [type, valid, invalid] : cases)
    {
        // Every message gets a time of its own, or it could be refused as a repeat instead of for
        // its data.
        EXPECT_TRUE(Receive(type, valid, ++time)) << type << valid;
        EXPECT_FALSE(Receive(type, invalid, ++time)) << type << invalid;
    }
    for (const int type : {-1, 3, 24, 28, 30, 31, 33})
    {
        EXPECT_FALSE(Receive(type, 1, ++time)) << type;
    }
    // Fourteen valid messages less two battles and the two rows that have "isPremium" true leave
    // 10.
    EXPECT_EQ(News().GetUnreadImportantCount(), 10); // all but the battles and the premium that runs
}

TEST_F(SystemMessagesTest, TheListIsByTimeWithoutRepeatsAndItsBattlesOutliveTheSession)
{
    EXPECT_TRUE(Receive(SystemMessages::AdminTextMessage, "Hello", 30));
    // Type and time are the same as before, and that makes it a repeat even though the text
    // differs.
    EXPECT_FALSE(Receive(SystemMessages::AdminTextMessage, "Hello again", 30));
    EXPECT_TRUE(Receive(SystemMessages::BattleResults, Battle(1, 700), 20));
    // A battle is recognised by its arena, so a different time does not make it new.
    EXPECT_FALSE(Receive(SystemMessages::BattleResults, Battle(1, 700), 25));
    EXPECT_TRUE(Receive(SystemMessages::ServerReboot, 1, 10));
    EXPECT_THAT(Types(), ElementsAre(0, 2, 6));

    RestartClient();
    ASSERT_TRUE(EnterHangar());
    // Only the battle is kept. The check is fatal because the next line takes the front of the
    // list.
    ASSERT_THAT(Types(), ElementsAre(2));
    const auto& battle = dynamic_cast<const SystemMessages::BattleResultSysMessage&>(*News().GetMessages().front());
    EXPECT_EQ(std::tuple(battle.createdAt, battle.handled, battle.result->xp), std::tuple(20, true, 700));
    EXPECT_THAT(TakeEvents(), Not(Contains(PLAYER_EVENT_SYSTEM_MESSAGE)));
}

TEST_F(SystemMessagesTest, ThePremiumsLastDayIsAnnouncedAndCountsAsUnreadOnlyOnceADay)
{
    constexpr int kNow = 1'000'000;
    // Ties the server's clock to kNow at the client's present time, so that the expiry times below
    // are exact distances from it.
    Hub().SetTimeCorrection(NQApp::Instance()->GetClientTime(), kNow);
    const auto leave = [](int seconds, std::uint64_t attributes = 1ull << 32) {
        Repository().GetStatsData()->SynchronizeData(
            Tab{{"account", Tab{{"attrs", attributes}, {"premiumExpiryTime", kNow + seconds}}}});
    };
    const auto shownAgo = [](int seconds) {
        ApplicationData().SetInt32("RookieLastPremiumNotificationTime", kNow - seconds);
    };

    // None of these is announced: one second too much is left, nothing is left, or the premium
    // attribute is missing. The longest time that counts is 86369 s, as the next steps show.
    leave(86370);
    leave(0);
    leave(100, 0);
    EXPECT_THAT(Types(), IsEmpty());

    shownAgo(86400);
    leave(86369);
    // One second short of a full day since the last notice. The message is still added to the
    // list, but this time it does not count as unread.
    shownAgo(86399);
    leave(86369);
    EXPECT_THAT(Types(), UnorderedElementsAre(31, 32));
    EXPECT_EQ(News().GetUnreadImportantCount(), 1);
}

TEST_F(SystemMessagesTest, ACompensationNamesItsVehiclesWhichTheRestThenLeavesOut)
{
    const int siskin = VehicleNamed("Siskin").GetValue();
    const int anvil = VehicleNamed("Anvil").GetValue();
    const int mallet = VehicleNamed("Mallet").GetValue();
    const auto inPlaceOf = [](const Tab& vehicles, int gold, int credits) {
        return Tup{Tab{{"vehicles", vehicles}}, Tab{{"gold", gold}, {"credits", credits}}};
    };

    std::vector<int32_t> ids;
    // The second entry names no vehicle and is skipped with its 7 gold and 7 credits, so the sums
    // are 5 + 0 and 100 + 200. The vehicles that were named are collected in ids.
    EXPECT_EQ(
        SystemMessages::GetCompensationString(
            Arr{inPlaceOf({{siskin, None}}, 5, 100), inPlaceOf({}, 7, 7), inPlaceOf({{anvil, None}}, 0, 200)}, ids),
        L"In place of LT-1 Siskin, SK 1 Anvil you receive 5 gold, 300 credits");

    std::wstring added;
    std::wstring removed;
    // Needs the ids filled above: they keep the Siskin out of the added vehicles. A negative key
    // means a vehicle taken away, and the Anvil is listed as such although it was named before.
    // Key 0 names nothing.
    SystemMessages::GetVehicleNames(Tab{{siskin, 1}, {mallet, 1}, {-anvil, 1}, {0, 1}}, added, removed, ids, false);
    EXPECT_EQ(added + L"; " + removed, L"MK 2 Mallet; SK 1 Anvil");
}
