/*
 * Turns a user search answer into one header row followed by the found players, and reports row
 * and button touches to a delegate, if one is set. Parsing rebuilds the entries and ends in a
 * refresh, which first settles the selection on an item, then copies it into the entries' flags,
 * and only then has the list ask for its rows. Each row is filled from its entry plus the live
 * chat session, which supplies the unread count and the roster state. Because the header takes row
 * 0, players start at row 1.
 */
#include "Classes/ExternalChat/UI/XChatSearchList.h"

#include "Classes/Chat/ChatResponses.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Classes/Utils/Helpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
std::string BareJid(std::int64_t accountId)
{
    return XChatService::DbId2JId(accountId, false);
}
} // namespace

XChatSearchList::XChatSearchList(UIList* list, XChatSelection* selection)
    : XChatMixedList(list, "XChatContactsRoomsHeader.yaml", selection, XChatSelection::LIST_SEARCH_RESULTS)
{
}

void XChatSearchList::ParseResponse(const ChatResponse_FindUsers* response)
{
    entries.clear();
    // The old index refers to the former results and would otherwise carry over to an unrelated
    // player.
    GetSelection()->SetSelectedIndex(GetListType(), XChatSelection::kNone);
    const auto& users = response->users;
    if (!users.empty())
    {
        XChatSearchEntry header;
        header.header = true;
        entries.push_back(header);
    }
    const auto own = static_cast<std::int64_t>(AccountSingleton::Instance()->GetDatabaseId());
    for (std::size_t index = 0; index < users.size(); ++index)
    {
        if (users[index].id == own)
        {
            continue;
        }
        XChatSearchEntry entry;
        entry.accountId = users[index].id;
        entry.nickname = Helpers::Utf8ToWString(users[index].name);
        entry.bottomDivider = index + 1 != users.size();
        // The index counts users in the answer, not rows, so the first user lands in row 1. If
        // that user is the player himself, he is skipped and nothing is selected here; the refresh
        // then selects row 1, the next user.
        if (index == 0)
        {
            entry.selected = true;
            GetSelection()->SetSelectedIndex(GetListType(), 1);
        }
        entries.push_back(entry);
    }
    // One entry means the header alone, as it is added for any answer that is not empty.
    if (entries.size() == 1)
    {
        entries.clear(); // the answer named only the player
    }
    Refresh();
}

void XChatSearchList::Clear()
{
    GetSelection()->SetSelectedIndex(GetListType(), XChatSelection::kNone);
    entries.clear();
    Refresh();
}

void XChatSearchList::Refresh()
{
    // The selection may move here, so it is read only afterwards. Setting all the flags anew also
    // clears that of the row selected before.
    EnsureCorrectSelection();
    const int selected = GetSelectedIndex();
    for (int index = 0; index < static_cast<int>(entries.size()); ++index)
    {
        entries[index].selected = index == selected;
    }
    XChatMixedList::Refresh();
}

const XChatSearchList::XChatSearchEntry* XChatSearchList::GetSelected() const
{
    const int selected = GetSelectedIndex();
    return selected >= 0 && selected < static_cast<int>(entries.size()) ? &entries[selected] : nullptr;
}

// Gives 0 when no result is selected.
std::int64_t XChatSearchList::GetSelectedUserId() const
{
    const XChatSearchEntry* entry = GetSelected();
    return entry ? entry->accountId : 0;
}

std::wstring XChatSearchList::GetSelectedNickName() const
{
    const XChatSearchEntry* entry = GetSelected();
    return entry ? entry->nickname : std::wstring();
}

// Returns the state from before the call, so a first call with mark gives false and the next one
// true. The mark belongs to the entry and is lost when a new answer is parsed.
bool XChatSearchList::IsSelectedClickedAndMark(bool mark)
{
    const int selected = GetSelectedIndex();
    if (selected < 0 || selected >= static_cast<int>(entries.size()))
    {
        return false;
    }
    const bool wasClicked = entries[selected].clicked;
    if (mark)
    {
        entries[selected].clicked = true;
    }
    return wasClicked;
}

void XChatSearchList::HandleCellSelection(const BaseEntry& entry, int index)
{
    if (entry.IsHeader())
    {
        return;
    }
    SetSelectedByIndex(index);
    // The selected entry is read back after the refresh, so the delegate hears of the row that is
    // in fact selected.
    if (const XChatSearchEntry* selected = GetSelected(); selected && panel)
    {
        panel->OnSearchListCellSelected(selected->nickname, BareJid(selected->accountId));
    }
}

void XChatSearchList::HandleCellButton(std::uint8_t buttons, const BaseEntry& entry, int /*index*/)
{
    // The cast holds because GetEntryAt hands out only elements of this list's own entries.
    const auto& row = static_cast<const XChatSearchEntry&>(entry);
    if (panel)
    {
        panel->OnSearchListCellButtonClick(row.nickname, BareJid(row.accountId), static_cast<eButtons>(buttons));
    }
}

void XChatSearchList::SetupCell(UIControl* cell, const BaseEntry& entry)
{
    const auto& row = static_cast<const XChatSearchEntry&>(entry);
    const ControlBinder ui(cell);
    // The header has a layout of its own, so the item controls below must not be looked up in it.
    if (row.header)
    {
        ui.SetText("headerText", LocalizedString("XChatSearchResult"));
        return;
    }
    // Everything that varies by row is set on each pass, since a reused cell still shows its
    // former player.
    ui.SetVisible("selBack", !IsSelectionHidden() && row.selected);
    ui.SetVisible("bottomDivider", row.bottomDivider);
    ui.SetVisible("inviteSent", false);
    ui.SetText("accountName", row.nickname);

    // Without a session, once the service has ended, the row has nothing to count and nobody to ask.
    XChatInstance* session = XChatService::Session();
    const std::string jid = BareJid(row.accountId);
    ui.Get<UIUnreadIcon>("alertText")->SetCount(session ? session->GetMsgSessionForContact(jid)->GetUnreadCount() : 0);
    UIControl* icon = ui.Get("userIcon");
    UIControl* online = ui.Get("iconOnline");
    icon->SetSpriteFrame(kIconStranger);
    online->SetVisible(false);
    // Starts from a stranger, who can be added. A roster item that is subscribed or a friend
    // changes the icon and removes the button; any other roster item keeps both but still gets its
    // online status.
    std::uint8_t buttons = session ? BUTTON_ADD : 0;
    if (const XChatInstance::LocalRosterItem* item = session ? session->FindRosterItem(jid) : nullptr)
    {
        if (!item->NotSubscribed() || item->isFriend)
        {
            icon->SetSpriteFrame(kIconFriend);
            buttons = 0;
        }
        ShowOnlineStatus(online, item->GetOnlineStatus());
    }
    SetupButtons(buttons, ui.Find("buttons"));
}
