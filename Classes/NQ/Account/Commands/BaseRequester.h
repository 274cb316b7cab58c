#pragma once

#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"

class AccountGameLogic;

/// The base of whatever sends account commands for the screens. While no account is the player, nothing is sent and
/// the callback, which may be empty, gets RES_NON_PLAYER at once.
class BaseRequester : public Pelma::BaseObject
{
public:
    virtual void OnAccountBecomePlayer() { isPlayer = true; }
    virtual void OnAccountBecomeNonPlayer() { isPlayer = false; }
    void SetAccountGameLogic(AccountGameLogic* logic) { accountLogic = logic; }

    void SendCommand(AccountCommands::Enum command, std::int64_t a, std::int32_t b, std::int32_t c,
                     const CommandCallback& callback);
    void SendCommand(AccountCommands::Enum command, std::int64_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                     const CommandCallback& callback);
    void SendCommand(AccountCommands::Enum command, const std::vector<std::int32_t>& values,
                     const CommandCallback& callback);

private:
    /// False after it has answered the callback itself.
    bool CanSend(const CommandCallback& callback) const;

    AccountGameLogic* accountLogic = nullptr;
    bool isPlayer = false;
};
