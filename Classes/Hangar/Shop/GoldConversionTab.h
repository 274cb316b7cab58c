#pragma once

#include "Classes/Hangar/Shop/ShopTabHelpers.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/UI/UIControl.h"

#include <memory>

class ShopScreen;
struct CommandResponse;

namespace Pelma
{
class UIStaticText;
}

/// The shop's tab that exchanges gold for credits. Either amount may be set; the other follows at the shop's rate,
/// the gold rounded up so that it buys at least the credits asked for.
class GoldConversionTab final : public UINumericTextFieldDelegate, public Pelma::BaseObject
{
public:
    /// The largest amount of credits that the fields take.
    static constexpr int kMostCredits = 99'999'999;

    GoldConversionTab(ShopScreen* screen, Pelma::UIControl* content);
    ~GoldConversionTab() override;

    /// Presets the exchange to at least that many credits.
    void SetCreditsAmount(int credits);
    /// Puts the fields back after the not-enough-gold dialog, which took them out of its way.
    void ShowTextFieldsKostil();

    int GetGold() const;
    int GetCredits() const;

    void NumericTextFieldStartValueChange(NumericField* controller, bool byKeyboard) override;
    void NumericTextFieldValueChanged(NumericField* controller, int value, bool dragging) override;
    void NumericTextFieldIdle(NumericField* controller) override;
    void NumericTextFieldEndValueChange(NumericField* controller) override;
    int NumericTextFieldGetNewValue(NumericField* controller, int value, int delta, bool typed) override;
    void NumericTextFieldKeyboardShown(NumericField* controller, const Pelma::Rect& keyboard) override;
    void NumericTextFieldKeyboardHidden(NumericField* controller) override;

private:
    void OnButtonPressed(Pelma::BaseObject* sender);
    void OnShopSynced();
    void OnMoneyUpdated() { UpdateFinalLoot(); }
    void OnRequestCompleted(int gold, const CommandResponse* response);
    void UpdateFinalLoot();
    /// Sets the other field from this one.
    void Follow(NumericField* changed);
    int GoldLimit() const;
    /// The gold that buys at least so many credits.
    int GoldFor(int credits) const;

    ShopTabHelpers::BalanceGuard balanceGuard;
    std::unique_ptr<NumericField> creditsField;
    std::unique_ptr<NumericField> goldField;
    Pelma::RefPtr<Pelma::UIControl> convertButton;
    Pelma::RefPtr<Pelma::UIStaticText> afterTransferGoldText;
    Pelma::RefPtr<Pelma::UIStaticText> afterTransferSilverText;
    Pelma::RefPtr<Pelma::UIStaticText> exchangeRateText;
    int exchangeRate = 0;
    int creditsLimit = 0;
    Pelma::Color normalColor = Pelma::Color::White;
    Pelma::RefPtr<Pelma::UIControl> content;
    ShopScreen* screen;
    ScopedSubscriptions subscriptions;
};
