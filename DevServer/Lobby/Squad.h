#pragma once

#include "DevServer/Economy/Player.h"

namespace DevServer
{
/// A player's squad with a teammate whom a script plays. Every method may throw `Refusal`.
class Squad final : public AccountHandler
{
public:
    enum MemberState
    {
        kNotReady = 1,
        kReady = 4,
        kOffline = 16,
    };

    /// With `teammateFollows`, the teammate gets ready whenever the player is ready and he is not.
    Squad(AccountEntity& account, bool teammateFollows);

    void Form(const std::string& teammateName, bool playerLeads);
    /// A squad that the player leads alone, until the teammate accepts an invitation.
    void createSquad() override;
    void sendPrebattleInvites(const std::vector<int64_t>& accountIDs, const std::string& comment) override;
    /// The teammate invites the player into a squad of the teammate's.
    void InviteFromTeammate(const std::string& teammateName);
    /// Whom the player has invited, in order.
    const std::vector<std::int64_t>& InvitesSent() const { return invitesSent; }
    /// The names of the squad methods that the client has called, in order.
    const std::vector<std::string>& Calls() const { return calls; }
    /// Whether the teammate joins the player's squad as soon as he is invited, or leaves invitations unanswered.
    void SetTeammateAccepts(bool accepts) { teammateAccepts = accepts; }
    /// `vehicle` is the bytes of a `VehicleCompactDescr`.
    void SetTeammateState(MemberState state, const std::string& vehicle);
    /// Joining takes two members who are ready.
    void SetQueued(bool queued);
    void RemoveTeammate();
    void Disband();

    /// The squad's number, as battles list it.
    static std::uint32_t Id();
    /// The player's vehicle while the squad waits for a battle; 0 otherwise.
    InventoryId QueuedVehicle() const { return isQueued ? playersVehicle : 0; }
    const std::string& TeammateName() const { return teammateName; }
    /// The bytes of a `VehicleCompactDescr`; empty when the teammate has chosen none.
    const std::string& TeammateVehicle() const { return teammateVehicle; }
    /// The battle has begun: the player's vehicle leaves the squad locked for the arena.
    void HandOverToArena();

private:
    Player::Answer SetPlayerReady(InventoryId vehicle);
    /// The teammate, if he follows the player, gets ready in a vehicle like the player's once the player is ready.
    void FollowPlayer();
    void Send(int kind, const OC::Val& payload) const;
    void RequireSquad() const { Require(exists, "NO_PREBATTLE"); }

    AccountEntity& account;
    Player& player;
    bool exists = false;
    bool playerLeads = false;
    bool isQueued = false;
    bool isTeammateReady = false;
    InventoryId playersVehicle = 0; ///< while the player is ready
    std::string teammateName;
    std::string teammateVehicle;
    std::vector<std::int64_t> invitesSent;
    std::vector<std::string> calls;
    bool teammateAccepts = true;
    bool teammateFollows;
    std::string playersDescriptor; ///< the bytes of the player's vehicle while he is ready
    std::string invitingTeammate;  ///< whose invitation waits for the player's answer
};
} // namespace DevServer
