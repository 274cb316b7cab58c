#pragma once

#include "DevServer/Base/AccountHandler.h"
#include "Libs/pickle/Val.h"

#include <map>

namespace DevServer
{
class Economy;

/// A player's system messages. They travel as chat actions, and come again at each log-on until they are confirmed.
class Mailbox final : public AccountHandler
{
public:
    enum MessageType
    {
        kBattleResults = 2,
        kAdminText = 6,
        kInvoice = 8,
    };

    Mailbox(AccountEntity& account, Economy& economy)
        : account(account)
        , economy(economy)
    {
    }

    /// With `now` off, it waits for the next log-on. Returns the message's id. Two messages of one type never share a
    /// creation time, which the client takes for the same message.
    std::int64_t Post(int type, OC::Val data, bool now = true);

    void chatCommand(const EntityMailBoxRef& mailbox, const int64_t& requestID, const uint8_t& command,
                     const int32_t& channel, const int64_t& int64Arg, const int16_t& int16Arg,
                     const std::string& strArg1, const std::string& strArg2) override;

private:
    void SendUnconfirmed(std::int64_t requestId);
    void Confirm(std::int64_t highestId);

    AccountEntity& account;
    Economy& economy;
    std::map<int, std::int64_t> lastCreatedAt; ///< by type
};
} // namespace DevServer
