#include "DevServer/Economy/Economy.h"

#include "DevServer/Economy/EconomyCommands.h"
#include "DevServer/Economy/Enquiries.h"
#include "DevServer/Economy/Mailbox.h"
#include "DevServer/Economy/Player.h"
#include "DevServer/Economy/Rules/Shop.h"
#include "DevServer/Economy/Rules/StartingStates.h"
#include "DevServer/Server.h"

#include <algorithm>

namespace DevServer
{
Economy::Economy(Server& server)
    : server(server)
{
    server.GetDatabase().Run("CREATE TABLE IF NOT EXISTS players (account INTEGER PRIMARY KEY, state BLOB NOT NULL)");
    server.Base().AddAccountHandler(
        [this](AccountEntity& account) { return std::make_unique<Player>(account, *this); });
    server.Base().AddAccountHandler(
        [this](AccountEntity& account) { return std::make_unique<Mailbox>(account, *this); });
    server.Base().AddAccountHandler(
        [&server](AccountEntity& account) { return std::make_unique<Enquiries>(account, server); });
    AddEconomyCommands(server.Commands(), server.Base(), *this);
}

Economy::~Economy() = default;

const Shop& Economy::GetShop()
{
    if (!shop)
    {
        shop = std::make_unique<Shop>();
    }
    return *shop;
}

void Economy::PutShopOnSale(bool onSale)
{
    GetShop();
    shop->PutOnSale(onSale);
}

PlayerState Economy::Load(const AccountRecord& account)
{
    const auto rows = server.GetDatabase().Run("SELECT state FROM players WHERE account = ?", {account.id});
    if (!rows.empty())
    {
        return PlayerState::Decode(rows.front().Text(0));
    }
    const std::vector<SampleAccount>& samples = server.GetSettings().accounts;
    const auto sample = std::ranges::find(samples, account.login, &SampleAccount::login);
    const PlayerState state = StartingState(sample == samples.end() ? "new" : sample->start, GetShop());
    Save(account.id, state);
    return state;
}

void Economy::Save(AccountId account, const PlayerState& state)
{
    server.GetDatabase().Run("REPLACE INTO players VALUES (?, ?)", {account, state.Encode()});
}
} // namespace DevServer
