/*
 * Builds the rows of the contact list from the session's roster and draws them. Refresh is the
 * centre: it filters and groups the roster into `entries`, marks the selected row and then lets
 * the base list redraw through SetupCell. Account events, unread messages and a change of list
 * type all come back to it. Rows hold a roster index and not a copy of the contact, so names, JIDs
 * and counts are looked up in the session when needed. Code that reads a row must therefore cope
 * with a null session and with a roster that has since shrunk.
 */
#include "Classes/ExternalChat/UI/XChatContactsRoomsList.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/NQ/Account/PlayerEvents.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Classes/Utils/Helpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"

using namespace Pelma;

namespace
{
using Entry = XChatRoomOrContactEntry;

// These events can change the outcome of HasSquadInviteFrom, and with it a contact's badge.
constexpr ePlayerEvent kRefreshEvents[] = {PLAYER_EVENT_PREBATTLE_INVITES_CHANGED, PLAYER_EVENT_SQUAD_FORMED,
                                           PLAYER_EVENT_SQUAD_DISBANDED};

/// Null once the service has ended. In the game the views go before it does; one kept past it finds no session.
XChatInstance* Session()
{
    return XChatService::Session();
}

/// Empty without a session.
const XChatInstance::Roster& RosterOf(const XChatInstance* session)
{
    // Static, so that a reference to it can be returned and stays valid after the call.
    static const XChatInstance::Roster none;
    return session ? session->GetRoster() : none;
}

const char* SectionTitle(int section)
{
    switch (section)
    {
    case Entry::SECTION_REQUESTS:
        return "XChatFriendRequests";
    case Entry::SECTION_CHANNELS:
        return "XChatChannels";
    default:
        return "XChatFriendsContacts";
    }
}

// For a header, `kind` holds an eSection, whose values overlap those of eKind: SECTION_CHANNELS
// and KIND_ROOM are both 1. Test `header` before reading `kind` as a row type.
Entry Header(int section)
{
    Entry header;
    header.header = true;
    header.kind = section;
    return header;
}

} // namespace

std::string XChatRoomOrContactEntry::GetJID() const
{
    XChatInstance* session = Session();
    if (header || !session)
    {
        return {};
    }
    if (kind == KIND_ROOM)
    {
        return session->GetGeneralRoomJid();
    }
    const XChatInstance::Roster& roster = session->GetRoster();
    // The index is resolved now, not when the row was built. In a roster of 5 an index of 5 gives
    // an empty string, but an index still in range after a roster change may name a different
    // contact until the next Refresh.
    return rosterIndex >= 0 && rosterIndex < static_cast<int>(roster.size()) ? roster[rosterIndex].jid : std::string();
}

XChatContactsRoomsList::XChatContactsRoomsList(UIList* list, XChatContactsRoomsListListener* listener,
                                               XChatSelection* selection, XChatSelection::eListType type,
                                               HangarContext* context)
    : XChatMixedList(list, "XChatContactsRoomsHeader.yaml", selection, type)
    , listener(listener)
    , context(context)
{
    // Only subscribes to events; `entries` stays empty until Refresh is called. The message
    // captures `this`, so the destructor has to remove it from every event in the same array.
    refreshOnEvent = Message(list, [this] { Refresh(); });
    for (const ePlayerEvent event : kRefreshEvents)
    {
        AccountSingleton::Instance()->GetPlayerEvents().AddEvent(event, refreshOnEvent);
    }
}

XChatContactsRoomsList::~XChatContactsRoomsList()
{
    // The account may be gone before the list, and then there is nothing left to unsubscribe from.
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        for (const ePlayerEvent event : kRefreshEvents)
        {
            account->GetPlayerEvents().RemoveEvent(event, refreshOnEvent);
        }
    }
}

void XChatContactsRoomsList::Refresh()
{
    entries.clear();
    const XChatSelection::eListType type = GetListType();
    std::vector<Entry> requests;
    std::vector<Entry> contacts;
    XChatInstance* session = Session();
    const XChatInstance::Roster& roster = RosterOf(session);
    for (int index = 0; index < static_cast<int>(roster.size()); ++index)
    {
        const XChatInstance::LocalRosterItem& item = roster[index];
        // The session can't be null here: without one the roster is empty and the loop body
        // doesn't run.
        const bool blocked = session->IsBlocked(item.jid);
        if ((type == XChatSelection::LIST_CONTACTS_ROOMS && blocked) ||
            (type == XChatSelection::LIST_BLOCKED && !blocked))
        {
            continue;
        }
        Entry row;
        row.kind = Entry::KIND_CONTACT;
        // Counts skipped contacts too. If roster entry 0 is filtered out, the first row made here
        // has index 1, not 0.
        row.rosterIndex = index;
        row.bottomDivider = true;
        (item.NotSubscribed() && item.hasIncomingRequest ? requests : contacts).push_back(row);
    }

    // The blocked list has neither section headers nor the channel row.
    const bool sectioned = type == XChatSelection::LIST_CONTACTS_ROOMS;
    // An empty group adds nothing, not even its header. The last row of a group loses its divider,
    // as a header or the end of the list follows it.
    const auto appendGroup = [&](std::vector<Entry>& group, int section) {
        if (group.empty())
        {
            return;
        }
        if (sectioned)
        {
            entries.push_back(Header(section));
        }
        group.back().bottomDivider = false;
        entries.insert(entries.end(), group.begin(), group.end());
    };
    appendGroup(requests, Entry::SECTION_REQUESTS);
    appendGroup(contacts, Entry::SECTION_CONTACTS);
    // The channel section is there even with an empty roster. One request and two contacts give
    // header, request, header, two contacts, header, room: seven entries, with the room at index
    // 6.
    if (sectioned)
    {
        entries.push_back(Header(Entry::SECTION_CHANNELS));
        Entry room;
        room.kind = Entry::KIND_ROOM;
        entries.push_back(room);
    }

    // The selection is settled against the new rows before it is copied into their `selected`
    // flags. The base Refresh comes last, because it needs finished rows.
    EnsureCorrectSelection();
    const int selected = GetSelectedIndex();
    for (int index = 0; index < static_cast<int>(entries.size()); ++index)
    {
        entries[index].selected = index == selected;
    }
    XChatMixedList::Refresh();
}

void XChatContactsRoomsList::SwitchToListType(XChatSelection::eListType type)
{
    SetListType(type);
    Refresh();
}

void XChatContactsRoomsList::SetSelectedByJID(const std::string& jid)
{
    for (int index = 0; index < static_cast<int>(entries.size()); ++index)
    {
        // Headers are passed over because their JID is empty and would match an empty argument.
        if (!entries[index].header && entries[index].GetJID() == jid)
        {
            SetSelectedByIndex(index);
            return;
        }
    }
}

// The pointer leads into `entries`, so it is good only until the next Refresh rebuilds them. Don't
// keep it.
const XChatRoomOrContactEntry* XChatContactsRoomsList::GetSelectedEntryIfAny() const
{
    const int selected = GetSelectedIndex();
    return selected >= 0 && selected < static_cast<int>(entries.size()) ? &entries[selected] : nullptr;
}

std::string XChatContactsRoomsList::GetSelectedJID() const
{
    const Entry* entry = GetSelectedEntryIfAny();
    return entry ? entry->GetJID() : std::string();
}

std::string XChatContactsRoomsList::GetSelectedNick() const
{
    const Entry* entry = GetSelectedEntryIfAny();
    if (!entry || entry->header || entry->kind != Entry::KIND_CONTACT)
    {
        return {};
    }
    const XChatInstance::Roster& roster = RosterOf(Session());
    // The bound is checked because the roster may have shrunk since the row was made. The name is
    // UTF-8 and needs converting before it goes into a label.
    return entry->rosterIndex < static_cast<int>(roster.size()) ? roster[entry->rosterIndex].name : std::string();
}

bool XChatContactsRoomsList::IsSelectedClickedAndMark()
{
    const Entry* entry = GetSelectedEntryIfAny();
    if (!entry || entry->header || entry->kind != Entry::KIND_CONTACT)
    {
        return false;
    }
    XChatInstance* session = Session();
    XChatInstance::LocalRosterItem* item = session ? session->FindRosterItem(entry->GetJID()) : nullptr;
    if (!item)
    {
        return false;
    }
    // Read before MarkClicked, so the caller learns whether this is the first opening, for example
    // of a friend request.
    const bool wasClicked = item->isClicked;
    item->MarkClicked();
    return wasClicked;
}

// A tap on a header leaves the selection as it was but still reaches the listener, which has to
// check `header` itself. Don't use `entry` after SetSelectedByIndex: it may refer to a row that
// the refresh has replaced.
void XChatContactsRoomsList::HandleCellSelection(const BaseEntry& entry, int index)
{
    if (!entry.IsHeader())
    {
        SetSelectedByIndex(index);
    }
    // The refresh rebuilt the rows; the listener gets the one now at that place.
    if (index >= 0 && index < static_cast<int>(entries.size()))
    {
        listener->OnContactSelected(entries[index]);
    }
}

void XChatContactsRoomsList::HandleCellButton(std::uint8_t buttons, const BaseEntry& entry, int /*index*/)
{
    listener->OnContactButtonClick(static_cast<const Entry&>(entry), static_cast<eButtons>(buttons));
}

void XChatContactsRoomsList::SetupCell(UIControl* cell, const BaseEntry& entry)
{
    // The cast holds because GetEntryAt hands out elements of `entries` and nothing else.
    const auto& row = static_cast<const Entry&>(entry);
    const ControlBinder ui(cell);
    if (row.header)
    {
        ui.SetText("headerText", LocalizedString(std::string_view(SectionTitle(row.kind))));
        // Returns early, since `kind` is a section here and the row code below would misread it.
        return;
    }
    ui.SetVisible("selBack", !IsSelectionHidden() && row.selected);
    ui.SetVisible("bottomDivider", row.bottomDivider);
    ui.SetVisible("inviteSent", false);
    if (row.kind == Entry::KIND_ROOM)
    {
        SetupRoomCell(cell);
    }
    else
    {
        SetupContactCell(cell, row);
    }
}

void XChatContactsRoomsList::SetupRoomCell(UIControl* cell) const
{
    const ControlBinder ui(cell);
    XChatInstance* session = Session();
    ui.SetText("accountName", LocalizedString("XChatGeneralChannel"));
    ui.Get("userIcon")->SetSpriteFrame(kIconRoom);
    ui.SetVisible("iconOnline", false);
    const std::string room = session ? session->GetGeneralRoomJid() : std::string();
    auto* badge = ui.Get<UIUnreadIcon>("alertText");
    // The count is 0 without a session or when the room needs no notification, even if it has
    // unread messages. The null check comes first and guards both session calls.
    badge->SetCount(session && session->NeedUnreadMessageNotification(room)
                        ? session->GetMsgSessionForRoom(room)->GetUnreadCount()
                        : 0);
    SetupButtons(0, ui.Find("buttons"));
}

void XChatContactsRoomsList::SetupContactCell(UIControl* cell, const Entry& row) const
{
    const ControlBinder ui(cell);
    XChatInstance* session = Session();
    const XChatInstance::Roster& roster = RosterOf(session);
    if (!session || row.rosterIndex >= static_cast<int>(roster.size()))
    {
        return; // the roster changed, and the list has yet to follow
    }
    const XChatInstance::LocalRosterItem& item = roster[row.rosterIndex];
    ui.SetText("accountName", Helpers::Utf8ToWString(item.name));

    // The add button is offered to someone who is neither subscribed nor a friend, and never to a
    // blocked contact. A stranger who has sent a request gets it as well, since a request alone
    // doesn't make `friendOrAsked` true.
    const bool friendOrAsked = !item.NotSubscribed() || item.isFriend;
    std::uint8_t buttons = friendOrAsked ? 0 : BUTTON_ADD;
    if (session->IsBlocked(item.jid))
    {
        buttons = 0;
    }
    ui.Get("userIcon")->SetSpriteFrame(friendOrAsked ? kIconFriend : kIconStranger);
    ShowOnlineStatus(ui.Get("iconOnline"), item.GetOnlineStatus());

    auto* badge = ui.Get<UIUnreadIcon>("alertText");
    badge->SetIconColor(UIUnreadIcon::NEWS_UNREAD_ICON_COLOR);
    // One badge adds up three sources. Three unread messages, a friend request not yet opened and
    // a squad invitation show 5, in the squad colour, which wins over the news colour set above.
    int count = session->GetMsgSessionForContact(item.jid)->GetUnreadCount();
    if (item.hasIncomingRequest && !item.isClicked)
    {
        ++count;
    }
    if (HasSquadInviteFrom(item.jid))
    {
        badge->SetIconColor(UIUnreadIcon::SQUAD_UNREAD_ICON_COLOR);
        ++count;
    }
    badge->SetCount(count);
    SetupButtons(buttons, ui.Find("buttons"));
}

bool XChatContactsRoomsList::HasSquadInviteFrom(const std::string& jid) const
{
    // While the player has a current team mate, or without a hangar context, no invitation is
    // shown. Beyond that, a null repository or null invites also count as no invitation.
    if (ClientPrebattle::GetCurrentTeamMate() || !context)
    {
        return false;
    }
    const AccountRepository* repository = context->GetAccountRepository();
    const PrebattleInvites* invites = repository ? repository->GetPrebattleInvites() : nullptr;
    // Invitations are looked up by database id, so the JID is converted first.
    return invites && invites->GetActiveInviteFromPlayer(XChatService::BareJIdToDbId(jid)) != nullptr;
}

// Both unread callbacks ignore their arguments and rebuild the whole list, because the cells read
// the counts from the session themselves.
void XChatContactsRoomsList::OnUnreadCountClear(const std::string& /*jid*/, int /*count*/)
{
    Refresh();
}

void XChatContactsRoomsList::OnNewUnreadMessage(const std::string& /*jid*/, int /*count*/)
{
    Refresh();
}
