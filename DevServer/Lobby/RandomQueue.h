#pragma once

#include "DevServer/Economy/Player.h"

namespace DevServer
{
class Matchmaker;

/// One player's place in the queue for a random battle.
class RandomQueue final : public AccountHandler
{
public:
    RandomQueue(AccountEntity& account, Matchmaker& matchmaker);

    void Kick();

    /// The vehicle waiting for a battle; 0 when none is.
    InventoryId WaitingVehicle() const { return waitingVehicle; }
    /// The battle has begun: the vehicle leaves the queue locked for the arena.
    void HandOverToArena();

private:
    Player::Answer Enqueue(const Command& command);
    Player::Answer Dequeue(const Command& command);
    Player::Answer SendQueueInfo(const Command& command) const;
    Player::Answer SendServerStatistics(const Command& command) const;
    void ReleaseVehicle();

    AccountEntity& account;
    Matchmaker& matchmaker;
    Player& player;
    InventoryId waitingVehicle = 0;
};
} // namespace DevServer
