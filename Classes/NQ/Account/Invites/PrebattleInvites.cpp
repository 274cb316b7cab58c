/*
 * Keeps the player's squad invitations in step with the server and carries out sending and
 * accepting, which may each need a squad to be joined or left first. Such a request is parked in
 * `pendingInvitees` or `pendingAccept`, and the joined or left event then completes it. If there
 * is nothing to wait for, the same handler is called directly. Sending and accepting need the
 * account logic, which is set from outside and may be null.
 */
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Hangar/Prebattle/PrebattleRecords.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"

#include <algorithm>

using namespace ServerValues;

namespace
{
// The account singleton must exist; the destructor tests for that before it calls this.
PlayerEvents& Events()
{
    return AccountSingleton::Instance()->GetPlayerEvents();
}

/// What the entry does not mention stays.
PrebattleInvite::Value Merged(PrebattleInvite::Value invite, const OC::Val& entry)
{
    ReadInto(entry, "count", invite.count);
    ReadInto(entry, "creator", invite.creator);
    ReadInto(entry, "creatorDBID", invite.creatorDBID);
    ReadInto(entry, "type", invite.type);
    ReadInto(entry, "state", invite.state);
    ReadInto(entry, "createTime", invite.createTime);
    return invite;
}
} // namespace

PrebattleInvites::PrebattleInvites()
{
    // The handlers are bound to this object, so each one added here needs its removal in the
    // destructor.
    Events().AddEvent(PLAYER_EVENT_SQUAD_FORMED, {this, &PrebattleInvites::OnSquadFormed});
    Events().AddEvent(PLAYER_EVENT_PREBATTLE_JOINED, {this, &PrebattleInvites::OnPrebattleJoined});
    Events().AddEvent(PLAYER_EVENT_PREBATTLE_LEFT, {this, &PrebattleInvites::OnPrebattleLeft});
}

PrebattleInvites::~PrebattleInvites()
{
    // Something may hold the repository for longer than the hub lives.
    if (AccountSingleton::Instance())
    {
        Events().RemoveEvent(PLAYER_EVENT_SQUAD_FORMED, {this, &PrebattleInvites::OnSquadFormed});
        Events().RemoveEvent(PLAYER_EVENT_PREBATTLE_JOINED, {this, &PrebattleInvites::OnPrebattleJoined});
        Events().RemoveEvent(PLAYER_EVENT_PREBATTLE_LEFT, {this, &PrebattleInvites::OnPrebattleLeft});
    }
}

void PrebattleInvites::SynchronizePrebattleInvites(const OC::Val& data)
{
    // A replacement is applied first and without notice of single invitations; differences in the
    // same data then go on top and may give notice. A replacement of None clears nothing.
    const OC::Val* replacement = FindReplacement(data, "prebattleInvites");
    const bool isReplaced = replacement && !replacement->isNone();
    if (isReplaced)
    {
        invites.clear();
        FillPrebattleInvites(*replacement, false);
    }
    const OC::Val* changes = FindPresent(data, "prebattleInvites");
    if (changes)
    {
        FillPrebattleInvites(*changes, true);
    }
    if (isReplaced || changes)
    {
        // Sent once, after both steps, so handlers find the finished list.
        Events().PerformEvent(PLAYER_EVENT_PREBATTLE_INVITES_CHANGED);
    }
}

void PrebattleInvites::FillPrebattleInvites(const OC::Val& entries, bool notify)
{
    std::optional<PrebattleInvite::Key> newest;
    for (const auto& [pair, entry] : entries.items())
    {
        // The key must hold the prebattle id and then the periphery id; other keys are passed
        // over.
        if (!pair.isSequence() || pair.entries() < 2)
        {
            continue;
        }
        const PrebattleInvite::Key key{pair.at(0).as<uint32_t>(), pair.at(1).as<int32_t>()};
        // An entry that is not a dictionary, such as None, takes the invitation away.
        if (!entry.isDictionary())
        {
            invites.erase(key);
            continue;
        }

        // Read before it is stored: an entry of the wrong shape must not leave an invitation from nobody.
        const PrebattleInvite::Value former = invites.contains(key) ? invites.at(key) : PrebattleInvite::Value();
        const PrebattleInvite::Value invite = Merged(former, entry);
        // A blocked player's invitations are not shown.
        const XChatService* chat = XChatService::Instance();
        // This also removes an invitation that was stored before its sender was blocked. Without
        // the chat service nobody counts as blocked.
        if (chat && chat->GetChatInstance()->IsBlocked(XChatService::DbId2JId(invite.creatorDBID, false)))
        {
            invites.erase(key);
            continue;
        }
        invites[key] = invite;
        // A new invitation is compared with a creation time of 0. If one from time 100 merely
        // changes its count, 100 is not above 100 and there is no notice; sent again at 150, it
        // gives one. When several qualify, the last one visited is kept, and one notice is sent.
        if (invite.createTime > former.createTime && invite.createTime > 0 &&
            invite.state == PrebattleInvite::STATE_ACTIVE)
        {
            newest = key;
        }
    }
    if (notify && newest)
    {
        // The pointer leads to a local variable, so a handler that needs the key later must copy
        // it.
        Events().PerformEventWithData(PLAYER_EVENT_PREBATTLE_INVITE, &*newest);
    }
}

void PrebattleInvites::SendInvite(int64_t accountId)
{
    if (accountLogic == nullptr)
    {
        return;
    }
    // Queued in both cases, because `OnPrebattleJoined` sends from the queue. Without a squad, the
    // invitation waits there until the joined event.
    pendingInvitees.push_back(accountId);
    invitedAccounts.insert(accountId);
    if (accountLogic->IsInPrebattle())
    {
        OnPrebattleJoined();
    }
    else
    {
        accountLogic->PrebattleCreateSquad();
    }
}

void PrebattleInvites::OnPrebattleJoined()
{
    if (accountLogic && !pendingInvitees.empty())
    {
        // The queue is emptied as it is handed over, so another joined event does not send the
        // same invitations again.
        accountLogic->PrebattleSendInvites(std::exchange(pendingInvitees, {}), "");
    }
}

void PrebattleInvites::OnSquadFormed(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* teammate)
{
    // The event must pass a `PrbAccountInformation`. Erasing a player who was not invited does
    // nothing.
    invitedAccounts.erase(static_cast<const PrbAccountInformation*>(teammate)->dbId);
}

void PrebattleInvites::AcceptInvite(uint32_t prebattleId, int32_t peripheryId)
{
    // Stored before leaving, since the left event reads it. A second call replaces an acceptance
    // that is still waiting.
    pendingAccept = {prebattleId, peripheryId};
    if (accountLogic && accountLogic->IsInPrebattle())
    {
        accountLogic->PrebattleLeave({});
    }
    else
    {
        OnPrebattleLeft();
    }
}

void PrebattleInvites::OnPrebattleLeft()
{
    // A prebattle id of 0 means that no acceptance is waiting, so leaving a squad for other
    // reasons ends here.
    if (accountLogic == nullptr || pendingAccept.prebattleId == 0)
    {
        return;
    }
    // Cleared before the request goes out, so a later left event does not accept again.
    const auto [prebattleId, peripheryId] = std::exchange(pendingAccept, {});
    if (peripheryId == ConnectionManager::Instance()->GetPeripheryId())
    {
        accountLogic->PrebattleAcceptInvite(prebattleId, peripheryId);
    }
    else
    {
        AccountSingleton::Instance()->AcceptPrebattleInviteFromOtherPeriphery(prebattleId, peripheryId);
    }
}

int32_t PrebattleInvites::GetActiveInvitesCount() const
{
    return static_cast<int32_t>(
        std::ranges::count_if(invites, [](const auto& entry) { return entry.second.IsActive(); }));
}

const PrebattleInvite::Key* PrebattleInvites::GetActiveInviteFromPlayer(int64_t accountId) const
{
    const auto found = std::ranges::find_if(invites, [accountId](const auto& entry) {
        return entry.second.creatorDBID == accountId && entry.second.state == PrebattleInvite::STATE_ACTIVE;
    });
    // The key belongs to the map and is valid until that invitation is erased. With several from
    // one player, the lowest periphery id wins, then the lowest prebattle id.
    return found == invites.end() ? nullptr : &found->first;
}
