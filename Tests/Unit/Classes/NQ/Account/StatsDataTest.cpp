/*
 * Checks how StatsData takes in the account's figures, which events it raises and what it refuses.
 * The fixture listens in two ways: callbacks note the number of each event, and OnUnlocksUpdated
 * receives the set of new unlocks. Apply hands over one piece of data and returns the events it
 * caused, so successive calls can be judged separately while the stats themselves build up.
 */
#include "Classes/NQ/Account/Stats/StatsData.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "DevServer/Records/StatisticsRecord.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/EngineTest.h"

using namespace OC;
using namespace testing;

namespace
{
const ItemCompactDescr kOne(1);
const ItemCompactDescr kTwo(2);

class StatsDataTest : public Testing::EngineTest, public StatsDiffListener
{
protected:
    StatsDataTest()
    {
        stats->AddListener(this);
        // Counting from the first event to the last relies on the enumerators being consecutive;
        // one added after the last would go unheard.
        for (int event = STATS_EVENT_MONEY; event <= STATS_EVENT_AUTH_METHODS; ++event)
        {
            stats->AddEvent(event, [this, event] { events.push_back(event); });
        }
    }

    std::vector<int> Apply(const Tab& data)
    {
        stats->SynchronizeData(data);
        return std::exchange(events, {});
    }

    // Each call overwrites the set, so a test sees the latest announcement and not a sum.
    void OnUnlocksUpdated(const std::set<ItemCompactDescr>& items) override { unlocked = items; }

    Dossiers dossiers;
    Pelma::RefPtr<StatsData> stats = Pelma::MakeRef<StatsData>();
    std::vector<int> events;
    std::set<ItemCompactDescr> unlocked;
};
} // namespace

TEST_F(StatsDataTest, WhatTheDataMentionIsAnnouncedOnceAndInOrder)
{
    const DevServer::StatisticsRecord record{.values = {{"wins", 12}}, .entries = {}};
    // The events come in a fixed order that is not that of the keys here. A key counts as
    // mentioned even when its value is None.
    EXPECT_THAT(Apply({{"account", Tab{{"attrs", 1ull << 32}, {"premiumExpiryTime", 99}}},
                       {"garageTutorial", Tab{{"completeStatus", 2}}},
                       {"stats", Tab{{"pushNotificationsMask", 3},
                                     {"dossier", record.EncodeForAccount()},
                                     {"slots", 5},
                                     {"vehTypeLocks", None},
                                     {"multipliedXPVehs", None},
                                     {"eliteVehicles", None},
                                     {"unlocks", None},
                                     {"vehTypeXP", None},
                                     {"freeXP", 30},
                                     {"gold", 20},
                                     {"credits", 10},
                                     {"vehicleSellsLeft", 4}}}}),
                ElementsAre(11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12));
    EXPECT_EQ(stats->GetDossierDescr()->GetWins(), 12u);

    // The tutorial's last step changes without an event, so it has to be read through its getter.
    EXPECT_THAT(Apply({{"garageTutorial", Tab{{"lastStep", 6}}}}), IsEmpty());
    EXPECT_EQ(stats->GetLastStep(), 6);
    EXPECT_THAT(Apply({{"account", Tab{{"attrs", None}}}}), ElementsAre(STATS_EVENT_ACCOUNT_ATTRS));
    // None for the attributes is announced like any other value but leaves the earlier ones in
    // force.
    EXPECT_TRUE(stats->IsPremiumAccount());

    stats->SetAccountAuthMethods(StatsData::AUTH_EMAIL);
    stats->SetAccountAuthMethods(StatsData::AUTH_EMAIL);
    // Setting the same methods again changes nothing and is not announced a second time.
    EXPECT_THAT(events, ElementsAre(STATS_EVENT_AUTH_METHODS));
}

TEST_F(StatsDataTest, CollectionsOnlyGrowUnlessTheServerReplacesThem)
{
    Apply({{"stats", Tab{{"unlocks", Arr{1}}, {"vehTypeXP", Tab{{1, 100}}}, {"multipliedXPVehs", Arr{1}}}}});
    Apply({{"economics", Tab{{"unlocks", Arr{2}}, {"eliteVehicles", Arr{2}}}},
           {"stats", Tab{{"vehTypeXP", Tab{{2, 200}}}, {"multipliedXPVehs", Arr{2}}}}});
    EXPECT_THAT(stats->GetUnlocks(), ElementsAre(kOne, kTwo));
    // The listener is told only what is new, whereas GetUnlocks returns old and new together.
    EXPECT_THAT(unlocked, ElementsAre(kTwo));
    EXPECT_THAT(stats->GetEliteVehicles(), ElementsAre(kTwo));
    EXPECT_THAT(stats->GetVehTypeXP(), ElementsAre(Pair(kOne, 100), Pair(kTwo, 200)));
    EXPECT_TRUE(stats->IsMultipliedXPVehicle(kOne));

    // The key made of a name and "_r" replaces the whole collection. It also wins over the plain
    // key beside it, so not even vehicle 1 is left.
    Apply({{"stats", Tab{{"multipliedXPVehs", Arr{1}}, {Tup{"multipliedXPVehs", "_r"}, Arr{}}}}});
    EXPECT_FALSE(stats->IsMultipliedXPVehicle(kOne) || stats->IsMultipliedXPVehicle(kTwo));
}

TEST_F(StatsDataTest, DataOfTheWrongShapeChangeNothing)
{
    EXPECT_ANY_THROW(Apply({{"stats", Tab{{"credits", 10}, {"vehTypeXP", Tab{{1, Arr{}}}}}}}));
    // The credits were well formed, but the bad table next to them makes the whole update fail
    // before anything is stored.
    EXPECT_EQ(stats->GetCredits(), 0);
    EXPECT_THAT(events, IsEmpty());
}
