/*
 * Joins the chat's panels over one control tree and carries text, taps and account events between
 * them, the chat session and the account. Load builds the panels and must run before the methods
 * that use them; ReleasePanels takes them down again. Typed text goes through SendText to the
 * session, received lines come in through OnNewMessage and OnNewPrivateMessage, and status lines
 * wait in a buffer until a fitting conversation is open. The squad button is set up by
 * ConfigureSquadControls whenever the selection or the squad changes, and OnSquadButton tests the
 * same conditions again when it is pressed.
 */
#include "Classes/ExternalChat/UI/XChatUIBase.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/UI/XChatMessagingPanel.h"
#include "Classes/ExternalChat/UI/XChatPrebattlePanel.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Prebattle/PrebattleRecords.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/Hangar/Squad/SquadInviteDialog.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/NQ/Account/PlayerEvents.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/UIControlSystem.h"
#include "Engine/UI/UIEvent.h"

#include <ctime>

using namespace Pelma;

namespace
{
// The events that lead to OnSquadEvent. Load and ReleasePanels both walk this list, which keeps
// adding and removing paired; the forming of a squad is handled apart because OnSquadFormed does
// more.
constexpr ePlayerEvent kSquadEvents[] = {PLAYER_EVENT_SQUAD_DISBANDED, PLAYER_EVENT_PREBATTLE_INVITES_CHANGED};

/// The squad button's frames: to invite or accept, and to leave the squad.
constexpr int kSquadFrameInvite = 0;
constexpr int kSquadFrameDisband = 1;

/// Null once the service has ended. In the game the views go before it does; one kept past it finds no session.
XChatInstance* Session()
{
    return XChatService::Session();
}

// A session that exists but is in any state other than Connected counts as not connected.
bool IsConnected()
{
    const XChatInstance* session = Session();
    return session && session->GetState() == XChatInstance::Connected;
}

// Null without a context or a repository, so callers have to check the result.
PrebattleInvites* Invites(HangarContext* context)
{
    AccountRepository* repository = context ? context->GetAccountRepository() : nullptr;
    return repository ? repository->GetPrebattleInvites() : nullptr;
}

// Only the space character counts as blank: an empty text and three spaces are blank, a line break
// is not.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Turns each byte into one wide character, which holds for ASCII only; a letter of two UTF-8 bytes
// would become two characters.
std::wstring Widened(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

Rect RectOf(const UIControl* control)
{
    return Rect(control->GetPosition() - control->GetPivotPoint(), control->GetSize());
}
} // namespace

// Builds no panels; Load does that. The invite dialog is made here instead, and lives until the
// destructor, because the profile request uses it as the target of its callback.
XChatUIBase::XChatUIBase(UIControl* root, XChatSelection* selection, HangarContext* context)
    : root(root)
    , squadInviteDialog(MakeRef<SquadInviteDialog>(UIControlSystem::GetVirtualScreenRect()))
    , selection(selection)
    , hangarContext(context)
{
}

XChatUIBase::~XChatUIBase()
{
    ReleasePanels();
    squadInviteDialog.Reset();
}

void XChatUIBase::ReleasePanels()
{
    // The button also marks whether the account events are subscribed, since Load adds them only
    // when the layout has one. Setting it to null at the end makes a second call skip this block.
    if (squadButton)
    {
        // An account that has ended took its subscribers with it.
        if (AccountSingleton* account = AccountSingleton::Instance())
        {
            PlayerEvents& events = account->GetPlayerEvents();
            events.RemoveEvent(PLAYER_EVENT_SQUAD_FORMED, squadFormedMessage);
            for (const ePlayerEvent event : kSquadEvents)
            {
                events.RemoveEvent(event, squadEventMessage);
            }
        }
        // A message made of an object and a method can be built again to match the one added in
        // Load. The ones made from lambdas are kept in members for this purpose.
        squadButton->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XChatUIBase::OnSquadButton});
        squadButton = nullptr;
    }
    if (UIControl* entry = ControlBinder(root).Find("searchEntryBg"))
    {
        entry->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, searchEntryMessage);
    }
    prebattlePanel.reset();
    messagingPanel.reset();
    banDialog.reset();
    // The search panel's destructor still touches its controls and the hangar context, so both
    // must be alive at this point.
    searchPanel.reset();
    contactPopup.reset();
    listMenu.reset();
}

void XChatUIBase::Load()
{
    messagingPanel = std::make_unique<XChatMessagingPanel>(root, this, this);
    const ControlBinder ui(root);
    emptyNote = ui.Get("emptyNote");
    emptyListNote = ui.Get("emptyListNote");

    prebattlePanel = std::make_unique<XChatPrebattlePanel>(root);
    contactPopup = std::make_unique<XChatContactPopup>(root, this);
    listMenu = std::make_unique<XChatListMenu>(root, this);

    // The background around the search field is optional in the layout. Tapping it plays a sound
    // and lets OnSearchEntryClick decide whether the tap was meant for the field.
    if (UIControl* entry = ui.Find("searchEntryBg"))
    {
        searchEntryMessage = Message(entry, [this](BaseObject* sender, void* data, void* touch) {
            UISounds::Instance()->PlayButtonChoose();
            OnSearchEntryClick(sender, data, touch);
        });
        entry->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, searchEntryMessage);
    }

    // The constructor calls back into UpdateSelectedSearchPerson before searchPanel is assigned.
    // The messaging panel, the popup and the list menu are already built by then; the ban dialog
    // is not.
    searchPanel = std::make_unique<XChatSearchPanel>(root, this, selection, hangarContext.Get());
    banDialog = std::make_unique<XChatBanDialog>(root, static_cast<MessagingPanelStorageProvider*>(this), this);

    squadNotification = ui.Get("SquadNotification");
    squadButton = ui.Find<UIButton>("squadButton");
    if (squadButton)
    {
        squadButton->SetVisible(true);
        squadButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XChatUIBase::OnSquadButton});
        squadButton->SetStateTextMultiline(UIControl::STATE_ALL, true);
        // With a squad button in the layout, the account must already exist when the view is
        // loaded.
        PlayerEvents& events = AccountSingleton::Instance()->GetPlayerEvents();
        squadEventMessage = Message(squadButton, [this] { OnSquadEvent(); });
        squadFormedMessage = Message(squadButton, [this] { OnSquadFormed(); });
        events.AddEvent(PLAYER_EVENT_SQUAD_FORMED, squadFormedMessage);
        for (const ePlayerEvent event : kSquadEvents)
        {
            events.AddEvent(event, squadEventMessage);
        }
    }
    // The layout's own distance, read before any notice is added to it. UpdateChatWindowSize
    // starts from this value each time, so that repeated updates do not add up.
    chatBgTop = ui.Get("chatBg")->GetAnchorDistance(UIControl::Anchor::Top);
}

void XChatUIBase::WillAppear(bool fromPrebattle)
{
    ResizeForKeyboard(0);
    fromPrebattle ? prebattlePanel->Show() : prebattlePanel->Hide();
    AdjustForPrebattlePanel(fromPrebattle);
    // The selection outlives the view, so the kind of list is set back here; otherwise a block
    // list left open would still be chosen at the next appearance.
    selection->SetContactListType(XChatSelection::LIST_CONTACTS_ROOMS);
}

void XChatUIBase::WillDisappear()
{
    messagingPanel->SetDefaultStorage();
}

void XChatUIBase::TextFieldShouldReturn(UITextField* field)
{
    // Each panel is offered the field and has to recognise its own, as the search panel does by
    // comparing pointers.
    searchPanel->TextFieldShouldReturn(field);
    messagingPanel->TextFieldShouldReturn(field);
    banDialog->TextFieldShouldReturn(field);
}

void XChatUIBase::TextFieldLostFocus(UITextField* field)
{
    searchPanel->TextFieldLostFocus(field);
}

bool XChatUIBase::TextFieldKeyPressed(UITextField* field, int location, int length, std::wstring& replacement)
{
    // The first panel to answer false refuses the key, and the panels after it are then not asked.
    return searchPanel->TextFieldKeyPressed(field, location, length, replacement) &&
           messagingPanel->TextFieldKeyPressed(field, location, length, replacement) &&
           banDialog->TextFieldKeyPressed(field, location, length, replacement);
}

void XChatUIBase::EnableMsgInput()
{
    // The panel is null before Load and after ReleasePanels, and the call is ignored then.
    if (messagingPanel)
    {
        messagingPanel->EnableMsgInput();
    }
}

void XChatUIBase::DisableMsgInput()
{
    if (messagingPanel)
    {
        messagingPanel->DisableMsgInput();
    }
}

void XChatUIBase::OnConnected()
{
    // Only an open room conversation is refreshed on connecting; a private one, or none, is left
    // as it is.
    if (messagingPanel->GetMessagingType() == MESSAGING_ROOM)
    {
        messagingPanel->Refresh();
    }
}

void XChatUIBase::OnReceiveQueueInfo(const RandomQueueInfo& info)
{
    prebattlePanel->OnReceiveQueueInfo(info);
}

void XChatUIBase::OnTimerUpdated(unsigned seconds)
{
    prebattlePanel->OnTimerUpdated(seconds);
}

void XChatUIBase::OnContactMenuVisible(bool visible)
{
    // The input field is hidden while the contact menu is open and comes back when it closes.
    // There may be no field, hence the check.
    if (UITextField* field = messagingPanel->GetInputField())
    {
        field->SetVisible(!visible);
    }
}

// Local lines

void XChatUIBase::PostMessage(const std::string& text, const std::string& sender, bool clearInputWhenBlank)
{
    // A blank text adds no line. The flag then chooses between emptying the input and scrolling to
    // the last message.
    if (IsBlank(text))
    {
        clearInputWhenBlank ? messagingPanel->ClearInput() : messagingPanel->ScrollToLast();
        return;
    }
    XChatMessagesStorage::CellDataItem item;
    item.from = sender;
    item.SetMsg(text);
    // The line is made on the device, so it carries the device's clock in seconds.
    item.SetTimeStamp(static_cast<std::int64_t>(std::time(nullptr)));
    item.type = XChatMessagesStorage::CellDataItem::TYPE_CHAT;
    item.needsMeasure = true;
    item.fromModerator = false;
    messagingPanel->PostMessage(item, false);
}

void XChatUIBase::PostConnStatusMessage(const std::string& text, bool roomOnly)
{
    // Queued even when it could be shown at once, so that it takes its turn with lines already
    // waiting.
    statusBuffer.PushMessage({roomOnly ? XChatMsgBuffer::MSG_CONTACT_PANEL : XChatMsgBuffer::MSG_ANY_PANEL, text, {}});
    const eMessagingType type = messagingPanel->GetMessagingType();
    const GameCore* core = GameCore::GetCore();
    // In the background, or with no conversation open, the line stays in the buffer until a
    // conversation is opened or a later status line empties it. Without a core the game counts as
    // being in the foreground.
    if ((core && core->IsInBackground()) || type == MESSAGING_NONE)
    {
        return;
    }
    PostBufMessages(type == MESSAGING_ROOM);
}

void XChatUIBase::PostBufMessages(bool roomConversation)
{
    // A line meant for the room alone waits while a private conversation is open.
    const auto fits = roomConversation ? XChatMsgBuffer::MSG_CONTACT_PANEL : XChatMsgBuffer::MSG_ANY_PANEL;
    XChatMsgBuffer::Msg line;
    while (statusBuffer.PopMessage(fits, line))
    {
        PostMessage(line.text, line.extra, true);
    }
}

bool XChatUIBase::OnNewPrivateMessage(const std::string& from, const XChatMessagesStorage::CellDataItem& item)
{
    // False tells the caller that the line was not shown because another conversation, or none, is
    // open. The sender is matched by JID, not by nickname.
    if (messagingPanel->GetMessagingType() == MESSAGING_NONE || messagingPanel->GetJid() != from)
    {
        return false;
    }
    messagingPanel->PostMessage(item, false);
    return true;
}

bool XChatUIBase::OnNewMessage(const XChatMessagesStorage::CellDataItem& item)
{
    // The general room is handled as a conversation under its own JID, so the same check decides
    // whether it is open. A session must exist.
    return OnNewPrivateMessage(Session()->GetGeneralRoomJid(), item);
}

// Conversations

void XChatUIBase::SetupRealStorageForMsgPanel(XChatMessagingPanel* panel, const std::string& jid, eMessagingType type)
{
    // Without a connection or a valid selection the panel keeps the storage it has.
    if (!IsConnected() || !IsValidSelection())
    {
        return;
    }
    XChatInstance* session = Session();
    // For the room the conversation is found by the session's general room JID; the jid passed in
    // is only handed on to the panel.
    XChatSessionStorage* conversation = type == MESSAGING_ROOM
                                            ? session->GetMsgSessionForRoom(session->GetGeneralRoomJid())
                                            : session->GetMsgSessionForContact(jid);
    conversation->ClearUnreadCount();
    panel->SetStorage(conversation->GetStorage(), jid, type);
}

void XChatUIBase::SendText(const std::string& text, const std::string& jid, eMessagingType /*type*/)
{
    if (!IsConnected())
    {
        return;
    }
    XChatInstance* session = Session();
    // A ban is tested before a block, and each one puts a notice into the open conversation
    // instead of sending. The notice has no sender, so OnChatItemSelected ignores it and no ban
    // dialog opens on it.
    if (session->IsBanned())
    {
        PostMessage(UnicodeUtils::UTF8FromWideString(LocalizedString("XChatBannedMsg")), {}, false);
        messagingPanel->ScrollToLast();
        return;
    }
    if (session->IsBlocked(jid))
    {
        PostMessage(UnicodeUtils::UTF8FromWideString(LocalizedString("XChatBlockedUserMsg")), {}, false);
        messagingPanel->ScrollToLast();
        return;
    }
    if (!IsValidSelection())
    {
        return;
    }
    // A player found by search may not be in the roster yet. Adding them before the message is
    // sent lets OpenSearchConversation find an entry, and with it the session's storage, the next
    // time.
    if (IsSearchConversation())
    {
        XChatService::Instance()->AddToLocalRoster(
            jid, UnicodeUtils::UTF8FromWideString(searchPanel->GetSelectedNickName()));
    }
    session->SendMessageTo(text, jid);
    if (jid == session->GetGeneralRoomJid())
    {
        // The room sends every message back, the player's own too.
        messagingPanel->ClearShowLast();
        return;
    }
    // Private messages are added to the panel here, under the player's own nickname. Doing the
    // same for the room would show each line twice.
    PostMessage(text, session->GetNickname(), true);
    messagingPanel->ClearShowLast();
}

void XChatUIBase::OpenContactConversation(const XChatRoomOrContactEntry& entry, XChatContactsRoomsList& list)
{
    XChatInstance* session = Session();
    const std::string jid = entry.GetJID();
    contactPopup->Close();
    contactPopup->SetNotBlocked(!session->IsBlocked(jid));
    if (const XChatInstance::LocalRosterItem* item = session->FindRosterItem(jid))
    {
        // Tested first, so a request opens its popup even if the entry also counts as a friend.
        if (item->hasIncomingRequest)
        {
            // Called for the mark it sets; the result does not matter, as the popup is shown
            // either way.
            list.IsSelectedClickedAndMark();
            contactPopup->ConfigForRequest();
            contactPopup->Show();
        }
        else if (!item->NotSubscribed() || item->isFriend)
        {
            contactPopup->ConfigForFriend();
        }
        else
        {
            contactPopup->ConfigForContact();
            if (!list.IsSelectedClickedAndMark())
            {
                contactPopup->Show();
            }
        }
    }
    XChatSessionStorage* conversation = session->GetMsgSessionForContact(jid);
    conversation->ClearUnreadCount();
    messagingPanel->SetStorage(conversation->GetStorage(), jid, MESSAGING_CONTACT);
    // Comes after SetStorage so that the waiting lines land in the conversation just opened.
    PostBufMessages(false);
}

void XChatUIBase::OpenRoomConversation()
{
    XChatInstance* session = Session();
    const std::string room = session->GetGeneralRoomJid();
    XChatSessionStorage* conversation = session->GetMsgSessionForRoom(room);
    conversation->ClearUnreadCount();
    messagingPanel->SetStorage(conversation->GetStorage(), room, MESSAGING_ROOM);
    // The room is not a player, so the contact popup is switched off rather than configured.
    contactPopup->Disable();
    messagingPanel->Refresh();
    // True also lets through the lines that were kept for the room.
    PostBufMessages(true);
}

void XChatUIBase::OpenSearchConversation(const std::string& jid, bool mark, PopupConfig forListed,
                                         PopupConfig forFriend)
{
    XChatInstance* session = Session();
    XChatContactPopup& popup = *contactPopup;
    popup.Close();
    popup.SetNotBlocked(!session->IsBlocked(jid));

    const XChatInstance::LocalRosterItem* item = session->FindRosterItem(jid);
    // The popup follows from the roster: a friend gets forFriend, another listed player forListed,
    // and one without an entry ConfigForSearch. The two parameters let the caller choose the first
    // two layouts.
    const bool isFriend = item && (!item->NotSubscribed() || item->isFriend);
    (popup.*(isFriend ? forFriend : item ? forListed : &XChatContactPopup::ConfigForSearch))();
    // For a friend the test stops at the first half, so the selection is not marked and the popup
    // stays closed.
    if (!isFriend && !searchPanel->IsSelectedClickedAndMark(mark))
    {
        popup.Show();
    }
    if (item)
    {
        XChatSessionStorage* conversation = session->GetMsgSessionForContact(jid);
        conversation->ClearUnreadCount();
        messagingPanel->SetStorage(conversation->GetStorage(), jid, MESSAGING_CONTACT);
    }
    else
    {
        // A player without a roster entry has no conversation to show yet.
        // SetupRealStorageForMsgPanel can give the panel a real one later.
        messagingPanel->SetUninitStorage(jid, MESSAGING_CONTACT);
    }
    EnableMsgInput();
    messagingPanel->Refresh();
    PostBufMessages(false);
}

void XChatUIBase::UpdateEmptyNotes()
{
    const XChatInstance* session = Session();
    const bool blockedList = selection->GetContactListType() == XChatSelection::LIST_BLOCKED;
    // The two notes require opposite kinds of list, so at most one is visible.
    emptyNote->SetVisible(!blockedList && session->IsUnblockedContactsEmpty());
    emptyListNote->SetVisible(blockedList && session->IsBlockListEmpty());
}

void XChatUIBase::OnSearchEntryClick(BaseObject* /*sender*/, void* /*data*/, void* touch)
{
    const auto* event = static_cast<const UIEvent*>(touch);
    if (!event)
    {
        return;
    }
    const Rect area = searchPanel->GetSearchNameRect();
    const Vector2 point = event->point;
    // The left and top edges belong to the field, the right and bottom ones do not: with x 10 and
    // width 200, a tap at 10 counts and one at 210 does not.
    if (point.x >= area.x && point.y >= area.y && point.x < area.x + area.dx && point.y < area.y + area.dy)
    {
        searchPanel->Activate();
    }
}

// Squads

void XChatUIBase::UpdateViewForContact(const XChatRoomOrContactEntry& entry)
{
    const std::string jid = entry.GetJID();
    // No squad actions for a blocked player, nor for anybody while the block list is shown.
    if (Session()->IsBlocked(jid) || selection->GetContactListType() == XChatSelection::LIST_BLOCKED)
    {
        HideSquadControls();
        return;
    }
    ConfigureSquadControls(jid);
}

void XChatUIBase::UpdateViewForRoom(const XChatRoomOrContactEntry& /*entry*/)
{
    HideSquadControls();
}

// Follows the same rule as for a contact, but takes the JID from the search results. With nothing
// selected the JID is empty, and ConfigureSquadControls hides the button.
void XChatUIBase::UpdateViewForSearch(bool /*mark*/)
{
    const std::string jid = searchPanel->GetSelectedJID();
    if (Session()->IsBlocked(jid) || selection->GetContactListType() == XChatSelection::LIST_BLOCKED)
    {
        HideSquadControls();
        return;
    }
    ConfigureSquadControls(jid);
}

void XChatUIBase::HideSquadControls()
{
    if (squadButton)
    {
        squadButton->SetVisible(false);
    }
    // Has to be hidden before the resize, which reads its visibility.
    squadNotification->SetVisible(false);
    UpdateChatWindowSize();
}

void XChatUIBase::UpdateChatWindowSize()
{
    UIControl* chatBg = ControlBinder(root).Get("chatBg");
    // The chat background moves down by the height of a visible notice: a top distance of 80 and a
    // notice of 30 give 110, and 80 again once the notice is hidden.
    const float notice = squadNotification->GetVisible() ? squadNotification->GetSize().y : 0;
    chatBg->SetAnchorDistance(UIControl::Anchor::Top, chatBgTop + notice);
    chatBg->ApplyAlignSettingsForChildren();
}

void XChatUIBase::OnSquadEvent()
{
    ConfigureSquadControls(GetSelectedJID());
}

void XChatUIBase::OnSquadFormed()
{
    // Done here as well as in ConfigureSquadControls, because that method returns early when there
    // is no account game logic, and the notice would then stay.
    squadNotification->SetVisible(false);
    UpdateChatWindowSize();
    ConfigureSquadControls(GetSelectedJID());
}

void XChatUIBase::ConfigureSquadControls(const std::string& jid)
{
    // Without the game logic everything is left as it was. Past this check the notice is hidden
    // first, and only the case of an invitation already sent shows it again.
    if (!AccountSingleton::Instance()->GetAccountGameLogic())
    {
        return;
    }
    squadNotification->SetVisible(false);
    UpdateChatWindowSize();
    if (!squadButton)
    {
        return;
    }
    if (jid.empty())
    {
        HideSquadControls();
        return;
    }
    const std::int64_t accountId = XChatService::BareJIdToDbId(jid);
    // Only a positive number is taken as a player's account; other JIDs get no button. The notice
    // is already hidden here.
    if (accountId <= 0 || Session()->IsBlocked(jid))
    {
        squadButton->SetVisible(false);
        return;
    }
    squadButton->SetVisible(true);

    const PrbAccountInformation* mate = ClientPrebattle::GetCurrentTeamMate();
    // Without a team mate the button either accepts this player's invitation or sends one to them.
    if (!mate)
    {
        const PrebattleInvites* invites = Invites(hangarContext.Get());
        if (const PrebattleInvite::Key* key = invites ? invites->GetActiveInviteFromPlayer(accountId) : nullptr)
        {
            const PrebattleInvite::Value* invite = invites->Find(*key);
            // The dialog is filled now, as OnSquadButton only shows it. If the invitation's
            // details are not found, the creator's name is left empty.
            squadInviteDialog->SetInvite(*key, invite ? invite->creator : std::string());
            squadButton->SetStateText(UIControl::STATE_ALL, LocalizedString("SQUAD_CHAT_ACCEPT_INVITE"));
        }
        else
        {
            // The notice appears only if this player has been invited already; a missing invites
            // object counts as no invitation.
            squadNotification->SetVisible(invites && invites->IsInvited(accountId));
            UpdateChatWindowSize();
            squadButton->SetStateText(UIControl::STATE_ALL, LocalizedString("SQUAD_CHAT_SEND_INVITE"));
        }
        squadButton->SetStateFrame(UIControl::STATE_ALL, kSquadFrameInvite);
        return;
    }
    // In a squad the button is offered for the mate alone. If the mate is account 5 and account 7
    // is selected, the code falls through and hides it.
    if (mate->dbId == accountId)
    {
        squadButton->SetStateText(UIControl::STATE_ALL, LocalizedString("SQUAD_CHAT_DISBAND"));
        squadButton->SetStateFrame(UIControl::STATE_ALL, kSquadFrameDisband);
        return;
    }
    squadButton->SetVisible(false);
}

void XChatUIBase::OnSquadButton()
{
    // Tested before the invitations, in the same order as in ConfigureSquadControls, so that the
    // press does what the button says.
    if (const PrbAccountInformation* mate = ClientPrebattle::GetCurrentTeamMate())
    {
        AskToDisband(mate->name);
        return;
    }
    const std::int64_t accountId = XChatService::BareJIdToDbId(GetSelectedJID());
    PrebattleInvites* invites = Invites(hangarContext.Get());
    if (!invites)
    {
        return;
    }
    if (invites->GetActiveInviteFromPlayer(accountId))
    {
        squadInviteDialog->Show(root);
        UISounds::Instance()->PlayButtonOpen();
        return;
    }
    invites->SendInvite(accountId);
    // Shown at once, without waiting for the event about changed invitations.
    squadNotification->SetVisible(true);
    UpdateChatWindowSize();
    UISounds::Instance()->PlayButtonOk();
}

void XChatUIBase::AskToDisband(const std::string& mateName)
{
    const auto dialog = MakeRef<WarningDialog>(RectOf(root), false, "WarningDialogWithoutCaption");
    dialog->SetDialogText(Format(LocalizedString("SQUAD_DISBAND_DIALOG_TEXT"), Widened(mateName)));
    dialog->SetOkText(LocalizedString("SQUAD_DISBAND_CONFIRM"));
    dialog->SetCancelText(LocalizedString("SQUAD_DISBAND_CANCEL"));
    // The lambda captures nothing and looks up the game logic on confirmation, so it does not
    // depend on the view or on an account that may have ended while the dialog was open.
    dialog->SetOkMessage({dialog.Get(), [] {
                              if (AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic())
                              {
                                  logic->PrebattleLeave({});
                              }
                          }});
    dialog->Show(root);
    UISounds::Instance()->PlayButtonOpen();
}

// Contacts

void XChatUIBase::OnContactAction(XChatContactPopup::eContactAction action)
{
    // ACTION_COUNT is a bound and not an action, so it is refused along with anything above it.
    if (!IsValidSelection() || action >= XChatContactPopup::ACTION_COUNT)
    {
        return;
    }
    XChatInstance* session = Session();
    const std::string jid = GetSelectedJID();
    switch (action)
    {
    case XChatContactPopup::ACTION_ADD:
        // One action serves two cases: with the popup set up for a request it accepts that
        // request, otherwise it sends a new one.
        if (contactPopup->IsForRequest())
        {
            session->AcceptFriendship(jid, true);
        }
        else
        {
            XChatService::Instance()->RequestFriendship(jid, GetSelectedNickname());
        }
        break;
    case XChatContactPopup::ACTION_REMOVE:
        session->RemoveFriend(jid, true);
        break;
    case XChatContactPopup::ACTION_DENY:
        session->DenyFriendship(jid);
        break;
    case XChatContactPopup::ACTION_PROFILE:
        if (AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic())
        {
            // The screen fades until the answer comes; OnPlayerInfo ends the fading.
            ScreensFlow::Instance()->StartFading({});
            logic->RequestPlayerInfo(GetSelectedNickname(),
                                     {squadInviteDialog.Get(), [this](BaseObject* caller, void* user, void* data) {
                                          OnPlayerInfo(caller, user, data);
                                      }});
        }
        break;
    case XChatContactPopup::ACTION_BLOCK:
        session->BlockJID(jid, GetSelectedNickname());
        // The player leaves the contacts for the block list, which the view then shows, so that the block is seen.
        listMenu->SwitchToBlocked();
        break;
    case XChatContactPopup::ACTION_UNBLOCK:
        session->UnblockJID(jid);
        break;
    default:
        break;
    }
}

void XChatUIBase::OnPlayerInfo(BaseObject* /*caller*/, void* /*userData*/, void* data)
{
    // Comes before the checks, so that a failed or incomplete answer does not leave the screen
    // faded.
    ScreensFlow::Instance()->StopFading();
    const auto* response = static_cast<const CommandResponse*>(data);
    if (!response || response->result != AccountResults::RES_SUCCESS || !response->extraData)
    {
        return;
    }
    const OC::Val& value = *response->extraData;
    const OC::Val* dossier = ValUtils::FindVal(value, "dossier");
    const OC::Val* databaseId = ValUtils::FindVal(value, "databaseID");
    auto* profile = Screens::Get<ProfileScreen>(SCREEN_PROFILE);
    // The dossier, the account number and the profile screen are all required before anything is
    // written, so the profile is not left half filled.
    if (!dossier || !databaseId || !profile)
    {
        return;
    }
    profile->SetPrevScreenId(SCREEN_EXTERNAL_CHAT);
    // The name and the JID come from the current selection, while the account number and the
    // dossier come from the answer.
    const std::string nickname = GetSelectedNickname();
    profile->playerNickname = Widened(nickname);
    profile->playerJid = GetSelectedJID();
    profile->playerAccountId = databaseId->as<std::int64_t>();
    const RefPtr<DossierDescr> record = Dossiers::Instance()->CreateAccountDossierDescr(dossier->as<std::string>());
    profile->SetPlayerDossierDescr(record.Get());
    if (UIScreen* current = Screens::Get<UIScreen>(Screens::GetCurrentId()))
    {
        profile->AddToGroup(current->GetGroupId());
    }
    // Requested last, once the profile has its player, its dossier and the screen to return to.
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_PROFILE);
}

// Moderation

void XChatUIBase::OnChatItemSelected(const XChatMessagesStorage::CellDataItem& item, int /*index*/)
{
    XChatInstance* session = Session();
    // The ban dialog opens for moderators only, and not on their own lines or on local notices,
    // which have no sender.
    if (!session->IsModerator() || item.from == session->GetNickname() || item.from.empty())
    {
        return;
    }
    banDialog->Show(item.from);
}

void XChatUIBase::XChatBanApplied(const std::string& nick, const std::string& /*reason*/,
                                  const std::string& /*moderator*/)
{
    XChatInstance* session = Session();
    // The announcement goes straight to the session rather than through SendText, so it is not
    // added to the panel here; it appears when the room sends it back. The text is formatted in
    // wide characters and converted to UTF-8 for sending.
    session->SendMessageTo(UnicodeUtils::UTF8FromWideString(Format(LocalizedString("XChatBanMsg"), Widened(nick))),
                           session->GetGeneralRoomJid());
}

void XChatUIBase::XChatWarningApplied(const std::string& nick)
{
    XChatInstance* session = Session();
    // Takes the same way as the ban announcement, to the general room whatever conversation is
    // open.
    session->SendMessageTo(UnicodeUtils::UTF8FromWideString(Format(LocalizedString("XChatWarningMsg"), Widened(nick))),
                           session->GetGeneralRoomJid());
}
