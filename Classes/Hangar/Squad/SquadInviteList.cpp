#include "Classes/Hangar/Squad/SquadInviteList.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Menu/UIHangarMenuController.h"
#include "Classes/Hangar/Squad/SquadInviteDialog.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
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

/// The frame of the contact cell's "userIcon" for a player who is not a friend.
constexpr int kIconStranger = 21;

PrebattleInvites* Invites()
{
    AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetPrebattleInvites() : nullptr;
}

const PrebattleInvite::Value* FindInvite(const PrebattleInvite::Key& key)
{
    const PrebattleInvites* invites = Invites();
    return invites ? invites->Find(key) : nullptr;
}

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
    if (!root)
    {
        return MakeRef<UIControl>(Rect(0, 0, UIListDelegate::kDefaultCellSize, UIListDelegate::kDefaultCellSize));
    }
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
    if (entries.back().header)
    {
        entries.pop_back();
    }
    else
    {
        entries.back().bottomDivider = false;
    }

    entries.push_back(Header(Entry::SECTION_FRIENDS));
    // TODO(XChatInstance): for each contact of GetRoster(), by index, that is subscribed both ways and online, and
    // whose XChatService::BareJIdToDbId(jid) is not among `inviters`, append a friend row (divider shown) with that
    // index.
    Entry search;
    search.kind = Entry::KIND_SEARCH;
    entries.push_back(search);

    XChatMixedList::Refresh();
}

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
    ui.SetVisible("selBack", false);
    ui.SetVisible("bottomDivider", row.bottomDivider);
    SetupButtons(0, ui.Find("buttons"));
    if (row.kind == Entry::KIND_INVITE)
    {
        SetupInviteCell(cell, row);
    }
    // TODO(XChatInstance): a friend row shows the roster contact at `friendIndex`: its name in "accountName", frame 20
    // in "userIcon", "iconOnline" frame 0 online and 1 not, and "inviteSent" while PrebattleInvites::IsInvited(its
    // account id).
}

void SquadInviteList::SetupInviteCell(UIControl* cell, const Entry& row) const
{
    const ControlBinder ui(cell);
    ui.SetVisible("inviteSent", false);
    ui.SetVisible("alertText", false);
    const PrebattleInvite::Value* invite = FindInvite(row.inviteKey);
    if (!invite)
    {
        return;
    }
    // Account names are plain ASCII.
    ui.SetText("accountName", std::wstring(invite->creator.begin(), invite->creator.end()));
    // TODO(XChatInstance): with FindRosterItem(XChatService::DbId2JId(creatorDBID, false)) the icon is frame 20 for a
    // contact that is subscribed either way or whose friendship was accepted, and "iconOnline" shows (frame 0 online,
    // 1 offline) for one subscribed both ways. Until then the inviter counts as no contact.
    ui.Get("userIcon")->SetSpriteFrame(kIconStranger);
    ui.SetVisible("iconOnline", false);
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
        mainController->ShowChat();
        menuController->CloseMenu();
        UISounds::Instance()->PlayButtonOpen();
        break;
    case Entry::KIND_INVITE:
        if (const PrebattleInvite::Value* invite = FindInvite(row.inviteKey))
        {
            inviteDialog->SetInvite(row.inviteKey, invite->creator);
            mainController->ShowDialog(inviteDialog.Get());
            UISounds::Instance()->PlayButtonOpen();
        }
        break;
    default:
        // TODO(XChatInstance): PrebattleInvites::SendInvite(XChatService::BareJIdToDbId of the roster contact at
        // `friendIndex`), then Refresh() so that its row shows "inviteSent", and the OK sound.
        break;
    }
}
