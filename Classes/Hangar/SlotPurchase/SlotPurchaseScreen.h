#pragma once

#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/Shop/ShopPrices.h"
#include "Classes/Utils/ScopedSubscriptions.h"

struct CommandResponse;

namespace Pelma
{
class UIStaticText;
}

/// Sells garage slots for gold, in the shop's first three packs. Confirming buys the selected pack and leads back to
/// where the player came from.
class SlotPurchaseScreen final : public LobbyBaseScreen
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_SLOT_PURCHASE;
    static constexpr int PACK_COUNT = 3;

    SlotPurchaseScreen();
    ~SlotPurchaseScreen() override;

    void WillAppear() override;
    void LoadResources() override;
    void UnloadResources() override;

    int GetSelectedPack() const { return selectedPack; }

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;

private:
    void OnShopDataChanged() { UpdatePrices(); }
    void UpdatePrices();
    void OnBuySlotButtonPressed(Pelma::BaseObject* sender, void* index, void* event);
    void SelectButtonWithIndex(int index);
    void OnPurchaseButtonPressed();
    void OnPurchaseConfirmed();
    void PurchaseSucceeded(int pack, const CommandResponse* response);

    /// Null when the shop has fewer packs.
    const ShopPrices::SlotBatch* Pack(int index) const;

    int selectedPack = 1;
    Pelma::RefPtr<Pelma::UIStaticText> priceAmount;
    ScopedSubscriptions subscriptions;
};
