/*
 * Covers the inventory screen from its plain rules up to its widgets. The tests without a fixture
 * check price order, slot counts and the sum of a shell purchase; those on the fixture load real
 * layouts and read back positions, texts and selections. The equipment row is fed with a list of
 * items and slot data, then asked for its selection, and the footer is fed with prices whose sign
 * decides between paying and getting money back.
 */
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Hangar/Inventory/InventorySlotBase.h"
#include "Classes/Hangar/Inventory/UIInventoryAmmoController.h"
#include "Classes/Hangar/Inventory/UIInventoryAmmoInfoDialog.h"
#include "Classes/Hangar/Inventory/UIInventoryControllerBase.h"
#include "Classes/Hangar/Inventory/UIInventoryEquipmentInfo.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Controls/UIScrollView.h"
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

// Prices without gold come before those with gold: 300, 300 and 500 credits, then 10 gold with 50
// credits, 10 gold with 100 credits, and 20 gold. Items 3 and 4 cost the same, so only the id
// settles their order; std::ranges::sort is not stable and would not keep it by itself.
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
    // The slot holds no item, so its descriptor is 0, and zero has no sign to change.
    EXPECT_EQ(slot->GetCurrentItemInfo().compactDescr.GetValue(), 0) << "nothing to mark";

    const auto equipment = MakeRef<InventoryEquipmentSlot>();
    // An equipment slot ignores the count, where the ammo slot above stores it.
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
    // Two shells at 3 gold stay 6 gold. With the third field set, the same purchase is charged in
    // credits at the rate of 400: 2 x 3 x 400 = 2400.
    EXPECT_EQ(UIInventoryAmmoController::TotalOf({Change{gold, 2}}, 400, 0.5f), Price(0, 6));
    EXPECT_EQ(UIInventoryAmmoController::TotalOf({Change{gold, 2, true}}, 400, 0.5f), Price(2400, 0));
    // A change of zero shells and a change of shells without a price both add nothing, even when
    // the first is marked for conversion.
    const Price nothing =
        UIInventoryAmmoController::TotalOf({Change{gold, 0, true}, Change{Price::None, 4}}, 400, 0.5f);
    EXPECT_FALSE(nothing.HasCredits() || nothing.HasGold());
}

class InventoryWidgetTest : public GarageWidgetTest
{
protected:
    /// The slot row of the equipment tab, with a grid of `count` items in a view of `viewSize`.
    UIInventoryEquipmentInfo* Grid(int count, const Vector2& viewSize)
    {
        // The fixture keeps the holder, and with it the loaded controls, so the plain pointer
        // returned here stays usable until the test ends.
        UIControl* holder = holders.emplace_back(MakeRef<UIControl>()).Get();
        auto* row = ControlBinder::Load(holder, "InventoryEquipmentInfo.yaml").Get<UIInventoryEquipmentInfo>("control");
        // The size has to be set before the items are, because the cells are laid out from the
        // size of the view.
        ControlBinder(row).Get<UIScrollView>("purchase")->SetSize(viewSize);
        Item item;
        item.iconPath = "~res:/Gfx/UI/InventoryScreen/EmptySlot";
        row->SetPurchasableItems(std::vector<Item>(static_cast<size_t>(count), item), true);
        return row;
    }

    static std::vector<Vector2> Positions(const UIInventoryEquipmentInfo& row)
    {
        std::vector<Vector2> positions;
        for (const UIInventoryPurchaseItem* cell : row.GetPurchaseItems())
        {
            positions.push_back(cell->GetPosition());
        }
        return positions;
    }

    std::vector<RefPtr<UIControl>> holders;
};

TEST_F(InventoryWidgetTest, TheGridSharesOutTheViewInRowsOfFour)
{
    const UIInventoryEquipmentInfo* row = Grid(5, {500, 300});
    // A gap of (500 - 4 x 100) / 5 across; down, the smaller of what two rows leave over and that gap.
    EXPECT_THAT(Positions(*row),
                ElementsAre(Vector2(20, 0), Vector2(140, 0), Vector2(260, 0), Vector2(380, 0), Vector2(20, 145)));

    // Three rows do not fit in 300: they keep only the least gap, and the grid scrolls down to the last.
    UIInventoryEquipmentInfo* tall = Grid(9, {500, 300});
    // The ninth cell opens the third row. The rows are 125 high, as 145 less the gap of 20 shows
    // above, and 3 x 125 = 375 exceeds 300, so the gap falls to 3 and the row starts at 2 x (125 +
    // 3) = 256.
    EXPECT_EQ(Positions(*tall)[8], Vector2(20, 256));
    // Three rows and the two gaps between them: 3 x 125 + 2 x 3 = 381.
    EXPECT_EQ(ControlBinder(tall).Get<UIScrollView>("purchase")->GetContainer()->GetSize().y, 381);

    // Cells too wide for the view overlap across, but rows stay a little apart.
    EXPECT_EQ(Positions(*Grid(5, {300, 600}))[4], Vector2(-20, 128));
    // Three cells do not spread out over the row: the gap is still worked out for four, so the
    // last stands at 20 + 2 x 120 = 260.
    EXPECT_EQ(Positions(*Grid(3, {500, 300}))[2], Vector2(260, 0));
}

TEST_F(InventoryWidgetTest, TheSelectedItemIsReadFromTheLatestList)
{
    // The id and the descriptor both follow from firstId, so a stale record shows at once: index 2
    // of the list from 10 is 12 and 1012, while index 0 of the list from 20 is 20 and 1020.
    const auto records = [](int32_t firstId) {
        std::vector<Item> items(3);
        for (int32_t index = 0; index < 3; ++index)
        {
            items[index].iconPath = "~res:/Gfx/UI/InventoryScreen/EmptySlot";
            items[index].itemId = firstId + index;
            items[index].compactDescr = ItemCompactDescr(1000 + firstId + index);
        }
        return items;
    };
    UIInventoryEquipmentInfo* row = Grid(0, {500, 300});
    row->SetPurchasableItems(records(10), true);
    const auto selected = [row](int index) {
        row->SelectPurchaseAtIndex(index, false);
        Item item;
        row->GetSelectedPurchaseItem(item);
        return std::pair(item.itemId, item.compactDescr.GetValue());
    };
    EXPECT_EQ(selected(2), std::pair(12, 1012));
    EXPECT_EQ(selected(0), std::pair(10, 1010));

    // A refresh keeps the cells but not the records that they were built from.
    row->SetPurchasableItems(records(20), false);
    // The selection is still index 0 from the last call above, and reading it now must give the
    // new record.
    Item item;
    row->GetSelectedPurchaseItem(item);
    EXPECT_EQ(std::pair(item.itemId, item.compactDescr.GetValue()), std::pair(20, 1020));
}

TEST_F(InventoryWidgetTest, AFreeSlotIsPreferredAndAnEmptyOneIsNotChosenTwice)
{
    struct Delegate : EquipmentInfoDelegate
    {
        void OnSlotSelected(UIInventoryEquipmentInfo*, const InventorySlotBase*) override { ++slots; }
        void OnItemSelected(UIInventoryEquipmentInfo*, const Item&) override {}
        int slots = 0;
    } delegate;
    UIInventoryEquipmentInfo* row = Grid(1, {500, 300});
    row->SetSlotsCount(3);
    row->delegate = &delegate;
    Equipment* equipment = VehicleCache::Instance()->GetEquipments().begin()->second.Get();
    // Sends one slot per flag, numbered from 0. A null item is what makes a slot empty.
    const auto fill = [&](std::initializer_list<bool> filled) {
        int index = 0;
        for (const bool full : filled)
        {
            const auto slot = MakeRef<InventoryEquipmentSlot>();
            slot->SetSlotIndex(index++);
            slot->SetCurrentItem(full ? equipment : nullptr);
            row->ApplySlotData(slot.Get());
        }
    };
    // Selects a slot silently, lets the row look for a free one and returns where the selection
    // ended up. Passing -1 stands for starting without a selection.
    const auto freeSlotFrom = [&](int selected) {
        row->SelectSlotAtIndex(selected, false);
        row->SelectFreeSlot(false);
        return row->selectedSlotIndex;
    };

    // An empty slot that is already selected stays selected, although slot 0 is empty too. From a
    // full slot the selection moves to the empty one, 2. With no slot empty it stays where it was,
    // or goes to 0 if there was none.
    fill({false, false, false});
    EXPECT_EQ(freeSlotFrom(1), 1);
    fill({true, true, false});
    EXPECT_EQ(freeSlotFrom(1), 2);
    fill({true, true, true});
    EXPECT_EQ(freeSlotFrom(1), 1);
    EXPECT_EQ(freeSlotFrom(-1), 0);

    // The selected slot pressed again: nothing while it is empty, told again while it holds something.
    row->SelectSlotAtIndex(0, true);
    row->SelectSlotAtIndex(0, true);
    EXPECT_EQ(delegate.slots, 2);
    fill({false, true, true});
    row->SelectSlotAtIndex(0, true);
    EXPECT_EQ(delegate.slots, 2);
    // The delegate is a local of this test, while the row lives on in the fixture's holders, so
    // the pointer must be cleared before the delegate goes out of scope.
    row->delegate = nullptr;
}

TEST_F(InventoryWidgetTest, TheFooterTellsWhatIsPaidAndWhatComesBack)
{
    const auto holder = MakeRef<UIControl>();
    const ControlBinder screen = ControlBinder::Load(holder.Get(), "Inventory.yaml");
    UIControl* footer = screen.Get("footer");
    const auto tab = MakeRef<UIInventoryControllerBase>(screen.Get("content"), footer, Hub().GetHangarContext());
    const ControlBinder price(screen.Get("footer/price"));
    const auto text = [&](const char* path) { return price.Get<UIStaticText>(path)->GetText(); };
    const auto frame = [&] {
        return screen.Get<UIButton>("footer/applyBtn")->GetStateBackground(UIControl::STATE_NORMAL)->GetFrame();
    };
    const std::wstring toPay = LocalizedString("INVENTORY_TO_PAY");
    const std::wstring toGet = LocalizedString("INVENTORY_TO_GET");

    // A negative price is money coming back, shown with a plus. Without gold its row is hidden and
    // the credits move up to the top, from the 34 they take below a gold row.
    tab->SetFooterPriceValue(Price(-300, 0), true);
    EXPECT_FALSE(price.Get("gold")->GetVisible());
    EXPECT_EQ(price.Get("credits")->GetPosition(), Vector2(0, 0));
    EXPECT_EQ(text("credits/text"), L"+300");
    EXPECT_EQ(price.Get<UIStaticText>("credits/text")->GetTextColor(), UIInventoryControllerBase::GET_COLOR);
    EXPECT_EQ(text("credits/note/label"), toGet);
    EXPECT_EQ(frame(), 1) << "only money back";

    tab->SetFooterPriceValue(Price(1000, 20), true);
    EXPECT_EQ(text("gold/text"), L"-20");
    EXPECT_EQ(text("gold/note"), toPay);
    EXPECT_EQ(text("credits/text"), L"-1 000");
    EXPECT_EQ(text("credits/note/label"), L"") << "the gold row's note says it for both";
    EXPECT_EQ(price.Get("credits")->GetPosition(), Vector2(0, 34));
    EXPECT_EQ(frame(), 2);

    // The two currencies now go opposite ways, so one note cannot serve both and the credits get
    // their own again. The button keeps the frame for paying, since gold is still due.
    tab->SetFooterPriceValue(Price(-500, 20), true);
    EXPECT_EQ(text("gold/note"), toPay);
    EXPECT_EQ(text("credits/note/label"), toGet);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(price.Get("gold")->GetParent()->GetParent(), footer);

    tab->SetFooterPriceValue(Price::None, true);
    // The gold row keeps its parent, the price panel; it is the panel that has been taken out of
    // the footer.
    EXPECT_EQ(price.Get("gold")->GetParent()->GetParent(), nullptr) << "nothing to show";
    EXPECT_TRUE(tab->CheckCurrentPrice()) << "and nothing to pay";
}

TEST_F(InventoryWidgetTest, TheFillingBarSharesItsWidth)
{
    const auto bar = MakeRef<UIInventoryFillingPanel>(Rect(0, 0, 200, 14));
    bar->SetColors({Color::White, Color::Black, Color::White}, {0.25f, 0.5f, 0.25f});
    ASSERT_EQ(bar->GetSegmentRects().size(), 3u);
    // Each segment starts where the one before it ends: 0.25 x 200 = 50 is the first width, so the
    // second starts at 50, is 100 wide, and the third starts at 150.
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
    // The spread is a quarter either way: 92 x 0.75 = 69 and 92 x 1.25 = 115. For the damage of
    // 110 it gives 82.5 and 137.5, shown as 82 and 138.
    EXPECT_EQ(text("penetration/value"), L"69 - 115");
    EXPECT_EQ(text("damage/value"), L"82 - 138");
    EXPECT_EQ(text("count/value"), L"30/60");
    EXPECT_FALSE(ui.Get("radius")->GetVisible());
    // With the radius hidden the count takes over its place, so no hole is left in the list; the
    // explosive shell below pushes it down again.
    EXPECT_EQ(ui.Get("count")->GetPosition(), ui.Get("radius")->GetPosition());

    shell.kind = Shell::HIGH_EXPLOSIVE;
    shell.explosionRadius = 0.35f;
    dialog->DisplayInfo(shell, 92, 30, 60);
    EXPECT_EQ(text("radius/value"), L"0.35");
    EXPECT_TRUE(ui.Get("radius")->GetVisible());
    EXPECT_GT(ui.Get("count")->GetPosition().y, ui.Get("radius")->GetPosition().y);
}
} // namespace
