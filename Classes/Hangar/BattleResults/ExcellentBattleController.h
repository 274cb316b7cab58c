#pragma once

#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/UI/UIControl.h"

class BattleResultsScreen;
class LoadingControl;
struct CommandResponse;

namespace BattleResultsStructs
{
struct FullResultData;
}

/// The offer after an excellent battle: for gold, the battle pays as for a premium account and the account gets
/// premium time. A button slides in on the personal page; its dialog compares the pay without and with the offer.
class ExcellentBattleController final : public Pelma::BaseObject
{
public:
    /// The regular price of a day of premium when the shop lists none.
    static constexpr int kDefaultDayPrice = 250;

    ExcellentBattleController(BattleResultsScreen* screen, Pelma::UIControl* parent,
                              BattleResultsStructs::FullResultData* data);

    void StartAnimation();
    void StopAnimation();

    // Each is built on the first call and kept.
    Pelma::UIControl* GetExcellentBattleButton();
    Pelma::UIControl* GetExcellentBattleDialog();
    /// The amount is that of the first call, whatever is missing later.
    Pelma::UIControl* GetNotEnoughMoneyDialog(int missingGold);

    /// The share by which the offer is cheaper than a day of premium bought in the shop.
    static float Discount(int regularPrice, int offerPrice);

    void OnRequestCompleted(const CommandResponse* response);

protected:
    ~ExcellentBattleController() override;

private:
    void Init();
    void InitOfferPrice();
    int OfferPrice() const;
    int RegularPrice() const;
    void ShowOver(Pelma::UIControl* dialog);

    void OnAccountTypeUpdated();
    void OnExcellentBattle();
    void OnSpecialOfferClose();
    void OnSpecialOfferBuy();
    void OnPurchaseGoldPressed(Pelma::BaseObject* sender, void* amount, void* callerData);
    void OnCancelPurchaseGoldPressed();

    Pelma::RefPtr<BattleResultsScreen> screen;
    Pelma::RefPtr<Pelma::UIControl> parentControl;
    Pelma::RefPtr<Pelma::UIControl> offerDialog;
    Pelma::RefPtr<Pelma::UIControl> notEnoughGoldDialog;
    Pelma::RefPtr<Pelma::UIControl> offerButton;
    Pelma::RefPtr<LoadingControl> loadingControl;
    BattleResultsStructs::FullResultData* battleResultData; ///< the page that owns this holds it
    Pelma::Rect buttonRect;
    ScopedSubscriptions subscriptions;
};
