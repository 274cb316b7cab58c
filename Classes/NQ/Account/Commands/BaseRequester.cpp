/*
 * Passes account commands on to the account's logic, with an overload for each argument layout:
 * three integers, four, or an array. Every overload asks `CanSend` first. A refusal has already
 * answered the callback by then, so the overloads need no other branch.
 */
#include "Classes/NQ/Account/Commands/BaseRequester.h"

#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"

void BaseRequester::SendCommand(AccountCommands::Enum command, std::int64_t a, std::int32_t b, std::int32_t c,
                                const CommandCallback& callback)
{
    if (CanSend(callback))
    {
        accountLogic->SendCmdInt3(command, a, b, c, callback);
    }
}

void BaseRequester::SendCommand(AccountCommands::Enum command, std::int64_t a, std::int32_t b, std::int32_t c,
                                std::int32_t d, const CommandCallback& callback)
{
    if (CanSend(callback))
    {
        accountLogic->SendCmdInt4(command, a, b, c, d, callback);
    }
}

void BaseRequester::SendCommand(AccountCommands::Enum command, const std::vector<std::int32_t>& values,
                                const CommandCallback& callback)
{
    if (CanSend(callback))
    {
        accountLogic->SendCmdIntArr(command, values, callback);
    }
}

bool BaseRequester::CanSend(const CommandCallback& callback) const
{
    if (isPlayer && accountLogic)
    {
        return true;
    }
    // Nothing was sent, so there is no request to name and the id is 0. The response is a local,
    // gone once this method returns.
    const CommandResponse noAccount(0, AccountResults::RES_NON_PLAYER);
    callback(&noAccount);
    return false;
}
