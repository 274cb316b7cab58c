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

    explicit Squad(AccountEntity& account);

    void Form(const std::string& teammateName, bool playerLeads);
    /// `vehicle` is the bytes of a `VehicleCompactDescr`.
    void SetTeammateState(MemberState state, const std::string& vehicle);
    /// Joining takes two members who are ready.
    void SetQueued(bool queued);
    void RemoveTeammate();
    void Disband();

private:
    Player::Answer SetPlayerReady(InventoryId vehicle);
    void Send(int kind, const OC::Val& payload) const;
    void RequireSquad() const { Require(exists, "NO_PREBATTLE"); }

    AccountEntity& account;
    Player& player;
    bool exists = false;
    bool playerLeads = false;
    bool isQueued = false;
    bool isTeammateReady = false;
    InventoryId playersVehicle = 0; ///< while the player is ready
};
} // namespace DevServer
