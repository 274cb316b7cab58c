/*
 * Feeds hand-made shop data to ShopData and checks the prices, discounts and events that result.
 * Most tests go through Apply, which passes both the data and their pickled bytes; the fixture
 * records two kinds of event in the order in which they fire. Discounts compare the current
 * figures with those under "defaults". The last two tests follow the cache instead: bytes are
 * loaded from a document, described by size and checksum, and then either accepted as a shop or
 * dropped.
 */
#include "Classes/NQ/Account/Shop/ShopData.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/EngineTest.h"

using namespace OC;
using namespace Pelma;
using namespace testing;

namespace
{
constexpr int kNone = Unset::INT;

/// Of nation 1: the vehicles by their id, the chassis by descriptor.
Tab Items(const Tab& vehicles, const Tab& chassis = {})
{
    // Each table is a pair whose first half holds the prices. Its position in the array is the
    // item type: an empty one at 0, vehicles at 1, chassis at 2. Nation 2 has None in place of
    // tables, which must be accepted too.
    const auto tableOf = [](const Tab& prices) { return Tup{prices, None}; };
    return {{1, Arr{tableOf({}), tableOf(vehicles), tableOf(chassis)}}, {2, None}};
}

ItemCompactDescr Vehicle(int id)
{
    return {ItemType::Vehicle, Nations::Germany, id};
}

Arr ByLevel(int amount)
{
    return Arr::from(std::vector(10, amount));
}

class ShopDataTest : public Testing::EngineTest
{
protected:
    ShopDataTest()
    {
        for (const int event : {SHOP_EVENT_SYNCED, SHOP_EVENT_DAILY_XP_FACTOR})
        {
            // The vector is shared by both events and nothing clears it between calls to Apply, so
            // a test sees all that fired since it began.
            shop->AddEvent(event, [this, event] { events.push_back(event); });
        }
    }

    void Apply(const Tab& data) { shop->SynchronizeData(data, Dumps(data), false); }

    RefPtr<ShopData> shop = MakeRef<ShopData>();
    std::vector<int> events;
};
} // namespace

TEST_F(ShopDataTest, AnItemsDiscountIsNeverNegativeAndNothingWithoutAUsualPrice)
{
    const Tup usual{1000, 0};
    Apply({{"items", Items({{1, Tup{800, 0}}, {2, Tup{1200, 0}}, {3, Tup{0, 5}}, {4, usual}, {5, usual}, {6, usual}},
                           {{18, Tup{0, 30}}})},
           {"defaults",
            Tab{{"items", Items({{1, usual}, {2, usual}, {3, Tup{0, 10}}, {4, Tup{0, 0}}, {5, Tup{0, 9}}})}}}});

    // A discount is 1 - price / usual price, so 800 against 1000 gives 0.2. Vehicle 2 costs more
    // than usual and gets 0 instead of -0.2. Vehicle 4 has a usual price of nothing, 5 is usually
    // sold for gold but now for credits, 6 has no usual price and 7 no price at all.
    for (const auto& [id, discount] : {std::pair{1, 0.2f}, {2, 0}, {3, 0.5f}, {4, 0}, {5, 0}, {6, 0}, {7, 0}})
    {
        EXPECT_NEAR(shop->GetItemPriceDiscount(Vehicle(id)), discount, 1e-6) << id;
    }
    // The chassis was entered under its whole descriptor, 18, and is looked up by the same number,
    // unlike the vehicles with their bare ids.
    EXPECT_EQ(shop->GetItemPrice(ItemCompactDescr(18)), Price(0, 30));
    EXPECT_EQ(shop->GetItemPrice(Vehicle(7)), Price::None);
}

TEST_F(ShopDataTest, PacksAndRatesMayAlsoBeWorseThanUsual)
{
    Apply({{"premiumCost", Tab{{30, 2000}, {7, 1500}, {1, 250}}},
           {"slotsPrices", Tab{{1, 150}, {3, 100}}},
           {"exchangeRate", 480},
           {"freeXPConversion", Tup{35, 1}},
           {"defaults", Tab{{"premiumCost", Tab{{30, 2500}, {7, 1000}}},
                            {"slotsPrices", Tab{{1, 300}, {3, 0}}},
                            {"exchangeRate", 400},
                            {"freeXPConversion", Tup{25, 1}}}}});
    // Packs are cheaper when the figure falls: 1 - 2000 / 2500 is 0.2 and 1 - 1500 / 1000 is -0.5.
    // Rates are better when it rises: 480 / 400 - 1 is 0.2 and 35 / 25 - 1 is 0.4. A pack without
    // a usual price, or with one of 0, has a discount of 0.
    const std::vector discounts = {shop->GetPremiumDiscount(30),       shop->GetPremiumDiscount(7),
                                   shop->GetPremiumDiscount(1),        shop->GetSlotPackDiscount(1),
                                   shop->GetSlotPackDiscount(3),       shop->GetExchangeRateDiscount(),
                                   shop->GetFreeXPConversionDiscount()};
    EXPECT_THAT(discounts, Pointwise(FloatNear(1e-6f), {0.2f, -0.5f, 0.0f, 0.5f, 0.0f, 0.2f, 0.4f}));

    Apply({});
    EXPECT_EQ(shop->GetExchangeRateDiscount(), 0.0f);
    EXPECT_EQ(shop->GetFreeXPConversionDiscount(), 0.0f);
}

TEST_F(ShopDataTest, SchoolsGoByTheirMasteryAndTheirUsualPricesByTheirId)
{
    const auto school = [](int mastery, const Arr& credits, const Arr& gold) {
        return Tab{{"mastery", mastery}, {"creditsByLevel", credits}, {"goldByLevel", gold}};
    };
    Apply({{"setMasteryCost", Tab{{0, school(50, ByLevel(0), {})},
                                  {1, school(75, ByLevel(900), ByLevel(1))},
                                  {2, school(100, {}, ByLevel(30))},
                                  {3, school(100, ByLevel(1), {})}}},
           {"defaults", Tab{{"setMasteryCost", Tab{{2, Tab{{"goldByLevel", ByLevel(40)}}}}}}}});

    // A school with both tables, such as the one of mastery 75, is paid in credits and its gold is
    // ignored. Schools 2 and 3 share mastery 100, and the first of them stays: 30 gold, not 1
    // credit.
    EXPECT_THAT(shop->setMasteryCosts.at(50).prices, Each(FieldsAre(0, kNone)));
    EXPECT_THAT(shop->setMasteryCosts.at(75).prices, Each(FieldsAre(900, kNone)));
    EXPECT_THAT(shop->setMasteryCosts.at(100).prices, Each(FieldsAre(kNone, 30)));
    // Mastery 100 belongs to school 2, whose usual price is 40 gold: 1 - 30 / 40 = 0.25.
    EXPECT_EQ(shop->GetMasteryDiscount(100, 10), 0.25f);
    // In turn: a school without a usual price, the levels on either side of 1 to 10, and a mastery
    // that no school has.
    for (const auto& [mastery, level] : {std::pair{75, 1}, {100, 0}, {100, 11}, {90, 1}})
    {
        EXPECT_EQ(shop->GetMasteryDiscount(mastery, level), 0.0f) << mastery << " " << level;
    }
}

TEST_F(ShopDataTest, SomeFiguresOutliveDataThatDoNotMentionThem)
{
    const Tab lesson{{"bonus", Tab{{"gold", 5}, {"credits", Tab{{0, 500}, {7, 100}}}}}};
    Apply({{"items", Items({{1, Tup{801, 0}}})},
           {"dailyXPFactor", 3.0},
           {"exchangeRate", 500},
           {"sellPriceModifs", Tab{{"vehicle", 0.5}, {"shell", 0.25}}},
           {"gradeUpSkillCost", Arr{100, 200}},
           {"dropSkillsCost", Arr{Tab{{"gold", 0}, {"credits", 7}}, Tab{{"gold", 2}, {"credits", 7}}}},
           {"garage_tutorial", Tab{{17, lesson}, {18, lesson}, {-1, lesson}}}});
    // Half of 801 is 400.5, and the fraction is dropped.
    EXPECT_EQ(shop->GetItemSellPrice(Vehicle(1)), Price(400, 0));

    Apply({{"sellPriceModifs", Tab{{"equipment", 0.75}}},
           {"gradeUpSkillCost", Tab{{1, 250}}},
           {"garage_tutorial", Tab{{17, Tab{{"bonus", None}}}}}});
    // Both calls are in this list. The second brings no daily factor and so adds only the synced
    // event.
    EXPECT_THAT(events, ElementsAre(SHOP_EVENT_DAILY_XP_FACTOR, SHOP_EVENT_SYNCED, SHOP_EVENT_SYNCED));
    EXPECT_THAT(shop->itemPrices, IsEmpty());
    EXPECT_EQ(shop->exchangeRate, 500);
    // Modifiers are merged one by one: the first and last are from the first data, 0.75 is from
    // the second, and the third was never mentioned and stays at 1.
    EXPECT_THAT(shop->sellPriceModifs, FieldsAre(0.5f, 0.75f, 1.0f, 0.25f));
    // The costs may come as an array or as a table by index. The table replaces index 1 alone, so
    // index 0 keeps its 100.
    EXPECT_EQ(AvatarDescr().GetSkillCostForLevel({}, 0), 100);
    EXPECT_EQ(AvatarDescr().GetSkillCostForLevel({}, 1), 250);
    // A price in gold wins over one in credits unless it is 0: the first entry costs 7 credits,
    // the second 2 gold.
    EXPECT_EQ(shop->dropSkillsCosts.at(0).price, Price(7, 0));
    EXPECT_EQ(shop->dropSkillsCosts.at(1).price, Price(0, 2));
    // The later bonus of None does not erase the lesson. Its credits have six places, 0 to 5, so
    // the 100 under key 7 is left out.
    EXPECT_THAT(shop->tutorialBonuses[17], FieldsAre(5, kNone, kNone, Each(kNone), Each(kNone),
                                                     ElementsAre(500, kNone, kNone, kNone, kNone, kNone), IsEmpty()));
}

TEST_F(ShopDataTest, DataOfTheWrongShapeChangeNothing)
{
    const Tab shortTable{{"mastery", 75}, {"creditsByLevel", Arr{1, 2}}};
    for (const Tab::Entry& entry : {Tab::Entry{"items", Items({{1, 800}})},
                                    {"specialPremiumCost", Arr{}},
                                    {"setMasteryCost", Tab{{1, shortTable}}}})
    {
        EXPECT_ANY_THROW(Apply({{"rev", 9}, entry})) << entry.key;
    }
    // Each bad entry came with a good "rev" of 9. That it is still 0 shows that nothing is stored
    // before all of the data has been read.
    EXPECT_EQ(shop->rev, 0);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ShopDataTest, TheCacheIsDescribedByItsBytesAndForgottenWhenTheyAreNoShop)
{
    shop->LoadCacheFromFile(WriteDocument("shop.dat", "123456789"));
    shop->LoadCacheFromFile("~doc:/missing.dat");
    // The missing file did not disturb the nine bytes loaded before it.
    EXPECT_EQ(shop->GetCacheSize(), 9u);
    // The standard check value of CRC-32, which is defined as the checksum of these nine digits.
    EXPECT_EQ(shop->GetCacheCrc(), 0xCBF43926u);

    EXPECT_FALSE(shop->SynchronizeFromCache());
    EXPECT_EQ(shop->GetCacheSize(), 0u);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ShopDataTest, DataThatCannotBeCompressedLeaveNoOlderCacheBehind)
{
    const FilePath file = "~doc:/shop.dat";
    // The long run of spaces gives the compressor something to shrink; the short data below have
    // no such padding.
    shop->DumpToFile(Dumps(Tab{{"rev", 3}, {"padding", std::string(500, ' ')}}), file);
    shop->LoadCacheFromFile(file);
    ASSERT_TRUE(shop->SynchronizeFromCache());
    EXPECT_EQ(shop->rev, 3);

    shop->DumpToFile(Dumps(Tab{{"rev", 4}}), file);
    EXPECT_FALSE(FileSystem::IsFile(file));
    // Neither the file nor the copy loaded from it earlier may stand in for the newer data.
    EXPECT_FALSE(shop->SynchronizeFromCache());
}
