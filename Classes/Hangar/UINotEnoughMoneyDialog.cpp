/*
 * Two dialogs for the moment of paying. One compares a price with the account's balance, words
 * itself for the currency that falls short and, when that is credits, leads on to the shop on OK.
 * The other asks for consent: any button hides it first, and the answer is passed on afterwards.
 */
#include "Classes/Hangar/UINotEnoughMoneyDialog.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIButton.h"

#include <algorithm>

using namespace Pelma;

namespace
{
// Null while there is no account repository; both callers then count the balance as zero.
const StatsData* Stats()
{
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetStatsData() : nullptr;
}
} // namespace

UINotEnoughMoneyDialog::UINotEnoughMoneyDialog(const Rect& rect, bool rectInAbsoluteCoordinates)
    : WarningDialog(rect, rectInAbsoluteCoordinates)
{
}

void UINotEnoughMoneyDialog::SetItemPrice(const Price& value)
{
    price = value;
    Refresh();
}

void UINotEnoughMoneyDialog::Refresh()
{
    const StatsData* stats = Stats();
    const int32_t gold = stats ? stats->GetGold() : 0;
    // Gold is judged first. A price of 500 gold against 300 held gives GoldShort; with 500 held,
    // or with no gold in the price, credits are taken as what is short, without being compared
    // here.
    mode = !price.HasGold() || gold >= price.gold ? Mode::CreditsShort : Mode::GoldShort;
    if (mode == Mode::CreditsShort)
    {
        SetDialogText(LocalizedString("NOT_ENOUGH_MONEY"));
        SetOkText(LocalizedString("Exchange"));
    }
    else
    {
        SetDialogText(LocalizedString("SHOP_NOT_ENOUGH_GOLD"));
        SetOkText(LocalizedString("OK"));
    }
}

void UINotEnoughMoneyDialog::OnOkPressed(BaseObject* caller, void* userData, void* callerData)
{
    // Hiding lets the parent drop the last reference; the rest of this handler still reads the price.
    const RefPtr<UINotEnoughMoneyDialog> self(this);
    WarningDialog::OnOkPressed(caller, userData, callerData);
    if (mode != Mode::CreditsShort)
    {
        return;
    }
    const StatsData* stats = Stats();
    const int32_t credits = stats ? stats->GetCredits() : 0;
    // A price of 1000 credits against 400 held asks for 600. The clamp keeps a sufficient balance
    // at 0, apart from the -1 that stands for a price without credits.
    const int32_t missing = price.HasCredits() ? std::max(0, price.credits - credits) : -1;
    ShopScreen::Open(ShopScreen::RESOURCE_CREDITS, missing, Screens::GetCurrentId());
}

PurchaseConfirmationDialog::PurchaseConfirmationDialog(const Rect& rect, bool rectInAbsoluteCoordinates)
    : DraggableModalDialog(rect, rectInAbsoluteCoordinates)
{
    ControlBinder::Load(this, "PurchaseConfirmationDialog.yaml");
    SetButtonsCount(BUTTON_COUNT);
    InitButton(BUTTON_PURCHASE, "PurchaseButton");
    InitButton(BUTTON_CANCEL, "CancelButton");
}

void PurchaseConfirmationDialog::SetConfirmationText(const std::wstring& text)
{
    ControlBinder(this).SetText("DialogText", text);
}

bool PurchaseConfirmationDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    // The back key takes the cancel button's path, so it hides the dialog and sounds the same.
    OnButtonPressed(GetButton(BUTTON_CANCEL), nullptr, nullptr);
    return true;
}

void PurchaseConfirmationDialog::HookButton(int index)
{
    SetButtonMessage(index, {this, &PurchaseConfirmationDialog::OnButtonPressed});
}

void PurchaseConfirmationDialog::OnButtonPressed(BaseObject* sender, void*, void*)
{
    const RefPtr<PurchaseConfirmationDialog> self(this);
    Hide();
    // The null check keeps a press without a sender from matching a purchase button that was not
    // found. Whatever else arrives counts as a cancel.
    if (sender != nullptr && sender == GetButton(BUTTON_PURCHASE))
    {
        confirmationMessage(this);
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_OK, sender, nullptr);
    }
    else
    {
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CANCEL, sender, nullptr);
    }
}
