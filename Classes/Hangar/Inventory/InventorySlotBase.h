#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"
#include "Engine/Core/Base/BaseObject.h"

#include <string>
#include <vector>

class HangarTank;

/// What one slot of the selected vehicle holds: an item definition, and the record that the inventory shows of it.
class InventorySlotBase : public Pelma::BaseObject
{
public:
    /// How an item is shown and sold. The lists of items that fit a slot are made of these too.
    struct SlotItemInfo
    {
        /// Keeps the item's id, texts and price.
        void Reset();

        ItemCompactDescr compactDescr; ///< negative for a shell whose gold price is paid in credits
        int32_t itemId = 0;            ///< what the item is to the game's code
        std::string iconPath;
        int32_t iconFrame = 0;
        std::wstring name;
        std::wstring description;
        Price price;
        int32_t count = 0;  ///< shells only
        int32_t weight = 0; ///< devices only
        bool isAvailable = true;
        bool isInstalled = false;
    };

    /// The order of the lists: what is not sold for gold first, then by gold, by credits and by id.
    struct InventoryPriceComparator
    {
        bool operator()(const SlotItemInfo& a, const SlotItemInfo& b) const;
    };

    /// Null empties the slot.
    virtual void SetCurrentItem(Pelma::BaseObject* item);
    virtual Pelma::BaseObject* GetCurrentItem() const { return currentItem.Get(); }
    virtual void SetCount(int32_t /*count*/) {}
    virtual void SetSlotIndex(int32_t index) { slotIndex = index; }
    virtual int32_t GetSlotIndex() const { return slotIndex; }
    virtual const SlotItemInfo& GetCurrentItemInfo() const { return currentItemInfo; }
    virtual bool IsEmpty() const { return !currentItem; }

protected:
    Pelma::RefPtr<Pelma::BaseObject> currentItem;
    SlotItemInfo currentItemInfo;
    int32_t slotIndex = -1;
};

class InventoryEquipmentSlot final : public InventorySlotBase
{
public:
    void SetCurrentItem(Pelma::BaseObject* item) override;
    /// Every consumable that fits the vehicle, marked as on board or kept out by what is, in price order.
    static void FillCompatibleItems(const HangarTank* tank, std::vector<SlotItemInfo>& items);
};

class InventoryOptionalDeviceSlot final : public InventorySlotBase
{
public:
    void SetCurrentItem(Pelma::BaseObject* item) override;
    /// Every device that fits the vehicle, those installed marked, in price order.
    static void FillCompatibleItems(const HangarTank* tank, std::vector<SlotItemInfo>& items);
};

class InventoryAmmoSlot final : public InventorySlotBase
{
public:
    void SetCurrentItem(Pelma::BaseObject* item) override;
    void SetCount(int32_t count) override { currentItemInfo.count = count; }
    /// Marks the shell's gold price as paid in credits, by a negative descriptor.
    void SetCurrencyConverted(bool converted);
};
