/*
 * Shows a row of slots above a grid of items that fit them, keeps one selected slot and one
 * selected item, and reports choices to a delegate on request. SetSlotsCount must come before
 * ApplySlotData and the slot selection, which index into its vector. Grid cells are clones of one
 * prototype tagged with their index, so a press leads from the tag to the record in
 * purchasableItems and on to the delegate. Selecting a slot also renews the installed marks and
 * dimming of the cells. A separate panel draws a bar of coloured segments by clipping one sprite.
 */
#include "Classes/Hangar/Inventory/UIInventoryEquipmentInfo.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;
using namespace UIHangarHelpers;

PELMA_REGISTER_CLASS(UIInventoryEquipmentInfo);
PELMA_REGISTER_CLASS(UIInventoryPurchaseItem);
PELMA_REGISTER_CLASS(UIInventoryFillingPanel);

namespace
{
constexpr char kEmptySlot[] = "~res:/Gfx/UI/InventoryScreen/EmptySlot";
constexpr char kFillSprite[] = "~res:/Gfx/UI/InventoryScreen/UnderSliderFill";
constexpr float kHalfAlpha = 0.5f;
constexpr float kLeastRowGap = 3;

// Zero and unset both count as no price in that currency, so gold 0 with credits 5000 falls
// through to the credits branch of SetPrice.
bool IsAmount(int32_t amount)
{
    return amount != 0 && IsSet(amount);
}

Color WithAlpha(Color colour, float alpha)
{
    colour.a = alpha;
    return colour;
}
} // namespace

// The grid's cells

void UIInventoryPurchaseItem::SetSelected(bool selected)
{
    ControlBinder(this).SetVisible("selection", selected);
}

void UIInventoryPurchaseItem::SetInstalled(bool installed)
{
    ControlBinder(this).SetVisible("installed", installed);
}

// The icon and text are set first because the group is then shrunk to their joint width and
// centred. In a cell 100 wide, a text of 40 and an icon of 20 make a group of 60 placed at x = 20.
// The children are aligned last, against the new size.
void UIInventoryPurchaseItem::SetPrice(const Price& price)
{
    const ControlBinder ui(this);
    UIControl* group = ui.Get("price");
    auto* value = ControlBinder(group).Get<UIStaticText>("value");
    UIControl* type = ControlBinder(group).Get("type");
    if (IsAmount(price.gold))
    {
        type->SetSprite(FilePath(CURRENCY_ICON_BIG_PATH), CURRENCY_ICON_FRAME_GOLD);
        value->SetText(ConversionUtils::CurrencyFormat(price.gold));
    }
    else if (IsAmount(price.credits))
    {
        type->SetSprite(FilePath(CURRENCY_ICON_BIG_PATH), CURRENCY_ICON_FRAME_CREDIT);
        value->SetText(ConversionUtils::CurrencyFormat(price.credits));
    }
    const float width = value->GetTextSize().x + type->GetSize().x;
    group->SetSize({width, group->GetSize().y});
    group->SetPosition({(GetSize().x - width) / 2, group->GetPosition().y});
    group->ApplyAlignSettingsForChildren();
}

void UIInventoryPurchaseItem::SetDiscount(float fraction)
{
    ControlBinder(this).Get<UIDiscountLabel>("discount")->SetValue(fraction);
}

// Alpha is set outright rather than multiplied, so repeated calls do not fade the price further,
// and enabling it restores full opacity.
void UIInventoryPurchaseItem::SetPriceDisabled(bool disabled)
{
    const ControlBinder group(ControlBinder(this).Get("price"));
    auto* value = group.Get<UIStaticText>("value");
    value->SetTextColor(WithAlpha(value->GetTextColor(), disabled ? kHalfAlpha : 1.0f));
    UIControl* type = group.Get("type");
    type->GetBackground()->SetColor(WithAlpha(type->GetBackground()->GetColor(), disabled ? kHalfAlpha : 1.0f));
}

void UIInventoryPurchaseItem::SetBackgroundDisabled(bool disabled)
{
    // The icon below receives this whole colour, not just its alpha, so a tint on the cell's
    // background reaches the icon as well.
    const Color colour = WithAlpha(GetBackground()->GetColor(), disabled ? kHalfAlpha : 1.0f);
    GetBackground()->SetColor(colour);
    const ControlBinder ui(this);
    ui.Get("icon")->GetBackground()->SetColor(colour);
    ui.Get("iconBg")->SetSpriteFrame(disabled ? 1 : 0);
}

// Hands CloneInto an object of this class, because RebuildGrid casts the clone back to
// UIInventoryPurchaseItem and uses the result without a null check.
RefPtr<UIControl> UIInventoryPurchaseItem::Clone()
{
    return CloneInto(MakeRef<UIInventoryPurchaseItem>(GetRect()));
}

// The slot row

UIInventoryEquipmentInfo::UIInventoryEquipmentInfo(const Rect& rect)
    : UIControl(rect)
{
    // A temporary parent for loading the layout; the prototype lives on through its own reference
    // after the holder is gone.
    const auto holder = MakeRef<UIControl>();
    itemPrototype =
        ControlBinder::Load(holder.Get(), "InventoryPurchaseItem.yaml").Get<UIInventoryPurchaseItem>("item");
    // Overrides the size from the layout. RebuildGrid reads the cell size from the prototype, so
    // its spacing follows these constants.
    itemPrototype->SetSize({kCellWidth, kCellHeight});
}

UIInventoryEquipmentInfo::~UIInventoryEquipmentInfo()
{
    // The cells' press events are bound to this row, so the cells leave the container before the
    // row goes.
    for (UIInventoryPurchaseItem* cell : purchaseItems)
    {
        cell->RemoveFromParent();
    }
}

void UIInventoryEquipmentInfo::LoadFromYamlNodeCompleted()
{
    const ControlBinder ui(this);
    // The scroll bar is optional; where the layout has one, it is tied to the grid's scroll view.
    if (auto* bar = ui.Find<UIScrollBar>("scrollBar"))
    {
        bar->SetDelegate(ui.Find<UIScrollView>("purchase"));
    }
}

UIControl* UIInventoryEquipmentInfo::SlotControl(int index) const
{
    return ControlBinder(ControlBinder(const_cast<UIInventoryEquipmentInfo*>(this)).Get("slots"))
        .Get(Format("slot%d", index));
}

void UIInventoryEquipmentInfo::SetSlotsCount(int count)
{
    // Slots already applied below the new count are kept and added ones start as null, which the
    // selection code treats as empty. A negative count gives no slots.
    slots.resize(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
    {
        UIControl* control = SlotControl(i);
        // Clearing first keeps a repeated call from stacking handlers, which would report one
        // press several times.
        control->RemoveAllEvents();
        control->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIInventoryEquipmentInfo::OnSlotPressed});
        control->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    }
}

void UIInventoryEquipmentInfo::ApplySlotData(InventorySlotBase* slot)
{
    const int index = slot->GetSlotIndex();
    // The index must be below the count given to SetSlotsCount; it is not checked here.
    slots[static_cast<size_t>(index)] = slot;
    UIControl* icon = ControlBinder(SlotControl(index)).Get("icon");
    if (slot->IsEmpty())
    {
        icon->SetSprite(FilePath(kEmptySlot), 0);
    }
    else
    {
        icon->SetSprite(FilePath(slot->GetCurrentItemInfo().iconPath), slot->GetCurrentItemInfo().iconFrame);
    }
}

void UIInventoryEquipmentInfo::SetPurchasableItems(const std::vector<InventorySlotBase::SlotItemInfo>& items,
                                                   bool rebuild)
{
    // Without a rebuild, the old cells are paired with the new records by index, so the items must
    // keep their order. Changed installed flags reach the cells at the next SelectSlotAtIndex that
    // does not return early.
    purchasableItems = items;
    if (rebuild)
    {
        RebuildGrid();
    }
}

void UIInventoryEquipmentInfo::RebuildGrid()
{
    // The vector holds plain pointers, so the cells are taken out of the container before the
    // pointers are dropped.
    for (UIInventoryPurchaseItem* cell : purchaseItems)
    {
        cell->RemoveFromParent();
    }
    purchaseItems.clear();
    if (purchasableItems.empty())
    {
        return;
    }
    auto* view = ControlBinder(this).Get<UIScrollView>("purchase");
    const float viewWidth = view->GetSize().x;
    const float viewHeight = view->GetSize().y;
    const float w = itemPrototype->GetSize().x;
    const float h = itemPrototype->GetSize().y;
    const int count = static_cast<int>(purchasableItems.size());
    // Rounds up: 9 items in 4 columns give (9 + 3) / 4 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // Spreads the spare width over the columns' inner gaps and both margins: a view 440 wide with
    // cells of 100 leaves 40 / 5 = 8.
    const float gap = (viewWidth - kColumns * w) / (kColumns + 1);
    const int shownRows = std::min(rows, kColumns);
    // Fits up to four rows into the view's height, but never wider apart than the columns nor
    // closer than kLeastRowGap. With 3 rows of 125 in a height of 400, (400 - 375) / 2 = 12.5 is
    // cut to the column gap of 8. With 4 rows the result is negative and becomes 3, and the grid
    // scrolls. A single row is handled apart, as it would divide by zero.
    const float rowGap =
        rows >= 2 ? std::max(std::min((viewHeight - shownRows * h) / (shownRows - 1), gap), kLeastRowGap) : 0;

    const AccountRepository* account = AccountSingleton::Instance()->GetAccountRepository();
    UIControl* container = view->GetContainer();
    float x = gap;
    float y = 0;
    for (int i = 0; i < count; ++i)
    {
        const InventorySlotBase::SlotItemInfo& record = purchasableItems[i];
        const RefPtr<UIInventoryPurchaseItem> cell = DynamicRefCast<UIInventoryPurchaseItem>(itemPrototype->Clone());
        cell->SetSelected(false);
        cell->SetInstalled(false);
        // The press handler reads this tag back as the index into purchasableItems.
        cell->SetTag(i);
        cell->SetPosition({x, y});
        ControlBinder(cell.Get()).Get("icon")->SetSprite(FilePath(record.iconPath), record.iconFrame);
        cell->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIInventoryEquipmentInfo::OnPurchaseSlotPressed});
        cell->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
        cell->SetPrice(GameplayUtils::GetServerPrice(record.compactDescr));
        // With no account the discount label keeps what the prototype had.
        if (account)
        {
            cell->SetDiscount(account->GetShopData()->GetItemPriceDiscount(record.compactDescr));
        }
        const ItemType::eType type = record.compactDescr.GetItemType();
        if (type == ItemType::Equipment)
        {
            cell->SetName(Format("equipment_cell_%d", record.itemId));
        }
        else if (type == ItemType::OptionalDevice)
        {
            cell->SetName(Format("optional_device_cell_%d", record.itemId));
        }
        cell->ApplyAlignSettingsForChildren();
        container->AddControl(cell.Get());
        purchaseItems.push_back(cell.Get());

        x += gap + w;
        // After the fourth cell of a row (i = 3, 7 and so on) the position returns to the left
        // margin, one row down.
        if ((i + 1) % kColumns == 0)
        {
            x = gap;
            y += rowGap + h;
        }
    }
    // Worked out from the row count because y has already moved on to an unused row when the last
    // one is full, as with 8 items. Three rows with a gap of 8 give 2 * 133 + 125 = 391 for the
    // container.
    const float lastRow = static_cast<float>(rows - 1) * (rowGap + h);
    container->SetSize({container->GetSize().x, lastRow + h});
    view->RecalculateContentSize();
}

void UIInventoryEquipmentInfo::ShowInfo(const InventorySlotBase::SlotItemInfo& item, bool withWeight)
{
    const ControlBinder info(ControlBinder(this).Get("info"));
    info.Get("icon")->SetSprite(FilePath(item.iconPath), item.iconFrame);
    info.SetText("title", item.name);
    // Weights below 1 are left out, even when the caller asks for the weight.
    if (withWeight && item.weight >= 1)
    {
        const std::wstring weight =
            Format(std::wstring_view(LocalizedString("INVENTORY_OPTIONAL_DEVICE_WEIGHT")), item.weight);
        info.SetText("description", Format(L"%ls\n\n%ls", item.description, weight));
    }
    else
    {
        info.SetText("description", item.description);
    }
}

void UIInventoryEquipmentInfo::DeselectCurrentSlot()
{
    if (selectedSlotIndex >= 0)
    {
        ControlBinder(SlotControl(selectedSlotIndex)).SetVisible("selection", false);
    }
    selectedSlotIndex = -1;
}

void UIInventoryEquipmentInfo::SelectSlotAtIndex(int index, bool notify)
{
    const auto slotAt = [this](int i) { return slots[static_cast<size_t>(i)].Get(); };
    // Only a repeated choice of an empty slot is ignored. A filled slot goes through again, since
    // choosing a grid item may have replaced its details in the info panel. The index must be -1
    // or lie within slots.
    if (index != -1 && index == selectedSlotIndex && (!slotAt(index) || slotAt(index)->IsEmpty()))
    {
        return;
    }
    DeselectCurrentSlot();
    selectedSlotIndex = index;
    if (index == -1)
    {
        return;
    }
    ControlBinder(SlotControl(index)).SetVisible("selection", true);
    const InventorySlotBase* slot = slotAt(index);
    // An empty slot leaves the info panel as it was.
    if (slot && !slot->IsEmpty())
    {
        ShowInfo(slot->GetCurrentItemInfo(), false);
    }
    // A null slot counts as empty here, so the row is full only when each slot holds an item.
    const bool full =
        std::ranges::none_of(slots, [](const RefPtr<InventorySlotBase>& each) { return !each || each->IsEmpty(); });
    for (size_t i = 0; i < purchaseItems.size() && i < purchasableItems.size(); ++i)
    {
        const InventorySlotBase::SlotItemInfo& record = purchasableItems[i];
        purchaseItems[i]->SetInstalled(record.isInstalled);
        // An installed item has its price dimmed in any case. When the row is full, the other
        // items lose both price and background, while installed ones keep a bright background.
        purchaseItems[i]->SetPriceDisabled(record.isInstalled || full);
        purchaseItems[i]->SetBackgroundDisabled(full && !record.isInstalled);
    }
    // The delegate is told last, so it finds the new selection and the cells already updated.
    // Owners pass notify as false to change the selection without being called back.
    if (notify && delegate)
    {
        delegate->OnSlotSelected(this, slot);
    }
}

// Stays on the current slot if that is empty, else moves to the first empty one. With none empty
// it keeps the current slot, or takes slot 0 if nothing was selected.
void UIInventoryEquipmentInfo::SelectFreeSlot(bool notify)
{
    const auto isEmpty = [this](int i) {
        return i >= 0 && static_cast<size_t>(i) < slots.size() && (!slots[i] || slots[i]->IsEmpty());
    };
    int target = selectedSlotIndex;
    if (!isEmpty(selectedSlotIndex))
    {
        // Null entries are passed over here, unlike in isEmpty, because the index is read from the
        // slot itself.
        const auto free = std::ranges::find_if(slots, [](const auto& each) { return each && each->IsEmpty(); });
        if (free != slots.end())
        {
            target = (*free)->GetSlotIndex();
        }
        else if (target < 0)
        {
            target = 0;
        }
    }
    // Clearing the selection first gets past the early return in SelectSlotAtIndex, so an empty
    // slot that was already selected is still refreshed and reported.
    DeselectCurrentSlot();
    SelectSlotAtIndex(target, notify);
}

// A negative index clears the selection silently; one past the end changes nothing, not even the
// old selection.
void UIInventoryEquipmentInfo::SelectPurchaseAtIndex(int index, bool notify)
{
    if (index >= static_cast<int>(purchasableItems.size()))
    {
        return;
    }
    const auto cellAt = [this](int i) {
        // The list can be replaced without a rebuild, so a valid record may have no cell, and the
        // old index may lie outside the cells.
        return i >= 0 && static_cast<size_t>(i) < purchaseItems.size() ? purchaseItems[i] : nullptr;
    };
    if (index < 0)
    {
        if (UIInventoryPurchaseItem* cell = cellAt(selectedPurchaseIndex))
        {
            cell->SetSelected(false);
        }
        selectedPurchaseIndex = -1;
        return;
    }
    ShowInfo(purchasableItems[index], true);
    if (UIInventoryPurchaseItem* cell = cellAt(selectedPurchaseIndex))
    {
        cell->SetSelected(false);
    }
    selectedPurchaseIndex = index;
    if (UIInventoryPurchaseItem* cell = cellAt(index))
    {
        cell->SetSelected(true);
    }
    if (notify && delegate)
    {
        delegate->OnItemSelected(this, purchasableItems[index]);
    }
}

void UIInventoryEquipmentInfo::SelectFirstAvailablePurchase(bool notify)
{
    const int count = static_cast<int>(purchasableItems.size());
    // A current item that is still available is selected again, which renews its details and can
    // notify the delegate. Otherwise the first available one is taken; if there is none, the
    // selection stays unchanged.
    if (selectedPurchaseIndex >= 0 && selectedPurchaseIndex < count &&
        purchasableItems[selectedPurchaseIndex].isAvailable)
    {
        SelectPurchaseAtIndex(selectedPurchaseIndex, notify);
        return;
    }
    const auto first = std::ranges::find_if(purchasableItems, &InventorySlotBase::SlotItemInfo::isAvailable);
    if (first != purchasableItems.end())
    {
        SelectPurchaseAtIndex(static_cast<int>(first - purchasableItems.begin()), notify);
    }
}

void UIInventoryEquipmentInfo::GetSelectedPurchaseItem(InventorySlotBase::SlotItemInfo& item) const
{
    // With nothing selected, the cast would turn -1 into a huge index, so callers must check
    // selectedPurchaseIndex first.
    item = purchasableItems[static_cast<size_t>(selectedPurchaseIndex)];
}

void UIInventoryEquipmentInfo::OnSlotPressed(BaseObject* sender)
{
    // The tag must equal the slot's index; unlike the cells' tags, it is not set in this class.
    SelectSlotAtIndex(static_cast<UIControl*>(sender)->GetTag(), true);
}

void UIInventoryEquipmentInfo::OnPurchaseSlotPressed(BaseObject* sender)
{
    const int index = static_cast<UIControl*>(sender)->GetTag();
    SelectPurchaseAtIndex(index, true);
    // The range is tested after the first report because the delegate may have replaced the list
    // with a shorter one.
    if (delegate && index >= 0 && index < static_cast<int>(purchasableItems.size()))
    {
        // A second time, now that the first has been answered: the tab may have moved the slot.
        const InventorySlotBase::SlotItemInfo record = purchasableItems[index];
        // The record is a copy, so it stays valid if the delegate replaces the list during this
        // call.
        delegate->OnItemSelected(this, record);
    }
}

// The filling bar

UIInventoryFillingPanel::UIInventoryFillingPanel(const Rect& rect)
    : UIControl(rect)
{
    SetSprite(FilePath(kFillSprite), 0);
}

// Lays the segments side by side from the left. With a width of 200, fractions 0.5 and 0.25 give
// rectangles of 100 at x = 0 and 50 at x = 100, and the last 50 stay bare. The fractions are not
// scaled to add up to 1. Rectangles are fixed here, so a later resize needs another call.
void UIInventoryFillingPanel::SetColors(const std::vector<Color>& colours, const std::vector<float>& fractions)
{
    segmentColours = colours;
    segmentRects.clear();
    float x = 0;
    for (size_t i = 0; i < colours.size() && i < fractions.size(); ++i)
    {
        const float width = GetSize().x * fractions[i];
        segmentRects.emplace_back(x, 0.0f, width, GetSize().y);
        x += width;
    }
}

void UIInventoryFillingPanel::Draw(const UIGeometricData& geometry)
{
    RenderSystem2D& render = *RenderSystem2D::Instance();
    const Vector2 origin = geometry.ToOuter({0, 0});
    for (size_t i = 0; i < segmentRects.size(); ++i)
    {
        const Rect& segment = segmentRects[i];
        render.PushClip();
        // Intersecting, rather than replacing, keeps the segment inside any clip set by a parent.
        // The push and pop around it stop one segment's clip from narrowing the next.
        render.IntersectClipRect(Rect(origin.x + segment.x, origin.y + segment.y, segment.dx, segment.dy));
        // The sprite is drawn at full size each time and only the clip picks out the segment. The
        // colour index is valid because SetColors makes no more rectangles than colours.
        GetBackground()->SetColor(segmentColours[i]);
        GetBackground()->Draw(geometry);
        render.PopClip();
    }
}
