#include "Classes/Hangar/Shop/GoldConversionTab.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/Shop/ShopTabHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIStaticTextWithAlignedIcon.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldWithSpinnerController.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/Utils/MathHelpers.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <limits>

using namespace Pelma;
using namespace ShopTabHelpers;

namespace
{
constexpr float kFieldFontSize = 29;

} // namespace

GoldConversionTab::GoldConversionTab(ShopScreen* screen, UIControl* content)
    : content(content)
    , screen(screen)
{
    content->SetExclusiveInput(true, true);
    const ControlBinder ui(content);
    afterTransferGoldText = ui.Get<UIStaticText>("afterTransferGoldText");
    afterTransferSilverText = ui.Get<UIStaticText>("afterTransferSilverText");
    exchangeRateText = ui.Get<UIStaticText>("exchangeRateText");
    convertButton = ui.Get("convertButton");
    normalColor = afterTransferGoldText->GetTextColor();
    auto* goldText = ui.Get<UITextField>("goldTextField");
    auto* creditsText = ui.Get<UITextField>("silverTextField");
    goldText->SetFontSize(kFieldFontSize);
    creditsText->SetFontSize(kFieldFontSize);

    goldField = std::make_unique<NumericField>(goldText, ui.Get<UINumericSpinner>("goldSpinner"), this);
    creditsField = std::make_unique<NumericField>(creditsText, ui.Get<UINumericSpinner>("silverSpinner"), this);

    convertButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &GoldConversionTab::OnButtonPressed});
    convertButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));

    OnShopSynced();
    ui.Get<UIStaticTextWithAlignedIcon>("silverContainer")->FitSize();
    ReverseControlChildrenForArabic(ui.Get("exchangeRateContainer"));

    if (AccountRepository* account = Account())
    {
        subscriptions.Add(account->GetShopData(), SHOP_EVENT_SYNCED, {this, &GoldConversionTab::OnShopSynced});
        subscriptions.Add(account->GetStatsData(), STATS_EVENT_MONEY, {this, &GoldConversionTab::OnMoneyUpdated});
    }
    UpdateFinalLoot();
    for (UITextField* field : {goldText, creditsText})
    {
        field->AddEvent(UIControl::EVENT_FOCUS_SET, SoundMessage(SOUND_BUTTON_CHOOSE));
    }
}

GoldConversionTab::~GoldConversionTab()
{
    subscriptions.Clear();
    convertButton->RemoveAllEvents();
    // The fields may be out of the tree, behind the not-enough-gold dialog.
    ShowTextFieldsKostil();
    goldField.reset();
    creditsField.reset();
}

int GoldConversionTab::GetGold() const
{
    return goldField->GetValue();
}

int GoldConversionTab::GetCredits() const
{
    return creditsField->GetValue();
}

int GoldConversionTab::GoldLimit() const
{
    return DivideOrZero(creditsLimit, exchangeRate);
}

int GoldConversionTab::GoldFor(int credits) const
{
    return DivideOrZero(credits, exchangeRate) + (RemainderOrDividend(credits, exchangeRate) != 0 ? 1 : 0);
}

void GoldConversionTab::OnShopSynced()
{
    const AccountRepository* account = Account();
    const ShopData* shop = account ? account->GetShopData() : nullptr;
    exchangeRate = shop ? shop->exchangeRate : 0;
    creditsLimit = DivideOrZero(kMostCredits, exchangeRate) * exchangeRate;
    exchangeRateText->SetText(ConversionUtils::CurrencyFormat(exchangeRate));

    const ControlBinder ui(content.Get());
    ShowExchangeBonus(ui.Get("main"), ui.Get("footerContainer"), shop ? shop->GetExchangeRateDiscount() : 0.0f);
}

void GoldConversionTab::UpdateFinalLoot()
{
    const AccountRepository* account = Account();
    if (!account)
    {
        return;
    }
    const StatsData& stats = *account->GetStatsData();
    const int gold = goldField->GetValue();
    ShowGoldAfter(afterTransferGoldText.Get(), Saturate(std::int64_t{stats.GetGold()} - gold), normalColor);
    afterTransferSilverText->SetText(ConversionUtils::CurrencyFormat(
        Saturate(std::int64_t{stats.GetCredits()} + std::int64_t{gold} * exchangeRate)));
    convertButton->SetDisabled(gold < 1);
}

void GoldConversionTab::SetCreditsAmount(int credits)
{
    goldField->SetValue(GoldFor(std::clamp(credits, 0, creditsLimit)));
    creditsField->SetValue(Saturate(std::int64_t{goldField->GetValue()} * exchangeRate));
    UpdateFinalLoot();
}

void GoldConversionTab::Follow(NumericField* changed)
{
    if (changed == creditsField.get())
    {
        goldField->SetValue(GoldFor(creditsField->GetValue()));
    }
    else if (changed == goldField.get())
    {
        creditsField->SetValue(Saturate(std::int64_t{goldField->GetValue()} * exchangeRate));
    }
}

void GoldConversionTab::NumericTextFieldValueChanged(NumericField* controller, int, bool dragging)
{
    if (!dragging)
    {
        Follow(controller);
        UpdateFinalLoot();
    }
    if (goldField->GetValue() > GoldLimit())
    {
        goldField->SetValue(GoldLimit());
    }
    if (creditsField->GetValue() > creditsLimit)
    {
        creditsField->SetValue(creditsLimit);
    }
}

void GoldConversionTab::NumericTextFieldIdle(NumericField* controller)
{
    Follow(controller);
    UpdateFinalLoot();
}

void GoldConversionTab::NumericTextFieldEndValueChange(NumericField* controller)
{
    Follow(controller);
    UpdateFinalLoot();
}

void GoldConversionTab::NumericTextFieldStartValueChange(NumericField*, bool byKeyboard)
{
    balanceGuard.Start(goldField->GetValue(), GoldBalance(), byKeyboard);
}

int GoldConversionTab::NumericTextFieldGetNewValue(NumericField* controller, int value, int delta, bool typed)
{
    int candidate = 0;
    int balance = 0;
    if (controller == goldField.get())
    {
        candidate = std::min(Saturate(std::int64_t{value} + delta), GoldLimit());
        balance = GoldBalance();
    }
    else if (controller == creditsField.get())
    {
        candidate =
            typed ? Saturate(std::int64_t{value} + delta) : NumericField::ChangeWithStep(value, delta, exchangeRate);
        candidate = std::min(candidate, creditsLimit);
        balance = Saturate(std::int64_t{GoldBalance()} * exchangeRate);
    }
    else
    {
        return 0;
    }
    return balanceGuard.Hold(candidate, balance, typed);
}

void GoldConversionTab::OnButtonPressed(BaseObject*)
{
    const int gold = goldField->GetValue();
    if (gold > GoldBalance())
    {
        screen->ShowNotEnoughGoldDialog(0);
        goldField->GetTextField()->RemoveFromParent();
        creditsField->GetTextField()->RemoveFromParent();
        return;
    }
    AccountRepository* account = Account();
    if (!account)
    {
        return;
    }
    screen->StartProgress();
    account->GetStatsRequester()->Exchange(gold, {this, &GoldConversionTab::OnRequestCompleted, gold});
}

void GoldConversionTab::OnRequestCompleted(int gold, const CommandResponse* response)
{
    if (response->result == AccountResults::RES_SUCCESS)
    {
        AnalyticsBridge::Instance()->LogMonetization("credits", "credits", gold, 0);
    }
    screen->EndProgress();
    goldField->SetValue(0);
    creditsField->SetValue(0);
    UpdateFinalLoot();
}

void GoldConversionTab::ShowTextFieldsKostil()
{
    const ControlBinder ui(content.Get());
    if (!goldField->GetTextField()->GetParent())
    {
        ui.Get("goldSpinner")->AddControl(goldField->GetTextField());
        ui.Get("silverSpinner")->AddControl(creditsField->GetTextField());
    }
}

void GoldConversionTab::NumericTextFieldKeyboardShown(NumericField*, const Rect& keyboard)
{
    SlideAboveKeyboard(screen, creditsField->GetTextField(), keyboard);
}

void GoldConversionTab::NumericTextFieldKeyboardHidden(NumericField*)
{
    SlideBack(screen);
}
