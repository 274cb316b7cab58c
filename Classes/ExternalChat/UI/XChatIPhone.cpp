/*
 * Runs the chat as single pages, where opening a contact, a room or a search result replaces the
 * list with the conversation. ShowPage sets which controls are visible, and the UpdateViewFor
 * methods then fill the conversation and record whom it is with. The recorded JID and the search
 * flag are the shared state that the base class reads through the selection getters. ShowPage has
 * to come before the view update, because it disables the contact popup that the update sets up
 * again.
 */
#include "Classes/ExternalChat/UI/XChatIPhone.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/UI/IPhoneUISupport.h"
#include "Classes/ExternalChat/UI/XChatMessagingPanel.h"
#include "Classes/ExternalChat/UI/XChatPrebattlePanel.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/ExternalChatAlertIcon.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

namespace
{
/// Null once the service has ended. In the game the views go before it does; one kept past it finds no session.
XChatInstance* Session()
{
    return XChatService::Session();
}

/// The search shows wide names; account names are ASCII, so each character is one byte.
std::string Narrowed(const std::wstring& wide)
{
    return std::string(wide.begin(), wide.end());
}
} // namespace

XChatIPhone::XChatIPhone(UIControl* root, XChatSelection* selection, IPhoneUISupport* uiSupport, HangarContext* context)
    : XChatUIBase(root, selection, context)
    , uiSupport(uiSupport)
{
}

XChatIPhone::~XChatIPhone()
{
    // The session holds a raw pointer to the list, so the list is unregistered while it still
    // exists, provided that the session does too.
    if (XChatInstance* session = Session(); contactsList && session)
    {
        session->RemoveNotificationsListener(contactsList.get());
    }
    // Both buttons are set together in Load, so one check tells whether the handlers were ever
    // added. They capture this view and must not outlive it.
    if (searchUserBtn)
    {
        searchUserBtn->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, toSearch);
        contactsBtn->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, toContacts);
    }
    contactsList.reset();
    ReleasePanels();
}

void XChatIPhone::Load()
{
    XChatUIBase::Load();
    const ControlBinder ui(GetRoot());
    chatWnd = ui.Get("chatWnd");
    contactsRoomsWnd = ui.Get("contactsRoomsWnd");
    searchWnd = ui.Get("searchWnd");
    pageContents = ui.Get("pageContents");
    // Kept as the base for AdjustForPrebattlePanel, which adds the panel's height to it.
    pageContentsTop = pageContents->GetAnchorDistance(UIControl::Anchor::Top);

    contactsList = std::make_unique<XChatContactsRoomsList>(ui.Get<UIList>("contactsList"), this, GetSelection(),
                                                            XChatSelection::LIST_CONTACTS_ROOMS, GetContext());
    Session()->AddNotificationsListener(contactsList.get());
    contactsList->ExpandAlignment();
    GetSearchPanel()->ExpandAlignment();
    contactsList->SetHideSelection(true);
    GetSearchPanel()->SetHideSelection(true);

    playerName = ui.Get<UIStaticText>("playerName");
    searchUserBtn = ui.Get("searchUserBtn");
    contactsBtn = ui.Get("contactsBtn");
    // The messages are stored in members because the destructor needs the same ones to remove the
    // handlers.
    toSearch = Message(searchUserBtn, [this] {
        ShowPage(PAGE_SEARCH);
        UISounds::Instance()->PlayButtonOpen();
    });
    toContacts = Message(contactsBtn, [this] {
        ShowPage(PAGE_CONTACTS);
        UISounds::Instance()->PlayButtonOpen();
    });
    searchUserBtn->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, toSearch);
    contactsBtn->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, toContacts);
    contactListMenuBtn = ui.Get("contactListMenuBtn");
    searchLabel = ui.Get("searchLabel");
    inviteFriendBtn = ui.Get("inviteFriendBtn");
}

// Sets the visibility for a page in two steps: first the common state of the header controls, then
// what the page changes. A control that one page shows must therefore be hidden in the common part
// or in the other cases, or it stays on screen after the page is left. The selection itself is not
// touched here.
void XChatIPhone::ShowPage(eChatPage page)
{
    GetContactPopup()->Disable();
    // Looked up on each call, and skipped when the layout has no such badge.
    if (auto* badge = ControlBinder(GetRoot()).Find<ExternalChatAlertIcon>("unreadCount"))
    {
        badge->UpdateCount();
    }
    contactListMenuBtn->SetVisible(false);
    contactsBtn->SetVisible(true);
    searchUserBtn->SetVisible(true);
    searchLabel->SetVisible(false);
    inviteFriendBtn->SetVisible(false);

    switch (page)
    {
    case PAGE_CONTACTS:
        // Leaving a conversation detaches the messaging panel from its storage, as the chat window
        // is hidden on this page.
        GetMessagingPanel()->SetDefaultStorage();
        chatWnd->SetVisible(false);
        searchWnd->SetVisible(false);
        playerName->SetVisible(false);
        contactsRoomsWnd->SetVisible(true);
        // Called once the contacts window is visible, so the notes match the list that the player
        // now sees.
        UpdateEmptyNotes();
        contactListMenuBtn->SetVisible(true);
        contactsBtn->SetVisible(false);
        GetContactPopup()->AlignContactName({}, XChatInstance::NotMutualFriend);
        // The squad button may be null, so it is checked before it is hidden.
        if (UIButton* squad = GetSquadButton())
        {
            squad->SetVisible(false);
        }
        uiSupport->ShowGarageButton();
        break;
    case PAGE_SEARCH:
        GetMessagingPanel()->SetDefaultStorage();
        chatWnd->SetVisible(false);
        playerName->SetVisible(false);
        contactsRoomsWnd->SetVisible(false);
        searchWnd->SetVisible(true);
        searchUserBtn->SetVisible(false);
        searchLabel->SetVisible(true);
        GetContactPopup()->AlignContactName({}, XChatInstance::NotMutualFriend);
        inviteFriendBtn->SetVisible(true);
        uiSupport->ShowGarageButton();
        break;
    case PAGE_ROOM:
    // Both kinds of conversation use the same layout; what differs between them is filled in by
    // UpdateViewForRoom or UpdateViewForContact.
    case PAGE_CONVERSATION:
        chatWnd->SetVisible(true);
        playerName->SetVisible(true);
        searchWnd->SetVisible(false);
        contactsRoomsWnd->SetVisible(false);
        uiSupport->HideGarageButton();
        break;
    }
    currentPage = page;
}

void XChatIPhone::WillAppear(bool fromPrebattle)
{
    XChatUIBase::WillAppear(fromPrebattle);
    contactsList->Refresh();
    // With the JID cleared, IsValidSelection returns false until a conversation is opened, so an
    // earlier choice does not carry over to a new appearance.
    selectedJid.clear();
    searchPersonMode = false;
    ShowPage(PAGE_CONTACTS);
}

void XChatIPhone::OnContactSelected(const XChatRoomOrContactEntry& entry)
{
    // A header row has no conversation behind it, so the tap is dropped without a page change or a
    // sound.
    if (entry.header)
    {
        return;
    }
    if (entry.kind == XChatRoomOrContactEntry::KIND_ROOM)
    {
        // The page is shown first, since ShowPage disables the popup that the view update then
        // configures.
        ShowPage(PAGE_ROOM);
        UpdateViewForRoom(entry);
    }
    else
    {
        ShowPage(PAGE_CONVERSATION);
        UpdateViewForContact(entry);
    }
    UISounds::Instance()->PlayButtonOpen();
}

void XChatIPhone::UpdateViewForContact(const XChatRoomOrContactEntry& entry)
{
    XChatUIBase::UpdateViewForContact(entry);
    searchPersonMode = false;
    // The JID is copied, so the conversation keeps its partner even when the list's own selection
    // changes later.
    selectedJid = contactsList->GetSelectedJID();
    EnableMsgInput();
    GetContactPopup()->AlignContactName(Helpers::Utf8ToWString(contactsList->GetSelectedNick()),
                                        Session()->GetOnlineStatus(selectedJid));
    GetMessagingPanel()->Refresh();
    OpenContactConversation(entry, *contactsList);
}

void XChatIPhone::UpdateViewForRoom(const XChatRoomOrContactEntry& entry)
{
    XChatUIBase::UpdateViewForRoom(entry);
    searchPersonMode = false;
    selectedJid = contactsList->GetSelectedJID();
    GetContactPopup()->AlignContactName(LocalizedString("XChatGeneralChannel"), XChatInstance::NotMutualFriend);
    OpenRoomConversation();
    EnableMsgInput();
}

void XChatIPhone::UpdateViewForSearch(bool mark)
{
    XChatUIBase::UpdateViewForSearch(mark);
    // From here the nickname is taken from the search panel and no longer from the contact list;
    // opening a contact or a room turns this off again.
    searchPersonMode = true;
    XChatSearchPanel& search = *GetSearchPanel();
    selectedJid = search.GetSelectedJID();
    GetContactPopup()->AlignContactName(search.GetSelectedNickName(), Session()->GetOnlineStatus(selectedJid));
    // A friend gets a popup of their own here, where the tablet passes Disable in the same place.
    OpenSearchConversation(selectedJid, mark, &XChatContactPopup::ConfigForContact,
                           &XChatContactPopup::ConfigForFriend);
}

void XChatIPhone::OnSearchSelectionClick()
{
    // The flag passed on is true because the player tapped the result.
    ShowPage(PAGE_CONVERSATION);
    UpdateViewForSearch(true);
}

bool XChatIPhone::CheckConnected()
{
    const XChatInstance* session = Session();
    if (session->GetState() == XChatInstance::Connected)
    {
        return true;
    }
    UIControl* root = GetRoot();
    // Position minus pivot gives the root's top left corner, so the dialog covers the root
    // exactly: a position of (160, 240) with the same pivot starts it at (0, 0).
    const auto dialog =
        MakeRef<ErrorDialog>(Rect(root->GetPosition() - root->GetPivotPoint(), root->GetSize()), false, "ErrorDialog");
    dialog->SetDialogText(LocalizedString("lobbyChatDisconnected"));
    dialog->Show(root);
    return false;
}

void XChatIPhone::OnContactButtonClick(const XChatRoomOrContactEntry& entry, XChatMixedList::eButtons button)
{
    UISounds::Instance()->PlayButtonOk();
    if (!CheckConnected())
    {
        return;
    }
    if (button == XChatMixedList::BUTTON_REMOVE)
    {
        RemoveOrDenyContact(entry.GetJID());
    }
    else if (button == XChatMixedList::BUTTON_ADD)
    {
        // The nickname can stay empty because AddOrAcceptContact takes the name from the roster
        // item when there is one.
        AddOrAcceptContact(entry.GetJID(), {});
    }
}

void XChatIPhone::OnSearchListCellButtonClick(std::wstring nick, std::string jid, XChatMixedList::eButtons buttons)
{
    if (!CheckConnected())
    {
        return;
    }
    if (buttons == XChatMixedList::BUTTON_ADD)
    {
        // A search result may not be in the roster, so its nickname is passed along, converted to
        // UTF-8.
        AddOrAcceptContact(jid, UnicodeUtils::UTF8FromWideString(nick));
    }
}

// Accepts the friendship when the roster holds an incoming request from this player and sends a
// request otherwise. The nickname argument is used only for a player who is not in the roster; a
// known one is requested under the roster's name.
void XChatIPhone::AddOrAcceptContact(const std::string& jid, const std::string& nickname)
{
    XChatInstance* session = Session();
    if (const XChatInstance::LocalRosterItem* item = session->FindRosterItem(jid))
    {
        if (item->hasIncomingRequest)
        {
            session->AcceptFriendship(jid, true);
        }
        else
        {
            XChatService::Instance()->RequestFriendship(jid, item->name);
        }
        return;
    }
    XChatService::Instance()->RequestFriendship(jid, nickname);
}

void XChatIPhone::RemoveOrDenyContact(const std::string& jid)
{
    XChatInstance* session = Session();
    if (const XChatInstance::LocalRosterItem* item = session->FindRosterItem(jid))
    {
        // One button serves two cases: a pending incoming request is denied, an existing entry is
        // removed. A JID that is not in the roster is ignored.
        item->hasIncomingRequest ? session->DenyFriendship(jid) : session->RemoveFriend(jid, true);
    }
}

void XChatIPhone::OnContactAction(XChatContactPopup::eContactAction action)
{
    XChatUIBase::OnContactAction(action);
    switch (action)
    {
    case XChatContactPopup::ACTION_ADD:
    case XChatContactPopup::ACTION_REMOVE:
    case XChatContactPopup::ACTION_BLOCK:
    case XChatContactPopup::ACTION_UNBLOCK:
        // These four actions change which list the player belongs to, so the view returns to the
        // contacts; other actions leave the page as it is.
        ShowPage(PAGE_CONTACTS);
        break;
    default:
        break;
    }
}

void XChatIPhone::OnSwitchContactList(XChatSelection::eListType type)
{
    if (type == XChatSelection::LIST_BLOCKED)
    {
        HideSquadControls();
    }
    GetSelection()->SetContactListType(type);
    contactsList->SwitchToListType(type);
    // Shows the same page again; on the contacts page this also renews the empty notes for the
    // list just switched to.
    ShowPage(currentPage);
}

void XChatIPhone::SetSelectedContactByJid(const std::string& jid)
{
    ShowPage(PAGE_CONVERSATION);
    contactsList->SetSelectedByJID(jid);
    // The entry is null when nothing is selected after the lookup. In that case, or on a header,
    // the conversation page shown above is replaced by the contacts.
    const XChatRoomOrContactEntry* entry = contactsList->GetSelectedEntryIfAny();
    if (!entry || entry->header)
    {
        ShowPage(PAGE_CONTACTS);
        return;
    }
    if (entry->kind == XChatRoomOrContactEntry::KIND_ROOM)
    {
        ShowPage(PAGE_ROOM);
        UpdateViewForRoom(*entry);
    }
    else
    {
        ShowPage(PAGE_CONVERSATION);
        UpdateViewForContact(*entry);
    }
}

void XChatIPhone::OnRosterChange()
{
    contactsList->Refresh();
    GetSearchPanel()->Refresh();
    // The name is visible only on the room and conversation pages. Its text is reused as it
    // stands, and just the online status is read anew.
    if (playerName->GetVisible())
    {
        GetContactPopup()->AlignContactName(playerName->GetText(), Session()->GetOnlineStatus(selectedJid));
    }
    UpdateEmptyNotes();
}

void XChatIPhone::OnSubscribe(const std::string& /*jid*/)
{
    contactsList->Refresh();
}

void XChatIPhone::AdjustForPrebattlePanel(bool shown)
{
    // Computed from the kept base, so repeated calls do not add up: a base of 30 and a panel of 50
    // give 80, and hiding the panel gives 30.
    pageContents->SetAnchorDistance(UIControl::Anchor::Top,
                                    pageContentsTop + (shown ? GetPrebattlePanel()->GetHeight() : 0));
}

void XChatIPhone::ResizeForKeyboard(float height)
{
    // One container is resized whichever field has the focus, unlike on the tablet, where the two
    // panes are handled apart.
    pageContents->SetAnchorDistance(UIControl::Anchor::Bottom, height);
}

std::string XChatIPhone::GetSelectedNickname() const
{
    // The flag tells which list the open conversation came from, and so which one knows its
    // nickname.
    return searchPersonMode ? Narrowed(GetSearchPanel()->GetSelectedNickName()) : contactsList->GetSelectedNick();
}
