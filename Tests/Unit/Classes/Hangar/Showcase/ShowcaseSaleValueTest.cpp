/*
 * Checks ComputeSaleValue on one owned vehicle by changing a single consumable and comparing the
 * equipment part of the result. SetUp finds the vehicle in the inventory, SaleWith values a copy
 * of its properties, and Consumable picks items from the shop's own prices.
 */
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/Showcase/UIHangarShowcaseController.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;

namespace
{
class ShowcaseSaleValueTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        owned = Repository().GetInventoryData()->GetVehiclePropertyByCompDescr(VehicleNamed("Siskin"));
        ASSERT_TRUE(owned);
        descr = VehicleDescr::Create(owned->compDescr);
        ASSERT_TRUE(descr);
    }

    /// The first consumable that the shop prices only in the given way.
    static ItemCompactDescr Consumable(bool forCredits)
    {
        for (const auto& [item, price] : Repository().GetShopData()->itemPrices)
        {
            // Gold is asked for in both cases, so true finds an item priced in credits as well as
            // gold, and false one priced in gold but not in credits.
            if (item.GetItemType() == ItemType::Equipment && price.HasCredits() == forCredits && price.HasGold())
            {
                return item;
            }
        }
        return ItemCompactDescr::INVALID_VALUE;
    }

    UIHangarShowcaseController::SaleValue SaleWith(ItemCompactDescr consumable) const
    {
        // A copy keeps the repository's own entry unchanged. The shells are the same each time and
        // the second consumable is empty, so two results differ by the given item alone.
        VehicleProperties copy(owned->invId, owned->compDescr);
        copy.shells = owned->shells;
        copy.eqs = {consumable, ItemCompactDescr::INVALID_VALUE};
        return UIHangarShowcaseController::ComputeSaleValue(descr.Get(), &copy, *Repository().GetShopData());
    }

    const VehicleProperties* owned = nullptr;
    RefPtr<VehicleDescr> descr;
};
} // namespace

TEST_F(ShowcaseSaleValueTest, AConsumableSoldOnlyForGoldBringsNoCredits)
{
    const ItemCompactDescr goldOnly = Consumable(false);
    ASSERT_NE(goldOnly, ItemCompactDescr::INVALID_VALUE) << "the shop has no gold-only consumable";
    const auto without = SaleWith(ItemCompactDescr::INVALID_VALUE);
    EXPECT_EQ(SaleWith(goldOnly).equipment, without.equipment);

    // A shop with no item at both prices skips this half without failing.
    if (const ItemCompactDescr forCredits = Consumable(true); forCredits != ItemCompactDescr::INVALID_VALUE)
    {
        EXPECT_GT(SaleWith(forCredits).equipment, without.equipment);
    }
}

TEST_F(ShowcaseSaleValueTest, NothingIsWorthAnythingWithoutTheVehiclesProperties)
{
    const auto value = UIHangarShowcaseController::ComputeSaleValue(descr.Get(), nullptr, *Repository().GetShopData());
    EXPECT_EQ(value.vehicle + value.equipment + value.optionalDevices, 0);
}
