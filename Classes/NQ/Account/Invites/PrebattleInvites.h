#pragma once

#include "Engine/Core/Base/Message.h"

#include <compare>

class AccountGameLogic;

namespace OC
{
class Val;
}

/// An invitation into a squad.
struct PrebattleInvite
{
    static constexpr int32_t TYPE_SQUAD = 1;
    static constexpr int32_t STATE_ACTIVE = 1;

    struct Key
    {
        bool operator==(const Key&) const = default;
        auto operator<=>(const Key& other) const
        {
            return std::pair(peripheryId, prebattleId) <=> std::pair(other.peripheryId, other.prebattleId);
        }

        uint32_t prebattleId = 0;
        int32_t peripheryId = 0;
    };

    struct Value
    {
        bool IsActive() const { return type == TYPE_SQUAD && state == STATE_ACTIVE; }

        int64_t creatorDBID = 0;
        std::string creator;
        int32_t state = STATE_ACTIVE;
        int32_t count = 0;
        int32_t type = TYPE_SQUAD;
        int64_t createTime = 0; ///< server time
    };
};

/// The invitations that the player has, and the steps that it takes to send or accept one.
class PrebattleInvites
{
public:
    using Invites = std::map<PrebattleInvite::Key, PrebattleInvite::Value>;

    PrebattleInvites();
    ~PrebattleInvites();
    PrebattleInvites(const PrebattleInvites&) = delete;

    void SetAccountGameLogic(AccountGameLogic* logic) { accountLogic = logic; }
    void SynchronizePrebattleInvites(const OC::Val& data);

    /// Creates a squad first if the player has none.
    void SendInvite(int64_t accountId);
    /// Leaves the present squad first, and changes the periphery if need be.
    void AcceptInvite(uint32_t prebattleId, int32_t peripheryId);

    const Invites& GetInvites() const { return invites; }
    /// Null when there is none.
    const PrebattleInvite::Value* Find(const PrebattleInvite::Key& key) const
    {
        const auto found = invites.find(key);
        return found == invites.end() ? nullptr : &found->second;
    }
    int32_t GetActiveInvitesCount() const;
    /// Null when there is none.
    const PrebattleInvite::Key* GetActiveInviteFromPlayer(int64_t accountId) const;
    /// Whether that player has been invited and has not joined yet.
    bool IsInvited(int64_t accountId) const { return invitedAccounts.contains(accountId); }

private:
    void FillPrebattleInvites(const OC::Val& entries, bool notify);
    void OnSquadFormed(Pelma::BaseObject* caller, void* userData, void* teammate);
    void OnPrebattleJoined();
    void OnPrebattleLeft();

    Invites invites;
    std::vector<int64_t> pendingInvitees; ///< until there is a squad to invite them to
    PrebattleInvite::Key pendingAccept;   ///< until the present squad has been left
    std::set<int64_t> invitedAccounts;
    AccountGameLogic* accountLogic = nullptr;
};
