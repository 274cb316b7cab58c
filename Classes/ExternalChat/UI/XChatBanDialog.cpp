/*
 * Lets the player ban a chat user for a number of days with a written reason, or give a warning.
 * The constructor finds the popup in the screen's tree and takes it out; Show puts it back with
 * the nickname in its label, and the ban and warning handlers read the nickname from there and
 * pass it to the listener. The buttons' handlers and the spinner point at this object, so the
 * destructor must detach them.
 */
#include "Classes/ExternalChat/UI/XChatBanDialog.h"

#include "Classes/Chat/ClientChat.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Input/CommonInputField.h"
#include "Classes/UICommon/Numeric/UINumericSpinner.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"

#include <algorithm>

using namespace Pelma;

XChatBanDialog::XChatBanDialog(UIControl* root, UITextFieldDelegate* delegate, Listener* listener)
    : root(root)
    , listener(listener)
{
    const ControlBinder ui(root);
    popup = ui.Get("banPopup");
    const ControlBinder dialog(popup.Get());
    nickText = dialog.Get<UIStaticText>("banUserNick");
    periodText = dialog.Get<UIStaticText>("banPeriodText");
    reason = std::make_unique<CommonInputField>(popup.Get(), "banReason", L"XChatBanReason", delegate);
    dialog.Get<UINumericSpinner>("banPeriod")->SetDelegate(this);
    ShowDays();

    // Kept as a member because the destructor needs the same message to remove the event from the
    // popup.
    closeTap = Message(popup.Get(), [this] { OnCloseTap(); });
    popup->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, closeTap);
    dialog.OnTap("cancelBtn", {popup.Get(), [this] { OnCloseTap(); }}, SOUND_BUTTON_CANCEL);
    dialog.OnTap("banBtn", {popup.Get(), [this] { OnBanBtn(); }});
    dialog.OnTap("warningBtn", {popup.Get(), [this] { OnWarningBtn(); }});
    // The dialog starts hidden; `popup` still refers to it, so Show can add it again.
    popup->RemoveFromParent();
}

XChatBanDialog::~XChatBanDialog()
{
    // The dialog's controls may outlive this object in the screen's tree.
    popup->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, closeTap);
    const ControlBinder dialog(popup.Get());
    for (const char* button : {"cancelBtn", "banBtn", "warningBtn"})
    {
        dialog.Get(button)->RemoveAllEvents();
    }
    dialog.Get<UINumericSpinner>("banPeriod")->SetDelegate(nullptr);
}

void XChatBanDialog::Show(const std::string& nick)
{
    nickText->SetText(Helpers::Utf8ToWString(nick));
    // If the dialog is already open, only its nickname changes.
    if (!popup->GetParent())
    {
        root->AddControl(popup.Get());
    }
}

bool XChatBanDialog::IsShown() const
{
    return popup->GetParent() != nullptr;
}

void XChatBanDialog::OnCloseTap()
{
    popup->RemoveFromParent();
}

void XChatBanDialog::OnBanBtn()
{
    const std::wstring& reasonText = reason->GetTextField()->GetText();
    // A ban needs a reason: without one the tap does nothing and the dialog stays open.
    if (reasonText.empty())
    {
        return;
    }
    const std::string nick = UnicodeUtils::UTF8FromWideString(nickText->GetText());
    const std::string why = UnicodeUtils::UTF8FromWideString(reasonText);
    if (ClientChat* chat = AccountSingleton::Instance()->GetClientChat())
    {
        chat->BanUser(days * kMinutesInDay, ClientChat::BAN_FROM_CHAT, nick, why);
    }
    popup->RemoveFromParent();
    listener->XChatBanApplied(nick, why, AccountSingleton::Instance()->GetPlayerName());
}

void XChatBanDialog::OnWarningBtn()
{
    // A warning needs no reason and sends nothing to ClientChat here; only the listener is told.
    popup->RemoveFromParent();
    listener->XChatWarningApplied(UnicodeUtils::UTF8FromWideString(nickText->GetText()));
}

void XChatBanDialog::SpinnerValueChanged(UINumericSpinner* /*spinner*/, int delta, bool /*isDrag*/)
{
    // The spinner reports steps, so the total is kept here and stops at 0: from 2 days, a step of
    // -3 gives 0.
    days = std::max(0, days + delta);
    ShowDays();
}

void XChatBanDialog::ShowDays()
{
    periodText->SetText(std::to_wstring(days));
}

bool XChatBanDialog::TextFieldKeyPressed(UITextField* field, int location, int length, const std::wstring& replacement)
{
    reason->TextFieldKeyPressed(field, location, length, replacement);
    // The answer is true whatever the input field made of the edit.
    return true;
}

void XChatBanDialog::TextFieldShouldReturn(UITextField* field)
{
    reason->TextFieldShouldReturn(field, true);
}
