#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Hangar/Inventory/InventorySlotBase.h"
#include "Classes/Hangar/Inventory/UIInventoryAmmoController.h"
#include "Classes/Hangar/Inventory/UIInventoryAmmoInfoDialog.h"
#include "Classes/Hangar/Inventory/UIInventoryEquipmentInfo.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

#include <gmock/gmock.h>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
using Item = InventorySlotBase::SlotItemInfo;

Item Priced(int32_t id, const Price& price)
{
    Item item;
    item.itemId = id;
    item.price = price;
    return item;
}

TEST(InventoryPriceOrder, CreditsComeFirstThenGoldThenCreditsThenId)
{
    std::vector<Item> items = {Priced(1, Price(0, 20)),  Priced(2, Price(500, 0)),  Priced(3, Price(300, 0)),
                               Priced(4, Price(300, 0)), Priced(5, Price(100, 10)), Priced(6, Price(50, 10))};
    std::ranges::sort(items, InventorySlotBase::InventoryPriceComparator());
    std::vector<int32_t> ids;
    for (const Item& item : items)
    {
        ids.push_back(item.itemId);
    }
    EXPECT_THAT(ids, ElementsAre(3, 4, 2, 6, 5, 1));
}

TEST(InventoryAmmoSlot, APaymentInCreditsIsMarkedByTheSign)
{
    const auto slot = MakeRef<InventoryAmmoSlot>();
    slot->SetCount(30);
    EXPECT_EQ(slot->GetCurrentItemInfo().count, 30);
    slot->SetCurrencyConverted(true);
    EXPECT_EQ(slot->GetCurrentItemInfo().compactDescr.GetValue(), 0) << "nothing to mark";

    const auto equipment = MakeRef<InventoryEquipmentSlot>();
    equipment->SetCount(30);
    EXPECT_EQ(equipment->GetCurrentItemInfo().count, 0);
}

TEST(AmmoTotal, ShellsBoughtAndSoldMeetInCredits)
{
    using Change = UIInventoryAmmoController::Change;
    const Price credits(100, 0);
    const Price gold(0, 3);
    // Ten bought for 1 000; five gold ones sold back at half of 5 x 3 x 400.
    EXPECT_EQ(UIInventoryAmmoController::TotalOf({Change{credits, 10}, Change{gold, -5}}, 400, 0.5f), Price(-2000, 0));
    EXPECT_EQ(UIInventoryAmmoController::TotalOf({Change{gold, 2}}, 400, 0.5f), Price(0, 6));
    EXPECT_EQ(UIInventoryAmmoController::TotalOf({Change{gold, 2, true}}, 400, 0.5f), Price(2400, 0));
    const Price nothing =
        UIInventoryAmmoController::TotalOf({Change{gold, 0, true}, Change{Price::None, 4}}, 400, 0.5f);
    EXPECT_FALSE(nothing.HasCredits() || nothing.HasGold());
}

class InventoryWidgetTest : public GarageWidgetTest
{
};

TEST_F(InventoryWidgetTest, TheFillingBarSharesItsWidth)
{
    const auto bar = MakeRef<UIInventoryFillingPanel>(Rect(0, 0, 200, 14));
    bar->SetColors({Color::White, Color::Black, Color::White}, {0.25f, 0.5f, 0.25f});
    ASSERT_EQ(bar->GetSegmentRects().size(), 3u);
    EXPECT_EQ(bar->GetSegmentRects()[1], Rect(50, 0, 100, 14));
    EXPECT_EQ(bar->GetSegmentRects()[2], Rect(150, 0, 50, 14));
}

TEST_F(InventoryWidgetTest, AShellIsDescribedWithItsSpreads)
{
    Shell shell;
    shell.kind = Shell::ARMOR_PIERCING;
    shell.caliber = 75;
    shell.armorDamage = 110;
    const auto dialog = MakeRef<UIInventoryAmmoInfoDialog>(Rect(0, 0, 1024, 768));
    dialog->DisplayInfo(shell, 92, 30, 60);
    const ControlBinder ui(dialog.Get());
    const auto text = [&](const char* path) { return ui.Get<UIStaticText>(path)->GetText(); };
    EXPECT_EQ(text("caliber/value"), L"75");
    EXPECT_EQ(text("penetration/value"), L"69 - 115");
    EXPECT_EQ(text("damage/value"), L"82 - 138");
    EXPECT_EQ(text("count/value"), L"30/60");
    EXPECT_FALSE(ui.Get("radius")->GetVisible());
    EXPECT_EQ(ui.Get("count")->GetPosition(), ui.Get("radius")->GetPosition());

    shell.kind = Shell::HIGH_EXPLOSIVE;
    shell.explosionRadius = 0.35f;
    dialog->DisplayInfo(shell, 92, 30, 60);
    EXPECT_EQ(text("radius/value"), L"0.35");
    EXPECT_TRUE(ui.Get("radius")->GetVisible());
    EXPECT_GT(ui.Get("count")->GetPosition().y, ui.Get("radius")->GetPosition().y);
}
} // namespace
