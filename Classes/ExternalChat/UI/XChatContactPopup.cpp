/*
 * Fills the drop-down with the actions that suit the current contact and passes the chosen one to
 * the listener. Each ConfigFor method names a button set for a contact who isn't blocked;
 * Configure uses it, or puts in profile and unblock when notBlockedFlag is false. SetNotBlocked
 * must therefore be called before the ConfigFor method, as it does not rebuild the menu itself.
 * Taps go through the connection check, then to the listener, and end in Close. AlignContactName
 * separately fits the opening button to the name shown on it.
 */
#include "Classes/ExternalChat/UI/XChatContactPopup.h"

#include "Classes/ExternalChat/UI/XChatMixedList.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

XChatContactPopup::XChatContactPopup(UIControl* root, Listener* listener)
    : XChatBasePopupMenu(root, "contactPopupBackground", "contactMenu", "contactActionsBtn")
    , listener(listener)
{
    const ControlBinder ui(root);
    const ControlBinder menu(GetMenu());
    // Held by RefPtr because Configure and SwapButton take buttons out of the menu, and a button
    // without a parent must stay alive to be put back later.
    addBtn = menu.Get("addToFriendsBtn");
    removeBtn = menu.Get("removeFriendBtn");
    denyBtn = menu.Get("denyFriendBtn");
    profileBtn = menu.Get("profileBtn");
    blockBtn = menu.Get("blockBtn");
    unblockBtn = menu.Get("unblockBtn");
    nameText = ui.Get("playerName");
    onlineIcon = ControlBinder(GetOpeningButton()).Get("iconOnline");
    // The add button's height stands for all six. It has to be set before the first Configure,
    // since the base class starts with a height of 1.
    SetButtonHeight(addBtn->GetSize().y);

    // Keeps each message beside its button so that the destructor can remove the same pair. The
    // message is registered first, because the move into `taps` empties it.
    const auto bind = [this](UIControl* button, Message message) {
        button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, message);
        taps.emplace_back(button, std::move(message));
    };
    bind(addBtn.Get(), Message(addBtn.Get(), [this] { OnContactBtn(ACTION_ADD); }));
    bind(removeBtn.Get(), Message(removeBtn.Get(), [this] { OnContactBtn(ACTION_REMOVE); }));
    bind(denyBtn.Get(), Message(denyBtn.Get(), [this] { OnContactBtn(ACTION_DENY); }));
    bind(profileBtn.Get(), Message(profileBtn.Get(), [this] { OnContactBtn(ACTION_PROFILE); }));
    bind(blockBtn.Get(), Message(blockBtn.Get(), [this] {
             UISounds::Instance()->PlayButtonOk();
             OnBlockBtn();
         }));
    bind(unblockBtn.Get(), Message(unblockBtn.Get(), [this] {
             UISounds::Instance()->PlayButtonOk();
             OnUnblockBtn();
         }));
}

XChatContactPopup::~XChatContactPopup()
{
    for (const auto& [button, message] : taps)
    {
        button->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, message);
    }
}

void XChatContactPopup::Configure(std::initializer_list<UIControl*> notBlocked, int separatorAfter)
{
    // All six are detached first, whatever the last configuration or block swap left in the menu,
    // so that just the new set remains.
    for (UIControl* button :
         {addBtn.Get(), removeBtn.Get(), denyBtn.Get(), profileBtn.Get(), blockBtn.Get(), unblockBtn.Get()})
    {
        button->RemoveFromParent();
    }
    requestFlag = false;
    // Undoes an earlier Disable, which also hid the arrow.
    SetEnabled(true);
    GetDropArrow()->SetVisible(true);
    if (notBlockedFlag)
    {
        PlaceButtons(notBlocked.begin(), static_cast<int>(notBlocked.size()), separatorAfter);
    }
    else
    {
        UIControl* const blocked[] = {profileBtn.Get(), unblockBtn.Get()};
        PlaceButtons(blocked, 2, -1);
    }
}

void XChatContactPopup::ConfigForFriend()
{
    // Index 0 is the profile button, so the wider gap sets it apart from remove and block.
    Configure({profileBtn.Get(), removeBtn.Get(), blockBtn.Get()}, 0);
}

void XChatContactPopup::ConfigForRequest()
{
    Configure({addBtn.Get(), denyBtn.Get(), profileBtn.Get(), blockBtn.Get()}, -1);
    // Must follow Configure, which clears the flag. It is set even when the contact is blocked and
    // the menu holds just profile and unblock.
    requestFlag = true;
}

void XChatContactPopup::ConfigForContact()
{
    Configure({addBtn.Get(), removeBtn.Get(), profileBtn.Get(), blockBtn.Get()}, 1);
}

void XChatContactPopup::ConfigForSearch()
{
    Configure({addBtn.Get(), profileBtn.Get(), blockBtn.Get()}, -1);
}

bool XChatContactPopup::ValidConnectionOnClick(bool showError)
{
    UISounds::Instance()->PlayButtonOk();
    const XChatInstance* session = XChatService::Instance()->GetChatInstance();
    // A null session counts as disconnected, as does every state other than Connected.
    const bool connected = session && session->GetState() == XChatInstance::Connected;
    if (!connected && showError)
    {
        UIControl* root = GetRoot();
        // Position minus pivot is the root's top left corner: a root at (400, 300) with its pivot
        // at (400, 300) starts at (0, 0). The dialog thus covers the root's own area.
        const auto dialog = MakeRef<ErrorDialog>(Rect(root->GetPosition() - root->GetPivotPoint(), root->GetSize()),
                                                 false, "ErrorDialog");
        dialog->SetDialogText(LocalizedString("lobbyChatDisconnected"));
        dialog->Show(root);
    }
    return connected;
}

void XChatContactPopup::OnContactBtn(eContactAction action)
{
    // The profile comes from the game server, not the chat.
    const bool needsChat = action != ACTION_PROFILE;
    // For the profile, showError is false and the result doesn't matter, so the listener is called
    // even when offline. Any other action without a connection brings up the error dialog and
    // never reaches the listener.
    if (ValidConnectionOnClick(needsChat) || !needsChat)
    {
        listener->OnContactAction(action);
    }
    Close();
}

void XChatContactPopup::SwapButton(UIControl* shown, UIControl* hidden)
{
    GetMenu()->AddControl(shown);
    // Puts the new button's top edge where the old one had it: a position of 130 with a pivot of
    // 25 gives 105. One button replaces one, so the menu's height still fits.
    shown->SetAnchor(UIControl::Anchor::Top, hidden->GetPosition().y - hidden->GetPivotPoint().y);
    hidden->RemoveFromParent();
    GetMenu()->ApplyAlignSettingsForChildren();
}

void XChatContactPopup::OnBlockBtn()
{
    if (ValidConnectionOnClick(true))
    {
        // Swapped before the listener is told, so a menu the listener configures in response is
        // not overwritten. The swap leaves notBlockedFlag alone; SetNotBlocked is what changes it.
        SwapButton(unblockBtn.Get(), blockBtn.Get());
        listener->OnContactAction(ACTION_BLOCK);
    }
    Close();
}

void XChatContactPopup::OnUnblockBtn()
{
    if (ValidConnectionOnClick(true))
    {
        SwapButton(blockBtn.Get(), unblockBtn.Get());
        listener->OnContactAction(ACTION_UNBLOCK);
    }
    Close();
}

void XChatContactPopup::AlignContactName(const std::wstring& name, XChatInstance::eOnlineStatus status)
{
    // The name, the online dot and the arrow stand side by side; any gap between them lies in the layout.
    XChatMixedList::ShowOnlineStatus(onlineIcon, status);
    // The dot's width counts unless the status is NotMutualFriend. With an arrow of 20, a dot of
    // 12 and a name of 100 the button becomes 132 wide, or 120 without the dot.
    float width =
        GetDropArrow()->GetSize().x + (status != XChatInstance::NotMutualFriend ? onlineIcon->GetSize().x : 0);
    if (auto* text = dynamic_cast<UIStaticText*>(nameText))
    {
        text->SetText(name, Vector2(-1, 0));
        // Measured after SetText, so the width belongs to the new name.
        const float textWidth = text->GetTextSize().x;
        text->SetSize({textWidth, text->GetSize().y});
        width += textWidth;
    }
    UIControl* button = GetOpeningButton();
    button->SetSize({width, button->GetSize().y});
    if (UIControl* parent = button->GetParent())
    {
        // The button's width has changed, so its parent has to align its children again.
        parent->ApplyAlignSettingsForChildren();
    }
}

void XChatContactPopup::OnVisible(bool visible)
{
    listener->OnContactMenuVisible(visible);
}
