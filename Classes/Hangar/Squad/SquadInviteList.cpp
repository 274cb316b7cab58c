/*
 * Fills the squad invitation list with active invitations, then online mutual friends, then a
 * search row, and acts on the row that is pressed. Refresh rebuilds the rows from the account's
 * invitations and the chat roster. A row stores only an invitation key or a roster index, which
 * cell setup and selection look up again, so either may find nothing by then. In a header the kind
 * field holds a section, in other rows the type of row, so the header flag has to be tested before
 * kind is read.
 */
#include "Classes/Hangar/Squad/SquadInviteList.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Menu/UIHangarMenuController.h"
#include "Classes/Hangar/Squad/SquadInviteDialog.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/UIControlSystem.h"

#include <set>

using namespace Pelma;

namespace
{
using Entry = SquadInviteList::FriendOrInviteEntry;

/// Null once the chat service has ended; the list then offers no friends, as it offers no invitations without an
/// account.
XChatInstance* Session()
{
    return XChatService::Session();
}

// Both directions must be subscribed; a request that only one side has accepted does not count.
bool IsMutual(const XChatInstance::LocalRosterItem& item)
{
    return item.subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED &&
           item.subscriptionFrom == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
}

/// The roster entry of a friend row; null when the roster has changed under it.
const XChatInstance::LocalRosterItem* FriendAt(int index)
{
    const XChatInstance* session = Session();
    if (!session)
    {
        return nullptr;
    }
    const XChatInstance::Roster& roster = session->GetRoster();
    return index >= 0 && index < static_cast<int>(roster.size()) ? &roster[index] : nullptr;
}

// Each link may be absent, the account as well as its repository, and callers have to expect null.
PrebattleInvites* Invites()
{
    AccountSingleton* account = AccountSingleton::Instance();
    AccountRepository* repository = account ? account->GetAccountRepository() : nullptr;
    return repository ? repository->GetPrebattleInvites() : nullptr;
}

// Null also when the invitation has gone since the row was built.
const PrebattleInvite::Value* FindInvite(const PrebattleInvite::Key& key)
{
    const PrebattleInvites* invites = Invites();
    return invites ? invites->Find(key) : nullptr;
}

// Reuses the kind field for the section, which is why the header flag is set along with it.
Entry Header(int section)
{
    Entry header;
    header.header = true;
    header.kind = section;
    return header;
}

RefPtr<UIControl> LoadSearchCell()
{
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(GetPathToUIYaml("SquadListSearchItem.yaml"));
    UIControl* root = package ? package->GetControl("root") : nullptr;
    // If the package or its root cannot be loaded, a plain square of the default cell size takes
    // its place, so the list still has a prototype to return.
    if (!root)
    {
        return MakeRef<UIControl>(Rect(0, 0, UIListDelegate::kDefaultCellSize, UIListDelegate::kDefaultCellSize));
    }
    // The reference is taken before the control leaves its parent; otherwise removal could release
    // the last one. It also keeps the control alive after the package goes out of scope.
    RefPtr<UIControl> prototype(root);
    prototype->RemoveFromParent();
    prototype->SetInputEnabled(false, false);
    return prototype;
}
} // namespace

SquadInviteList::SquadInviteList(UIList* list, XChatSelection* selection, HangarMainController* mainController,
                                 UIHangarMenuController* menuController)
    : XChatMixedList(list, "SquadInviteListHeader.yaml", selection, XChatSelection::LIST_SQUAD_INVITES)
    , inviteDialog(MakeRef<SquadInviteDialog>(UIControlSystem::GetVirtualScreenRect()))
    , searchCellProto(LoadSearchCell())
    , mainController(mainController)
    , menuController(menuController)
{
    SetHideSelection(true);
    ExpandAlignment();
}

SquadInviteList::~SquadInviteList() = default;

void SquadInviteList::Refresh()
{
    entries.clear();
    entries.push_back(Header(Entry::SECTION_INVITES));

    // Collects the senders of the listed invitations, so that the friends pass below can skip
    // them.
    std::set<std::int64_t> inviters;
    if (const PrebattleInvites* invites = Invites())
    {
        for (const auto& [key, invite] : invites->GetInvites())
        {
            if (!invite.IsActive())
            {
                continue;
            }
            Entry row;
            row.kind = Entry::KIND_INVITE;
            row.bottomDivider = true;
            row.inviteKey = key;
            entries.push_back(row);
            inviters.insert(invite.creatorDBID);
        }
    }
    // If the last entry is still the header, no invitation was active and the section is dropped
    // whole. Otherwise its last row loses the divider: two invitations give a header, a row with a
    // divider and a row without.
    if (entries.back().header)
    {
        entries.pop_back();
    }
    else
    {
        entries.back().bottomDivider = false;
    }

    // This header stays even when no friend qualifies, since the search row always follows. For
    // the same reason the last friend keeps its divider.
    entries.push_back(Header(Entry::SECTION_FRIENDS));
    // FriendAt returns null at the end of the roster, or at once without a chat session, and that
    // ends the loop. The stored index is the position in the roster, not among the rows shown.
    for (int index = 0; const XChatInstance::LocalRosterItem* item = FriendAt(index); ++index)
    {
        // A friend who has invited the player stands among the invitations alone.
        if (IsMutual(*item) && item->isOnline && !inviters.contains(XChatService::BareJIdToDbId(item->jid)))
        {
            Entry row;
            row.kind = Entry::KIND_FRIEND;
            row.bottomDivider = true;
            row.friendIndex = index;
            entries.push_back(row);
        }
    }
    Entry search;
    search.kind = Entry::KIND_SEARCH;
    entries.push_back(search);

    // The base class refreshes last, once the entries are complete.
    XChatMixedList::Refresh();
}

// The search row has an id of its own because its layout differs from that of the other rows.
// GetCellProto makes the same test, and the two must agree for an id to match its prototype.
std::string SquadInviteList::GetCellId(const BaseEntry& entry) const
{
    const auto& row = static_cast<const Entry&>(entry);
    return !row.header && row.kind == Entry::KIND_SEARCH ? kSearchCellId : XChatMixedList::GetCellId(entry);
}

UIControl* SquadInviteList::GetCellProto(const BaseEntry& entry) const
{
    const auto& row = static_cast<const Entry&>(entry);
    return !row.header && row.kind == Entry::KIND_SEARCH ? searchCellProto.Get() : XChatMixedList::GetCellProto(entry);
}

void SquadInviteList::SetupCell(UIControl* cell, const BaseEntry& entry)
{
    const auto& row = static_cast<const Entry&>(entry);
    const ControlBinder ui(cell);
    if (row.header)
    {
        const bool invitesSection = row.kind == Entry::SECTION_INVITES;
        ui.SetText("headerText", LocalizedString(invitesSection ? "SQUAD_INVITE_LIST_ACCEPT_HEADER"
                                                                : "SQUAD_INVITE_LIST_SEND_HEADER"));
        ui.SetText("headerHint",
                   LocalizedString(invitesSection ? "SQUAD_INVITE_LIST_ACCEPT_HINT" : "SQUAD_INVITE_LIST_SEND_HINT"));
        return;
    }
    if (row.kind == Entry::KIND_SEARCH)
    {
        return;
    }
    // Puts the shared parts into a known state before the row's own setup, as a cell may have
    // shown another row before.
    ui.SetVisible("selBack", false);
    ui.SetVisible("bottomDivider", row.bottomDivider);
    SetupButtons(0, ui.Find("buttons"));
    ui.SetVisible("alertText", false);
    // Headers and the search row have returned above, so whatever is not an invitation is a
    // friend.
    row.kind == Entry::KIND_INVITE ? SetupInviteCell(cell, row) : SetupFriendCell(cell, row);
}

void SquadInviteList::SetupFriendCell(UIControl* cell, const Entry& row) const
{
    const ControlBinder ui(cell);
    const XChatInstance::LocalRosterItem* item = FriendAt(row.friendIndex);
    if (!item)
    {
        return;
    }
    ui.SetText("accountName", Helpers::Utf8ToWString(item->name));
    ui.Get("userIcon")->SetSpriteFrame(kIconFriend);
    ui.SetVisible("iconOnline", true);
    ui.Get("iconOnline")->SetSpriteFrame(item->isOnline ? kOnlineFrame : kOfflineFrame);
    const PrebattleInvites* invites = Invites();
    // The mark comes from the account's record of invitations sent, not from the row, so it is
    // right after each rebuild.
    ui.SetVisible("inviteSent", invites && invites->IsInvited(XChatService::BareJIdToDbId(item->jid)));
}

void SquadInviteList::SetupInviteCell(UIControl* cell, const Entry& row) const
{
    const ControlBinder ui(cell);
    ui.SetVisible("inviteSent", false);
    const PrebattleInvite::Value* invite = FindInvite(row.inviteKey);
    if (!invite)
    {
        return;
    }
    // Account names are plain ASCII.
    ui.SetText("accountName", std::wstring(invite->creator.begin(), invite->creator.end()));
    XChatInstance* session = Session();
    const XChatInstance::LocalRosterItem* contact =
        session ? session->FindRosterItem(XChatService::DbId2JId(invite->creatorDBID, false)) : nullptr;
    // A subscription in either direction, or the friend flag, is enough for the friend icon. The
    // online icon needs both directions, so a one-sided contact gets the friend icon without an
    // online state.
    const bool known =
        contact && (contact->subscriptionTo != KVXmppRosterItem::SUBSCRIPTION_NONE ||
                    contact->subscriptionFrom != KVXmppRosterItem::SUBSCRIPTION_NONE || contact->isFriend);
    ui.Get("userIcon")->SetSpriteFrame(known ? kIconFriend : kIconStranger);
    const bool mutual = contact && IsMutual(*contact);
    ui.SetVisible("iconOnline", mutual);
    if (mutual)
    {
        ui.Get("iconOnline")->SetSpriteFrame(contact->isOnline ? kOnlineFrame : kOfflineFrame);
    }
}

void SquadInviteList::HandleCellSelection(const BaseEntry& entry, int /*index*/)
{
    const auto& row = static_cast<const Entry&>(entry);
    if (row.header)
    {
        return;
    }
    switch (row.kind)
    {
    case Entry::KIND_SEARCH:
        // The search row does not search here; it opens the chat and closes the menu.
        mainController->ShowChat();
        menuController->CloseMenu();
        UISounds::Instance()->PlayButtonOpen();
        break;
    case Entry::KIND_INVITE:
        // The invitation is looked up again at the press. If it has gone, no dialog opens and no
        // sound plays.
        if (const PrebattleInvite::Value* invite = FindInvite(row.inviteKey))
        {
            // The one dialog serves all invitations, so it has to be given the key and name before
            // each showing.
            inviteDialog->SetInvite(row.inviteKey, invite->creator);
            mainController->ShowDialog(inviteDialog.Get());
            UISounds::Instance()->PlayButtonOpen();
        }
        break;
    // Headers were turned away above, which leaves the friend rows for this case. Without a roster
    // entry or an account the press does nothing.
    default:
        if (const XChatInstance::LocalRosterItem* item = FriendAt(row.friendIndex); item && Invites())
        {
            Invites()->SendInvite(XChatService::BareJIdToDbId(item->jid));
            // Rebuilding the list lets the friend's cell show that the invitation was sent. It
            // also clears the entries, so row must not be read after this call.
            Refresh();
            UISounds::Instance()->PlayButtonOk();
        }
        break;
    }
}
