#pragma once

#include "Classes/Hangar/Inventory/InventorySlotBase.h"
#include "Classes/Hangar/Inventory/UIInventoryControllerBase.h"

#include <vector>

class Shell;
class UIAmmoSlotCell;
class UIInventoryAmmoInfoDialog;
struct CommandResponse;

namespace Pelma
{
class UISlider;
class UIStaticText;
} // namespace Pelma

class AmmoSlotCellDelegate
{
public:
    virtual ~AmmoSlotCellDelegate() = default;

    virtual void OnSlotAmmoIconPressed(UIAmmoSlotCell* cell) = 0;
    virtual void OnSlotAmmoCountChanged(UIAmmoSlotCell* cell) = 0;
    virtual void OnSlotAmmoPriceChanged(UIAmmoSlotCell* cell) = 0;
};

/// One kind of shell of the gun: what it does, how many the player wants, and what the change costs.
class UIAmmoSlotCell final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;
    ~UIAmmoSlotCell() override;

    static const Pelma::Color NORMAL_COLOR;

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

    void SetSlotData(InventoryAmmoSlot* slot);
    InventoryAmmoSlot* GetSlotData() const { return slotData.Get(); }
    void SetDelegate(AmmoSlotCellDelegate* newDelegate) { delegate = newDelegate; }
    void SetFreeSpace(int space);
    void Refresh();
    void UpdatePrice();
    void SetCurrencyConverted(bool converted);
    void ShowConvertCurrencyControls(bool shown);
    void OnAmmoCountUpdated(bool notify);

    int wantedCount = 0;
    int freeSpace = 0;
    Pelma::Color kindColour{0.4f, 0.4f, 0.4f, 1.0f};
    bool isGoldPriced = false;
    bool wasConverted = false;
    bool isConverted = false;

private:
    void FindParts();
    void OnAmmoIconPressed();
    void OnSliderValueChanged();
    void OnAmmoButtonPressed(Pelma::BaseObject* sender);
    void OnConvertCurrency();
    void SetSliderValue(float value);
    float Percent(int count) const;

    Pelma::RefPtr<InventoryAmmoSlot> slotData;
    Pelma::UIControl* currentItem = nullptr; // these are owned by the cell's tree
    Pelma::UISlider* slider = nullptr;
    Pelma::UIControl* plusButton = nullptr;
    Pelma::UIControl* minusButton = nullptr;
    Pelma::UIControl* convertButton = nullptr;
    bool settingSlider = false;
    AmmoSlotCellDelegate* delegate = nullptr;
};

/// The ammunition tab: a row for each kind of shell of the gun, counts held within its capacity, the money that a
/// change costs or brings, and the new layout sent on apply.
class UIInventoryAmmoController final : public UIInventoryControllerBase, public AmmoSlotCellDelegate
{
public:
    /// One row's share of a change: the shop's price of one shell and how many more, or fewer, are wanted.
    struct Change
    {
        Price unitPrice;
        int delta = 0;
        bool converted = false;
    };

    /// What the changes come to, currency by currency; a currency whose total is 0 is not priced. Gold paid in
    /// credits, and gold given back, count at the rate; what is given back counts at the sale factor.
    static Price TotalOf(const std::vector<Change>& changes, int exchangeRate, float saleFactor);

    UIInventoryAmmoController(Pelma::UIControl* content, Pelma::UIControl* footer, HangarContext* context);

    void RefreshContent() override;
    void RefreshFooter() override;
    bool CheckCurrentPrice() override;
    void RefreshAmmoCount();
    void SetCurrencyConverted(bool converted);

    const std::vector<Pelma::RefPtr<UIAmmoSlotCell>>& GetCells() const { return cells; }

    void OnSlotAmmoIconPressed(UIAmmoSlotCell* cell) override;
    void OnSlotAmmoCountChanged(UIAmmoSlotCell* cell) override;
    void OnSlotAmmoPriceChanged(UIAmmoSlotCell* cell) override;

    static Pelma::Color KindColour(const std::string& kind);

protected:
    ~UIInventoryAmmoController() override;

private:
    void OnApplyPressed();
    void OnServerRequestCompleted(const CommandResponse* response);
    int Capacity() const;

    Pelma::RefPtr<UIAmmoSlotCell> cellPrototype;
    Pelma::RefPtr<UIInventoryAmmoInfoDialog> infoDialog;
    std::vector<Pelma::RefPtr<UIAmmoSlotCell>> cells;
};
