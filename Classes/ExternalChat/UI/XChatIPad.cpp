/*
 * Runs the two-pane chat view, where a list or the search sits on the left and the conversation
 * beside it. Load looks up the controls and takes the tabs and the conversation window out of the
 * tree; ShowTab puts back the ones the chosen tab needs. Taps, roster changes and list switches
 * lead to UpdateSelection, which rebuilds the conversation side from the current selection. The
 * active tab is the shared state that decides whether that selection comes from the contact list
 * or from the search panel, so it must be set before the selection is read.
 */
#include "Classes/ExternalChat/UI/XChatIPad.h"

#include <algorithm>

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/UI/XChatMessagingPanel.h"
#include "Classes/ExternalChat/UI/XChatPrebattlePanel.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"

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
    // Each wide character is converted to a single char, so this holds only while names stay
    // within ASCII.
    return std::string(wide.begin(), wide.end());
}
} // namespace

XChatIPad::XChatIPad(UIControl* root, XChatSelection* selection, HangarContext* context)
    : XChatUIBase(root, selection, context)
{
}

XChatIPad::~XChatIPad()
{
    // The session was given a raw pointer to the list in Load, so the list has to be unregistered
    // before it is destroyed below. With no session left there is nothing to unregister from.
    if (XChatInstance* session = Session(); contactsList && session)
    {
        session->RemoveNotificationsListener(contactsList.get());
    }
    contactsList.reset();
    // The tabs and the conversation window may be out of the tree, kept alive by this view alone.
    ReleasePanels();
}

void XChatIPad::Load()
{
    XChatUIBase::Load();
    const ControlBinder ui(GetRoot());
    leftPane = ui.Get("leftPane");
    // The distances from the layout are kept as a base, so that later shifts are computed from
    // them and not from an already shifted value.
    leftPaneTop = leftPane->GetAnchorDistance(UIControl::Anchor::Top);
    contactsList = std::make_unique<XChatContactsRoomsList>(ui.Get<UIList>("contactsList"), this, GetSelection(),
                                                            XChatSelection::LIST_CONTACTS_ROOMS, GetContext());
    Session()->AddNotificationsListener(contactsList.get());

    playerName = ui.Get<UIStaticText>("playerName");
    chatWnd = ui.Get("chatWnd");
    chatWndTop = chatWnd->GetAnchorDistance(UIControl::Anchor::Top);
    genChatTab = ui.Get("genChatTab");
    searchTab = ui.Get("searchTab");
    genChatTabTop = static_cast<std::int32_t>(genChatTab->GetAnchorDistance(UIControl::Anchor::Top));
    searchEntryPane = ui.Get("searchEntryPane");
    // Read while the search tab is still attached, because the tab is taken out of its parent a
    // few lines below.
    tabsParent = searchTab->GetParent();
    activeTab = TAB_CONTACTS;

    // The three controls start detached and live on through the references held in the members,
    // until ShowTab attaches what it needs.
    chatWnd->RemoveFromParent();
    genChatTab->RemoveFromParent();
    searchTab->RemoveFromParent();

    contactsList->FixVertScrollBar(genChatTab.Get());
    GetSearchPanel()->FixVertScrollbar();
}

void XChatIPad::SetupRealStorageForMsgPanel(XChatMessagingPanel* panel, const std::string& jid, eMessagingType type)
{
    // The missing selection is only logged; the base class sets up the storage in either case.
    if (Session()->GetState() == XChatInstance::Connected && !IsValidSelection())
    {
        Logger::Debug("XChatIPad::SetupRealStorageForMsgPanel()failed to get storage for curPage = %i",
                      conversationKind);
    }
    XChatUIBase::SetupRealStorageForMsgPanel(panel, jid, type);
}

// Detaches both tabs and the conversation window, then attaches the window and the one tab that is
// asked for. This makes the call repeatable: showing the tab that is already active attaches it
// again without leaving it in the tree twice.
void XChatIPad::ShowTab(eActiveTab tab)
{
    GetContactPopup()->Close();
    // Set before UpdateSelection runs, because IsValidSelection and the selection getters choose
    // their source by it.
    activeTab = tab;
    genChatTab->RemoveFromParent();
    chatWnd->RemoveFromParent();
    searchTab->RemoveFromParent();
    leftPane->AddControl(tab == TAB_CONTACTS ? genChatTab.Get() : searchTab.Get());
    GetRoot()->InsertChildBelow(chatWnd.Get(), leftPane.Get());
    UpdateSelection(false);
    // Alignment is applied last, once the reattached controls have their parents.
    GetRoot()->ApplyAlignSettingsForChildren();
}

// Brings the conversation side in line with the selection. With a valid one it hands over to the
// view update for the search, a room or a contact; without one it closes the popup, hides the
// input and falls back to the default storage. The mark flag matters only on the search tab, where
// it is passed on.
void XChatIPad::UpdateSelection(bool mark)
{
    // The label is looked up in Load, so a null here means that the view is not loaded yet and the
    // controls used below are not there either.
    if (!playerName)
    {
        return;
    }
    UpdateEmptyNotes();
    if (IsValidSelection())
    {
        EnableMsgInput();
        if (activeTab == TAB_SEARCH)
        {
            UpdateViewForSearch(mark);
        }
        else if (const XChatRoomOrContactEntry* entry = contactsList->GetSelectedEntryIfAny(); entry && !entry->header)
        {
            // A selected header row passes IsValidSelection, which looks at the index alone, but
            // it is neither a room nor a contact, so the conversation is left as it was.
            entry->kind == XChatRoomOrContactEntry::KIND_ROOM ? UpdateViewForRoom(*entry)
                                                              : UpdateViewForContact(*entry);
        }
        return;
    }
    HideSquadControls();
    XChatMessagingPanel& panel = *GetMessagingPanel();
    panel.SetDefaultStorage();
    GetContactPopup()->Close();
    GetContactPopup()->Disable();
    DisableMsgInput();
    panel.ShowInput(false);
    // With nobody selected, the title shows the nickname held by the session.
    GetContactPopup()->AlignContactName(Helpers::Utf8ToWString(Session()->GetNickname()),
                                        XChatInstance::NotMutualFriend);
    panel.Refresh();
}

void XChatIPad::WillAppear(bool fromPrebattle)
{
    XChatUIBase::WillAppear(fromPrebattle);
    contactsList->Refresh();
    ShowTab(TAB_CONTACTS);
    UpdateSelection(false);
}

void XChatIPad::OnContactSelected(const XChatRoomOrContactEntry& /*entry*/)
{
    UpdateSelection(false);
    UISounds::Instance()->PlayButtonChoose();
}

void XChatIPad::UpdateViewForContact(const XChatRoomOrContactEntry& entry)
{
    XChatUIBase::UpdateViewForContact(entry);
    // Set to 1 for a contact and 0 for a room; a search leaves the last value. Only the log line
    // in SetupRealStorageForMsgPanel reads it.
    conversationKind = 1;
    EnableMsgInput();
    GetContactPopup()->AlignContactName(Helpers::Utf8ToWString(contactsList->GetSelectedNick()),
                                        Session()->GetOnlineStatus(contactsList->GetSelectedJID()));
    GetMessagingPanel()->Refresh();
    OpenContactConversation(entry, *contactsList);
}

void XChatIPad::UpdateViewForRoom(const XChatRoomOrContactEntry& entry)
{
    XChatUIBase::UpdateViewForRoom(entry);
    conversationKind = 0;
    GetContactPopup()->AlignContactName(LocalizedString("XChatGeneralChannel"), XChatInstance::NotMutualFriend);
    OpenRoomConversation();
}

void XChatIPad::UpdateViewForSearch(bool mark)
{
    XChatUIBase::UpdateViewForSearch(mark);
    XChatSearchPanel& search = *GetSearchPanel();
    // The JID is copied here and used for both the online status and the conversation, so the two
    // refer to the same player.
    const std::string jid = search.GetSelectedJID();
    GetContactPopup()->AlignContactName(search.GetSelectedNickName(), Session()->GetOnlineStatus(jid));
    // A listed player who is no friend is offered what a search result is; a friend, nothing.
    OpenSearchConversation(jid, mark, &XChatContactPopup::ConfigForSearch, &XChatContactPopup::Disable);
}

void XChatIPad::OnRosterWillChange()
{
    // Must run before the roster changes: OnRosterChange uses this JID to find the same player
    // again after the rows are rebuilt, when an index could point to someone else.
    rememberedJid = contactsList->GetSelectedJID();
}

void XChatIPad::OnRosterChange()
{
    contactsList->Refresh();
    // The selection is restored before UpdateSelection reads it, so an open conversation follows
    // its player and not the row number.
    contactsList->SetSelectedByJID(rememberedJid);
    GetSearchPanel()->Refresh();
    UpdateSelection(false);
}

void XChatIPad::OnSubscribe(const std::string& /*jid*/)
{
    contactsList->Refresh();
    UpdateSelection(false);
}

void XChatIPad::OnSwitchContactList(XChatSelection::eListType type)
{
    // The shared selection and the list are both moved to the new type before the tab is shown,
    // because ShowTab already draws from them.
    GetSelection()->SetContactListType(type);
    contactsList->SwitchToListType(type);
    if (type == XChatSelection::LIST_BLOCKED)
    {
        HideSquadControls();
    }
    ShowTab(TAB_CONTACTS);
    UpdateSelection(false);
    // The block list has no search above it, so it takes the search's room.
    genChatTab->SetAnchorDistance(UIControl::Anchor::Top,
                                  type == XChatSelection::LIST_BLOCKED ? 0.0f : static_cast<float>(genChatTabTop));
    genChatTab->ApplyAlignSettingsForChildren();
    // The search entry belongs to the contacts list only and is hidden for the block list.
    searchEntryPane->SetVisible(type == XChatSelection::LIST_CONTACTS_ROOMS);
}

void XChatIPad::OnShowContactList()
{
    // Searched from the parent of the tabs, so the lookup does not depend on which tab is attached
    // at the moment. The label may be absent, and then nothing happens.
    if (UIControl* name = ControlBinder(tabsParent).Find("searchName"))
    {
        name->SetVisible(false);
    }
}

void XChatIPad::OnHideContactList()
{
    if (UIControl* name = ControlBinder(tabsParent).Find("searchName"))
    {
        name->SetVisible(true);
    }
}

void XChatIPad::OnContactAction(XChatContactPopup::eContactAction action)
{
    const bool blocks = action == XChatContactPopup::ACTION_BLOCK && IsValidSelection();
    // The JID is taken before the base class acts, so the lookup afterwards does not depend on
    // what the action did to the selection.
    const std::string jid = blocks ? GetSelectedJID() : std::string();
    XChatUIBase::OnContactAction(action);
    if (!blocks)
    {
        return;
    }
    // The conversation stays open, now on the block list, and says that the player will not be written to.
    contactsList->SetSelectedByJID(jid);
    UpdateSelection(false);
    // The notice is posted only when the list did select the blocked player; otherwise it would go
    // into a different conversation.
    if (contactsList->GetSelectedJID() == jid)
    {
        PostMessage(UnicodeUtils::UTF8FromWideString(LocalizedString("XChatBlockedUserMsg")), {}, false);
    }
}

void XChatIPad::SetSelectedContactByJid(const std::string& jid)
{
    // The list is switched first, so the JID is looked up among the contacts and rooms even if the
    // block list was showing.
    contactsList->SwitchToListType(XChatSelection::LIST_CONTACTS_ROOMS);
    contactsList->SetSelectedByJID(jid);
    ShowTab(TAB_CONTACTS);
}

void XChatIPad::AdjustForPrebattlePanel(bool shown)
{
    // Both panes move down by the panel's height, counted from the distances kept in Load. With a
    // base of 40 and a panel of 60 the distance becomes 100, and hiding the panel gives 40 again,
    // however often this is called.
    const float panel = shown ? GetPrebattlePanel()->GetHeight() : 0;
    chatWnd->SetAnchorDistance(UIControl::Anchor::Top, chatWndTop + panel);
    leftPane->SetAnchorDistance(UIControl::Anchor::Top, leftPaneTop + panel);
    GetRoot()->ApplyAlignSettingsForChildren();
}

void XChatIPad::ResizeForKeyboard(float height)
{
    // The panes are null until Load has run, so an earlier keyboard change is ignored.
    if (!chatWnd || !leftPane)
    {
        return;
    }
    // A keyboard for the search leaves the conversation as it is. The margin above the keyboard, or above the screen's
    // edge once it is gone, lies inside the panes' layout.
    const UITextField* input = GetMessagingPanel()->GetInputField();
    // A height of 0 resets the conversation whatever has the focus, since the input may have lost
    // it by then. The left pane follows the keyboard in both cases.
    if (height <= 0 || (input && input->IsFocused()))
    {
        chatWnd->SetAnchorDistance(UIControl::Anchor::Bottom, height);
    }
    leftPane->SetAnchorDistance(UIControl::Anchor::Bottom, height);
}

bool XChatIPad::IsValidSelection() const
{
    if (activeTab == TAB_SEARCH)
    {
        return !GetSearchPanel()->IsEmptyOrNoneSelected();
    }
    // The list does not exist before Load, which counts as no selection.
    return contactsList && contactsList->GetSelectedIndex() != XChatSelection::kNone;
}

std::string XChatIPad::GetSelectedJID() const
{
    return activeTab == TAB_SEARCH ? GetSearchPanel()->GetSelectedJID() : contactsList->GetSelectedJID();
}

std::string XChatIPad::GetSelectedNickname() const
{
    return activeTab == TAB_SEARCH ? Narrowed(GetSearchPanel()->GetSelectedNickName())
                                   : contactsList->GetSelectedNick();
}
