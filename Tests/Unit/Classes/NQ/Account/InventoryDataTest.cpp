/*
 * Checks how the inventory merges server data and what it announces afterwards. The fixture
 * subscribes both as a listener and to each numbered event, and writes what it hears into one
 * string, so a single comparison covers content and order. Apply passes in data and returns the
 * string; the tests then read the stored vehicles. Vehicles are found by inventory id or by type,
 * and both ways must agree as they come and go.
 */
#include "Classes/NQ/Account/Inventory/InventoryData.h"

#include "Libs/pickle/Val.h"
#include "Tests/Support/EngineTest.h"

using namespace OC;
using namespace testing;

namespace
{
// A vehicle's descriptor begins with the two bytes of its type.
const ItemCompactDescr kScout(0x0101);
const ItemCompactDescr kHeavy(0x0201);
// The type is read low byte first: \x01\x01 gives 257 and \x01\x02 gives 0x0201, or 513. The
// announcements below show these numbers.
const std::string kScoutBytes = "\x01\x01 and the modules";
const std::string kHeavyBytes = "\x01\x02 and the modules";

class InventoryDataTest : public Testing::EngineTest, public InventoryDiffListener
{
protected:
    InventoryDataTest()
    {
        // Both subscriptions come before the first data, so heardAtFirst would hold anything
        // announced for them. Those data give the scout id 7 and the heavy id 8.
        inventory->AddListener(this);
        for (int event = INVENTORY_EVENT_VEHICLES_LIST; event <= INVENTORY_EVENT_AVATAR; ++event)
        {
            inventory->AddEvent(event, [this, event] { heard += std::to_string(event) + " "; });
        }
        heardAtFirst = ApplyToVehicles({{"compDescr", Tab{{7, kScoutBytes}, {8, kHeavyBytes}}}});
    }

    /// What it has announced: each event's number, followed by what the listener was given.
    std::string Apply(const Tab& data, bool isFull = false)
    {
        inventory->SynchronizeData(data, isFull);
        return std::exchange(heard, {});
    }

    std::string ApplyToVehicles(const Tab& properties) { return Apply({{"inventory", Tab{{1, properties}}}}); }
    // Valid only while the scout is in the inventory, as the pointer is not checked.
    VehicleProperties& Scout() const { return *inventory->GetVehiclePropertyByCompDescr(kScout); }

    void Note(const char* what, const std::set<int32_t>& ids) { heard += what + PrintToString(ids) + " "; }
    // Turns the descriptors into plain numbers, so ids and items are printed alike and in
    // ascending order.
    void Note(const char* what, const std::set<ItemCompactDescr>& items)
    {
        std::set<int32_t> values;
        std::ranges::transform(items, std::inserter(values, values.end()), &ItemCompactDescr::GetValue);
        Note(what, values);
    }

    using Items = std::set<ItemCompactDescr>;
    void OnVehilesListUpdated(const Items& types, const AvatarDescr&) override { Note("list", types); }
    void OnVehilesPropertiesUpdated(const std::set<int32_t>& ids) override { Note("properties", ids); }
    void OnVehilesLocksUpdated(const std::set<int32_t>& ids) override { Note("locks", ids); }
    void OnVehileDescrUpdated(const Items& types) override { Note("refitted", types); }
    void OnModulesListUpdated(const Items& modules) override { Note("modules", modules); }
    void OnAvatarUpdated(const AvatarDescr&) override { heard += "crew "; }

    Pelma::RefPtr<InventoryData> inventory = Pelma::MakeRef<InventoryData>();
    std::string heard;
    std::string heardAtFirst;
};
} // namespace

TEST_F(InventoryDataTest, TheFirstDataAreSilentAndLaterOnesAnnouncedInOrder)
{
    EXPECT_EQ(heardAtFirst, "");
    // The locks are given first but announced last, as the order is the inventory's own. Vehicle
    // 99 is unknown and its lock is not reported, while storage 12 is logged as an error and
    // announces nothing.
    EXPECT_EQ(Apply({{"cache", Tab{{"vehsLock", Tab{{8, 2}, {99, 1}}}}},
                     {"inventory", Tab{{1, Tab{{"settings", Tab{{7, 4}}}, {"compDescr", Tab{{7, kScoutBytes}}}}},
                                       {4, Tab{{260, 0}}},
                                       {12, Tab{{"compDescr", ""}}}}}}),
              "5 crew 4 modules{ 260 } 0 list{ 257 } 3 refitted{ 257 } 1 properties{ 7 } 2 locks{ 8 } ");
    EXPECT_EQ(inventory->GetVehiclePropertyByInvId(8)->lock, 2);
    EXPECT_TRUE(inventory->IsItemInInventory(ItemCompactDescr(260)));
    EXPECT_TRUE(log.Contains("Storage is not empty"));

    EXPECT_EQ(Apply({{"inventory", Tab{{4, Tab{{260, None}}}}}}), "4 modules{ 260 } ");
    EXPECT_FALSE(inventory->IsItemInInventory(ItemCompactDescr(260)));
    // None in place of the whole table removes no vehicle, yet the list is still announced, with
    // an empty set.
    EXPECT_EQ(ApplyToVehicles({{"compDescr", None}}), "0 list{} ");
    EXPECT_EQ(Apply({{"stats", Tab{{"credits", 1}}}}), "");
}

TEST_F(InventoryDataTest, WholeDataFreeTheVehiclesTheyDoNotNameAsLocked)
{
    Apply({{"cache", Tab{{"vehsLock", Tab{{7, 1}, {8, 2}}}}}});
    // A difference leaves the locks it does not name alone.
    EXPECT_EQ(Apply({{"cache", Tab{{"vehsLock", Tab{{8, 1}}}}}}), "2 locks{ 8 } ");
    EXPECT_EQ(Scout().lock, 1);

    // Back from a battle, the whole account names only the vehicle that is still locked.
    EXPECT_EQ(Apply({{"cache", Tab{{"vehsLock", Tab{{8, 1}}}}}}, true), "2 locks{ 7, 8 } ");
    EXPECT_EQ(Scout().lock, 0);
    EXPECT_EQ(inventory->GetVehiclePropertyByInvId(8)->lock, 1);
    EXPECT_EQ(Apply({{"cache", Tab{{"vehsLock", Tab{}}}}}, true), "2 locks{ 8 } ");
    EXPECT_EQ(inventory->GetVehiclePropertyByInvId(8)->lock, 0);
}

TEST_F(InventoryDataTest, AVehicleGoesWithItsDescriptorAndMayReturnUnderAnotherId)
{
    // The unknown id 99 is passed over. The repair entry of the vehicle just removed changes
    // nothing, so the properties are announced with an empty set.
    EXPECT_EQ(ApplyToVehicles({{"compDescr", Tab{{7, None}, {99, None}}}, {"repair", Tab{{7, None}}}}),
              "0 list{ 257 } 1 properties{} ");
    EXPECT_FALSE(inventory->IsItemInInventory(kScout));
    EXPECT_EQ(inventory->GetVehiclePropertyByInvId(7), nullptr);

    // The new one is named before the old one has gone.
    ApplyToVehicles({{"compDescr", Tab{{9, kHeavyBytes}, {8, None}}}});
    ASSERT_THAT(inventory->GetVehicles(), SizeIs(1));
    ASSERT_TRUE(inventory->IsItemInInventory(kHeavy));
    // Removing id 8 must not take away the entry of its type, which by then belongs to id 9.
    EXPECT_EQ(inventory->GetVehiclePropertyByCompDescr(kHeavy)->invId, 9);
}

TEST_F(InventoryDataTest, PropertiesAreReplacedWholeAndNoneResetsOnlyTheRepair)
{
    const ItemCompactDescr shell(10);
    // Shells come as pairs of item and count, so 10 and 30 make one entry and the unpaired 26 is
    // dropped.
    ApplyToVehicles({{"shells", Tab{{7, Arr{10, 30, 26}}}},
                     {"shellsLayout", Tab{{7, Tab{{Tup{3, 4}, Arr{10, 40}}}}}},
                     {"eqs", Tab{{7, Arr{0, 11}}}},
                     {"eqsLayout", Tab{{7, Arr{27, 11}}}},
                     {"repair", Tab{{7, Tup{150, 20}}}}});
    EXPECT_EQ(std::pair(Scout().repairCost, Scout().health), std::pair(150, 20));
    EXPECT_THAT(Scout().shellsLayout,
                ElementsAre(ShellLayoutInfo{ItemCompactDescr(3), ItemCompactDescr(4), {{shell, 40}}}));

    ApplyToVehicles({{"shells", Tab{{7, None}}}, {"eqsLayout", Tab{{7, Arr{43}}}}, {"repair", Tab{{7, None}}}});
    // None left the shells as they were. The new equipment layout replaced both old items instead
    // of merging with them, and the repair went back to no cost and a health of -1.
    EXPECT_THAT(Scout().shells, ElementsAre(ShellInfo{shell, 30}));
    // An empty slot arrives as 0 and is kept as an invalid item, so the equipment after it stays
    // in its place.
    EXPECT_THAT(Scout().eqs, ElementsAre(ItemCompactDescr::INVALID_VALUE, ItemCompactDescr(11)));
    EXPECT_THAT(Scout().eqsLayout, ElementsAre(ItemCompactDescr(43)));
    EXPECT_EQ(std::pair(Scout().repairCost, Scout().health), std::pair(0, -1));
}

TEST_F(InventoryDataTest, AnEntryOfTheWrongShapeCostsOnlyItself)
{
    // A descriptor that is no string and a repair without its second number are each logged once
    // and skipped. Vehicle 8, in the same table, still gets its repair and is the one announced.
    EXPECT_EQ(ApplyToVehicles({{"compDescr", Tab{{9, 5}}}, {"repair", Tab{{7, Tup{150}}, {8, Tup{1, 2}}}}}),
              "0 list{} 1 properties{ 8 } ");
    EXPECT_EQ(Scout().repairCost, 0);
    EXPECT_THAT(inventory->GetVehicles(), SizeIs(2));
    EXPECT_THAT(log.Errors(), SizeIs(2));
}
