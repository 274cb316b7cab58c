#pragma once

#include "Classes/NQ/GeneratedSource/Entities/LoginExtension.h"

/// The logic of the player's entity before the account: it waits in the login queue, is sent on to another periphery,
/// or brings a guest the outcome of the tutorial battle.
class LoginGameLogic final : public LoginExtension
{
public:
    using LoginExtension::LoginExtension;

    /// Gives up waiting, and ends the connection.
    void DequeueFromLogin();

    void receiveLoginQueueNumber(const uint64_t& position, const int32_t& waitMilliseconds) override;
    void onKickedFromServer(const int32_t& peripheryID) override;
    void receiveBattleResults(const uint8_t& flag, const uint64_t& arenaUniqueID) override;

private:
    void onBecomePlayer() override;
    void onBecomeNonPlayer() override;
    void DropOutOfQueue();

    bool inQueue = false;
    bool hasLeft = false; ///< reports that were already on their way are then ignored
};
