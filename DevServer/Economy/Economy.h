#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Economy/Rules/Command.h"
#include "DevServer/Economy/Rules/PlayerState.h"

#include <memory>

namespace DevServer
{
class Server;
class Shop;

/// Keeps every player's state, and gives each Account entity a `Player` that serves it to the client.
class Economy
{
public:
    explicit Economy(Server& server);
    ~Economy();

    /// Made on the first request, so that a server that nobody logs on to reads no definitions.
    const Shop& GetShop();
    /// See `Shop::PutOnSale`. Clients learn of it when they next fetch the shop.
    void PutShopOnSale(bool onSale);

    PlayerState Load(const AccountRecord& account);
    void Save(AccountId account, const PlayerState& state);

    /// On the game thread: takes that much gold, from the live player when it is logged on, whose client then hears
    /// of it. False, and nothing taken, when there is not enough.
    bool TakeGold(AccountId account, std::int32_t gold);

    struct ReceivedCommand
    {
        Command command;
        int result;
    };

    /// For tests: what has come from all clients since it was last taken, and what shall go wrong next.
    struct Script
    {
        std::vector<ReceivedCommand> commands;
        std::vector<std::int64_t> confirmedMessages;
        std::map<int, std::vector<int>> refusals; ///< the next results, by command id
        std::map<int, int> emptyStreams;          ///< how many, by command id
        std::vector<int> optionsRefusals;         ///< the results of the next saved sections
    } script;

private:
    Server& server;
    std::unique_ptr<Shop> shop;
};
} // namespace DevServer
