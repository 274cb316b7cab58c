#pragma once

#include "Classes/Hangar/Inventory/InventorySlotBase.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/UI/Controls/UIButton.h"

#include <vector>

class UIInventoryEquipmentInfo;

/// How the slot row reports the player's choices to the tab that owns it.
class EquipmentInfoDelegate
{
public:
    virtual ~EquipmentInfoDelegate() = default;

    virtual void OnSlotSelected(UIInventoryEquipmentInfo* row, const InventorySlotBase* slot) = 0;
    virtual void OnItemSelected(UIInventoryEquipmentInfo* row, const InventorySlotBase::SlotItemInfo& item) = 0;
};

/// One cell of the grid of items that fit a slot: icon, price, discount, the installed mark and the selection.
class UIInventoryPurchaseItem final : public Pelma::UIButton
{
public:
    using UIButton::UIButton;

    void SetSelected(bool selected);
    void SetInstalled(bool installed);
    /// Gold before credits; a price in neither leaves the layout's.
    void SetPrice(const Price& price);
    void SetDiscount(float fraction);
    void SetPriceDisabled(bool disabled);
    void SetBackgroundDisabled(bool disabled);

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
};

/// The body of the equipment and device tabs: the vehicle's three slots, what the chosen slot or item is, and the
/// grid of every item that fits. It keeps both selections and tells its delegate of each.
class UIInventoryEquipmentInfo final : public Pelma::UIControl
{
public:
    static constexpr float kCellWidth = 100;
    static constexpr float kCellHeight = 125;
    static constexpr int kColumns = 4;

    explicit UIInventoryEquipmentInfo(const Pelma::Rect& rect = {});
    ~UIInventoryEquipmentInfo() override;

    void LoadFromYamlNodeCompleted() override;

    void SetSlotsCount(int count);
    /// At the index that the slot gives.
    void ApplySlotData(InventorySlotBase* slot);
    /// With `rebuild` the grid is made again; without, the cells keep their icons and prices.
    void SetPurchasableItems(const std::vector<InventorySlotBase::SlotItemInfo>& items, bool rebuild);

    void SelectSlotAtIndex(int index, bool notify);
    void DeselectCurrentSlot();
    void SelectFreeSlot(bool notify);
    void SelectPurchaseAtIndex(int index, bool notify);
    void SelectFirstAvailablePurchase(bool notify);
    /// Only while an item is selected.
    void GetSelectedPurchaseItem(InventorySlotBase::SlotItemInfo& item) const;

    const std::vector<Pelma::RefPtr<InventorySlotBase>>& GetSlots() const { return slots; }
    const std::vector<InventorySlotBase::SlotItemInfo>& GetPurchasableItems() const { return purchasableItems; }
    const std::vector<UIInventoryPurchaseItem*>& GetPurchaseItems() const { return purchaseItems; }

    int selectedSlotIndex = -1;
    int selectedPurchaseIndex = -1;
    EquipmentInfoDelegate* delegate = nullptr;

private:
    void RebuildGrid();
    void OnSlotPressed(Pelma::BaseObject* sender);
    void OnPurchaseSlotPressed(Pelma::BaseObject* sender);
    Pelma::UIControl* SlotControl(int index) const;
    void ShowInfo(const InventorySlotBase::SlotItemInfo& item, bool withWeight);

    std::vector<Pelma::RefPtr<InventorySlotBase>> slots;
    Pelma::RefPtr<UIInventoryPurchaseItem> itemPrototype;
    std::vector<InventorySlotBase::SlotItemInfo> purchasableItems;
    std::vector<UIInventoryPurchaseItem*> purchaseItems; // owned by the grid's container
};

/// A bar of coloured segments, each a share of the width: one sprite, drawn clipped once for each.
class UIInventoryFillingPanel final : public Pelma::UIControl
{
public:
    explicit UIInventoryFillingPanel(const Pelma::Rect& rect = {});

    /// `fractions` has at least as many entries as `colours`. The segments follow the width of the moment.
    void SetColors(const std::vector<Pelma::Color>& colours, const std::vector<float>& fractions);
    const std::vector<Pelma::Rect>& GetSegmentRects() const { return segmentRects; }

    void Draw(const Pelma::UIGeometricData& geometry) override;

private:
    std::vector<Pelma::Color> segmentColours;
    std::vector<Pelma::Rect> segmentRects;
};
