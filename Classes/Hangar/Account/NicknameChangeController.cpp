/*
 * Takes a rename from the button to the portal's answer. A tap asks for the renaming status, and a
 * good answer sets renameMode, which decides whether the price is shown, whether the gold is
 * checked and which cost is sent. The dialog is built once, kept by reference and attached to the
 * account screen only while it is open, so whatever an earlier opening left in it has to be
 * cleared. The overlay covers each wait for the portal and is lifted by the response handlers.
 */
#include "Classes/Hangar/Account/NicknameChangeController.h"

#include "Classes/Hangar/Account/AccountScreenHelpers.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Items/Price.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/UINotEnoughMoneyDialog.h"
#include "Classes/Login/Controls/NicknameDialog.h"
#include "Classes/Login/Controls/UIScrollableDialogController.h"
#include "Classes/Login/Portal/KVXPersonalAPI.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Helpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/Screens/UIScreen.h"

using namespace Pelma;
using namespace KVXPersonalAPI;
using KVXCommonAPI::ErrorCode;
using namespace AccountScreenHelpers;

namespace
{
constexpr char kLayout[] = "~res:/UI/Screens/Hangar/Account/NicknameChangeDialog.yaml";
constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 24;
} // namespace

NicknameChangeController::NicknameChangeController(UIControl* content, HangarContext* context)
    : content(content)
    , context(context)
{
    const ControlBinder ui(content);
    // The name is read once, here; neither UpdateControls nor a successful rename writes it again.
    ui.SetText("Nickname", Helpers::Utf8ToWString(AccountSingleton::Instance()->GetPlayerName()));
    ui.OnTap("ChangeNickname", {this, &NicknameChangeController::OnChangePressed}, SOUND_BUTTON_OPEN);

    if (const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(kLayout))
    {
        dialogBackground = package->GetControl("DialogBackground");
    }
    if (!dialogBackground)
    {
        dialogBackground = MakeRef<UIControl>();
    }
    const ControlBinder parts(dialogBackground.Get());
    auto* scroll = parts.Get<UIScrollView>("Scroll");
    // Only the height is taken from the screen; the width stays as the layout has it, and without
    // a screen both do.
    if (const UIScreen* screen = GetAccountScreen())
    {
        scroll->SetSize({scroll->GetSize().x, screen->GetSize().y});
    }
    dialog = parts.Get<NicknameDialog>("Dialog");
    dialog->SetNickname(L"");
    dialog->AddEvent(NicknameDialog::EVENT_CONFIRMED, {this, &NicknameChangeController::OnNewNicknameConfirmed});
    dialog->AddEvent(NicknameDialog::EVENT_CANCELLED, {this, &NicknameChangeController::OnBackPressed});
    dialog->SetShowCancel(true);
    // The parent must be noted before the dialog is detached, because OpenDialog puts the dialog
    // back there. The dialog itself lives on through its own reference.
    dialogParent = dialog->GetParent();
    dialog->RemoveFromParent();

    scrollController = MakeRef<UIScrollableDialogController>(scroll, dialog.Get());
    dialog->SetScrollableDialogController(scrollController.Get());
}

NicknameChangeController::~NicknameChangeController() = default;

void NicknameChangeController::UpdateControls()
{
    dialog->SetVisible(true);
}

// The order of the checks picks the message: an empty name and a short one have texts of their
// own, and the last check covers the rest. "ab" gives Registration_name_min_length, while a name
// of 25 letters passes the first two checks and is left to the third.
std::string NicknameChangeController::CheckNickname(const std::wstring& name)
{
    if (name.empty())
    {
        return "Registration_required_field";
    }
    if (name.size() < kMinLength)
    {
        return "Registration_name_min_length";
    }
    if (!Helpers::ValidateAlphaNumWith_(name, kMinLength, kMaxLength))
    {
        return "logOnStatus_invalid_nickname";
    }
    return {};
}

void NicknameChangeController::OnChangePressed()
{
    if (AnalyticsBridge* analytics = AccountSingleton::Instance()->GetAnalyticsBridge())
    {
        analytics->LogNewRegistrationEvent("stat_profile_rename");
    }
    // A demo account is turned away before the overlay goes up and before anything is sent.
    if (context->GetSessionContext()->IsDemoAccount())
    {
        ShowMessage(LocalizedString("Warning"), LocalizedString("#account:Nickname/DemoRestriction"));
        return;
    }
    StartFading();
    CheckRenamingStatus();
}

void NicknameChangeController::CheckRenamingStatus()
{
    KVXService::Instance()->CheckRenamingStatus({this, &NicknameChangeController::OnRenameStatusCheckResponse});
}

// Answers the button and also the repeated check after a refused rename, so the dialog may be
// opening for the second time with another cost.
void NicknameChangeController::OnRenameStatusCheckResponse(BaseObject*, void*, void* data)
{
    // Lifted before the response is looked at, so that the early returns below cannot leave the
    // screen covered.
    StopFading();
    const auto* response = static_cast<const RenamingStatusResponse*>(data);
    if (!response)
    {
        return;
    }
    if (response->status != KVXCommonAPI::Status::Ok)
    {
        // The fallback text: it remains when no rename is pending, the error is not a time
        // restriction and the portal sent no text.
        std::wstring text = LocalizedString("LogOnStatus_UNKNOWN_ERROR");
        // A pending rename outranks the error code: with Processing and time_restriction together
        // the player reads about the delay, not the restriction.
        switch (response->pendingState)
        {
        case RenamingState::Processing:
        case RenamingState::InvoiceProcessed:
        case RenamingState::Renamed:
            text = LocalizedString("#account:Nickname/Delay");
            break;
        case RenamingState::TimedOut:
            text = LocalizedString("#account:Nickname/TxaTimeout");
            break;
        case RenamingState::None:
            if (response->errorCode == ErrorCode::time_restriction)
            {
                text = LocalizedString("#account:Nickname/TimeRestriction");
            }
            else if (!response->errorText.empty())
            {
                text = LocalizedString(response->errorText);
            }
            break;
        }
        ShowMessage(LocalizedString("Warning"), text);
        return;
    }

    // Kept until the name is confirmed, where it decides about the gold check and the cost that is
    // sent.
    renameMode = static_cast<int32_t>(response->freeRenaming);
    const ControlBinder ui(dialog.Get());
    // The cost line of an earlier opening goes first. Otherwise a second paid opening would show
    // two of them, and a free one would still show a price.
    if (UIControl* old = ui.Find("VerticalBox/CostInfo"))
    {
        old->RemoveFromParent();
    }
    if (renameMode == static_cast<int32_t>(RenamingCost::Full))
    {
        const RefPtr<UIControl> cost =
            UITarvoFormat(LocalizedString("#nickname:dialog/cost"), "cost:Gold", RENAME_PRICE);
        cost->SetName("CostInfo");
        // The pivot moves to the middle, (100, 20) for a line of 200 by 40, before the line is
        // anchored to the horizontal centre.
        cost->SetPivotPoint(cost->GetSize() / 2.0f);
        cost->SetAnchor(UIControl::Anchor::HCenter, 0, false);
        UIControl* box = ui.Get("VerticalBox");
        box->AddControl(cost.Get());
        box->BringChildBack(cost.Get()); // the first line of the box
    }
    OpenDialog();
}

// The background and the dialog are attached one by one, since the constructor took the dialog out
// of the background; CloseDialog detaches both again. Without an account screen nothing opens.
void NicknameChangeController::OpenDialog()
{
    dialog->SetErrorText(L"");
    RefreshDialog();
    if (UIScreen* screen = GetAccountScreen())
    {
        screen->AddControl(dialogBackground.Get());
        dialogParent->AddControl(dialog.Get());
        screen->UpdateChildrenLayout();
    }
}

// The order counts: the dialog gets its size, its parts are laid out within it, and only then can
// the scroll range be computed. Call this after a change of the error text, which can change the
// height.
void NicknameChangeController::RefreshDialog()
{
    dialog->RefreshSize();
    dialog->UpdateLayout();
    scrollController->RecalculateContentSize();
}

void NicknameChangeController::CloseDialog()
{
    // The background's parent tells whether the dialog is open, so closing it twice does nothing.
    if (dialogBackground->GetParent())
    {
        dialogBackground->RemoveFromParent();
        dialog->RemoveFromParent();
    }
}

// Every check that fails returns with the dialog still open, so the player can correct the name;
// the request goes out only after the last one.
void NicknameChangeController::OnNewNicknameConfirmed()
{
    const std::wstring& name = dialog->GetNickname();
    if (const std::string problem = CheckNickname(name); !problem.empty())
    {
        dialog->SetErrorText(LocalizedString(problem));
        RefreshDialog();
        return;
    }
    // The current name is neither sent nor reported as an error; the dialog just stays open.
    if (name == Helpers::Utf8ToWString(AccountSingleton::Instance()->GetPlayerName()))
    {
        RefreshDialog();
        return;
    }
    const StatsData* stats = context->GetAccountRepository()->GetStatsData();
    // Gold matters only at the full cost: 2499 stops here and 2500 goes on, while a free rename
    // passes with none.
    if (renameMode == static_cast<int32_t>(RenamingCost::Full) && stats->GetGold() < RENAME_PRICE)
    {
        ShowNotEnoughtMoneyDialog();
        RefreshDialog();
        return;
    }

    RefreshDialog();
    // Just these two modes are sent as they came. Any other value goes out as Full, so an
    // unexpected mode never asks the portal for a free rename.
    const bool free = renameMode == static_cast<int32_t>(RenamingCost::BackyardFreeRenaming) ||
                      renameMode == static_cast<int32_t>(RenamingCost::DemoFreeFirstRenaming);
    KVXService::Instance()->ChangeNickname(
        {ToPortalText(name), free ? static_cast<RenamingCost>(renameMode) : RenamingCost::Full},
        {this, &NicknameChangeController::OnNicknameChangeResponse});
    StartFading();
}

// The name dialog is hidden, not closed, so the typed name is still there afterwards. It returns
// through the cancel message or, when the screen is activated again, through UpdateControls.
void NicknameChangeController::ShowNotEnoughtMoneyDialog()
{
    dialog->SetVisible(false);
    const RefPtr moneyDialog = MakeRef<UINotEnoughMoneyDialog>(dialogBackground->GetRect());
    moneyDialog->SetItemPrice(Price(0, RENAME_PRICE));
    moneyDialog->SetCancelMessage({this, &NicknameChangeController::OnNotEnoughMoneyDialogHidden});
    moneyDialog->Show(dialogBackground.Get());
}

void NicknameChangeController::OnNotEnoughMoneyDialogHidden()
{
    dialog->SetVisible(true);
}

// The overlay is lifted on each path but one: can_not_request leaves it up for the status check
// that follows, whose handler lifts it.
void NicknameChangeController::OnNicknameChangeResponse(BaseObject*, void*, void* data)
{
    const auto* response = static_cast<const ChangeResponse*>(data);
    if (!response)
    {
        StopFading();
        return;
    }
    // An accepted request is not yet a finished rename, so the player is told of a delay and the
    // name on the screen is left alone.
    if (response->status == KVXCommonAPI::Status::Ok)
    {
        CloseDialog();
        ShowMessage(LocalizedString("Warning"), LocalizedString("#account:Nickname/Delay"));
        StopFading();
        return;
    }
    switch (response->errorCode)
    {
    case ErrorCode::can_not_request:
        // The free rename has gone meanwhile: ask again what a rename costs now.
        CloseDialog();
        // The answer sets renameMode anew and opens the dialog again, with a cost line if the
        // rename must now be paid for.
        CheckRenamingStatus();
        return;
    // The earlier gold check went by the local stats; the portal decides by its own balance and
    // can still refuse.
    case ErrorCode::ne_gold:
        ShowNotEnoughtMoneyDialog();
        break;
    case ErrorCode::invalid_form:
        DisplayFormErrors(response->formErrors);
        break;
    default:
        dialog->SetErrorText(
            LocalizedString(response->errorText.empty() ? "LogOnStatus_UNKNOWN_ERROR" : response->errorText));
        dialog->RefreshSize();
        break;
    }
    StopFading();
}

// Shows the first message of a field, as it comes and not as a string key. If both fields have
// one, that of "game" is set last and replaces that of "name".
void NicknameChangeController::DisplayFormErrors(const KVXCommonAPI::FormErrors& errors)
{
    for (const char* field : {"name", "game"})
    {
        if (const auto found = errors.find(field); found != errors.end() && !found->second.empty())
        {
            dialog->SetErrorText(found->second.front());
        }
    }
    RefreshDialog();
}

void NicknameChangeController::OnBackPressed()
{
    CloseDialog();
}

void NicknameChangeController::ShowMessage(const std::wstring& title, const std::wstring& text)
{
    ShowErrorDialog(GetAccountScreen(), title, text);
}
