#pragma once

#include "Classes/Hangar/Inventory/UIInventoryControllerBase.h"
#include "Classes/Hangar/Inventory/UIInventoryEquipmentInfo.h"

struct CommandResponse;

/// What the two fitting tabs share: the slot row, and a footer that offers the chosen item for the chosen slot.
class UIInventoryFittingController : public UIInventoryControllerBase, public EquipmentInfoDelegate
{
public:
    UIInventoryFittingController(Pelma::UIControl* content, Pelma::UIControl* footer, HangarContext* context);

    void RefreshPrices() override;
    void RefreshFooter() override;
    void OnItemSelected(UIInventoryEquipmentInfo* row, const InventorySlotBase::SlotItemInfo& item) override;

    UIInventoryEquipmentInfo* GetRow() const { return row.Get(); }

protected:
    ~UIInventoryFittingController() override;

    virtual float SellPriceModifier() const = 0;
    /// For the tutorial, when an item is offered.
    virtual void OnOffered(const InventorySlotBase::SlotItemInfo& /*item*/, bool /*forSale*/) {}
    virtual void OnApplyPressed() = 0;
    /// The sale price: the shop's, negated and multiplied by the modifier.
    Price SellPrice(ItemCompactDescr item) const;
    /// The slot and item of the offer that the footer shows; an item of 0 empties the slot.
    bool HasOffer() const { return offeredSlot >= 0; }

    Pelma::RefPtr<UIInventoryEquipmentInfo> row;
    int offeredSlot = -1;
    ItemCompactDescr offeredItem;
};

class UIInventoryEquipmentController final : public UIInventoryFittingController
{
public:
    UIInventoryEquipmentController(Pelma::UIControl* content, Pelma::UIControl* footer, HangarContext* context);

    void RefreshContent() override;
    void OnSlotSelected(UIInventoryEquipmentInfo* row, const InventorySlotBase* slot) override;

private:
    float SellPriceModifier() const override;
    void OnOffered(const InventorySlotBase::SlotItemInfo& item, bool forSale) override;
    void OnApplyPressed() override;
    void OnServerRequestCompleted(ItemCompactDescr item, const CommandResponse* response);
};

class UIInventoryDevicesController final : public UIInventoryFittingController
{
public:
    UIInventoryDevicesController(Pelma::UIControl* content, Pelma::UIControl* footer, HangarContext* context);

    void RefreshContent() override;
    void OnSlotSelected(UIInventoryEquipmentInfo* row, const InventorySlotBase* slot) override;

private:
    float SellPriceModifier() const override;
    void OnApplyPressed() override;
    void OnPurchase();
    void OnSell();
    void OnBuyServerRequestCompleted(ItemCompactDescr device);
    void OnSellServerRequestCompleted();
};
