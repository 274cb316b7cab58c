#pragma once

#include "DevServer/Economy/Player.h"

namespace DevServer
{
class Server;

/// Answers what a client asks about any player's record, and about the ways into its own account.
class Enquiries final : public AccountHandler
{
public:
    Enquiries(AccountEntity& account, Server& server);

private:
    Player::Answer TellPlayerInfo(const Command& command) const;
    Player::Answer TellVehicleRecord(const Command& command) const;
    Player::Answer TellSignInMethods(const Command& command) const;

    AccountEntity& account;
    Server& server;
};
} // namespace DevServer
