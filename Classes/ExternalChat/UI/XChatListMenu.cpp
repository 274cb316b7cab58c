/*
 * Fills the popup menu that chooses which contact list is shown and reports the choice to its
 * listener. Each button plays a sound and goes through SwitchTo, which sets the title, closes the
 * menu and then asks the listener to switch.
 */
#include "Classes/ExternalChat/UI/XChatListMenu.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

XChatListMenu::XChatListMenu(UIControl* root, Listener* listener)
    : XChatBasePopupMenu(root, "listSelBg", "listMenu", "contactListMenuBtn")
    , listener(listener)
{
    const ControlBinder menu(GetMenu());
    allContactsBtn = menu.Get("allContactsBtn");
    blockedContactsBtn = menu.Get("blockedContactsBtn");
    listName = ControlBinder(root).Get<UIStaticText>("listName");
    // One button's height is given to the base class for the menu's buttons.
    SetButtonHeight(allContactsBtn->GetSize().y);

    allTap = Message(allContactsBtn.Get(), [this] {
        UISounds::Instance()->PlayButtonOpen();
        OnAllContactsBtn();
    });
    blockedTap = Message(blockedContactsBtn.Get(), [this] {
        UISounds::Instance()->PlayButtonOpen();
        OnBlockedContactsBtn();
    });
    allContactsBtn->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, allTap);
    blockedContactsBtn->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, blockedTap);
}

XChatListMenu::~XChatListMenu()
{
    // The handlers capture this menu, so they are removed before it goes away.
    allContactsBtn->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, allTap);
    blockedContactsBtn->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, blockedTap);
}

void XChatListMenu::Show()
{
    listener->OnShowContactList();
    XChatBasePopupMenu::Show();
}

void XChatListMenu::Close()
{
    // The listener hears of each call to Close, including the one made by SwitchTo.
    listener->OnHideContactList();
    XChatBasePopupMenu::Close();
}

void XChatListMenu::OnAllContactsBtn()
{
    SwitchTo("XChatConversation", XChatSelection::LIST_CONTACTS_ROOMS);
}

void XChatListMenu::OnBlockedContactsBtn()
{
    SwitchTo("XChatBlackList", XChatSelection::LIST_BLOCKED);
}

void XChatListMenu::SwitchTo(const char* nameKey, XChatSelection::eListType type)
{
    listName->SetText(LocalizedString(std::string_view(nameKey)));
    // Closed before the switch, so the listener gets OnHideContactList first and
    // OnSwitchContactList second.
    Close();
    listener->OnSwitchContactList(type);
}
