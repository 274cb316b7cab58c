/*
 * Keeps each player's state as one encoded row by account id, and builds the objects that serve
 * it. The constructor makes the table first, then registers a factory for each part of an Account
 * entity and the economy's commands. Load gives an account its starting state on first use and
 * stores it at once. TakeGold goes through the live player if there is one, and otherwise edits
 * the stored row.
 */
#include "DevServer/Economy/Economy.h"

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"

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
// The factories and commands hold references to this object, so it must outlive them and must not
// move.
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

// Defined here because the header only declares Shop, and a unique_ptr needs the full type to
// delete it.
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
    // Makes sure that `shop` exists; its const result cannot be changed, hence the call through
    // the member.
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
    const Settings& settings = server.GetSettings();
    const auto sample = std::ranges::find(settings.accounts, account.login, &SampleAccount::login);
    const bool isSample = sample != settings.accounts.end();
    // A stranger owns nothing until the training is over: then the vehicle of the nation chosen for it is his.
    const bool isStranger = !isSample && settings.newAccountsInTutorial;
    // A sample account uses its configured start, a stranger "empty", and anyone else "new".
    PlayerState state = StartingState(isSample ? sample->start : isStranger ? "empty" : "new", GetShop());
    if (isSample)
    {
        // A sample account has its own login from the start, so it has nothing to complete.
        state.tutorial.Complete(GarageTutorial::kAccountCompleted);
    }
    else if (isStranger)
    {
        state.tutorial = GarageTutorial::NotBegun();
    }
    Save(account.id, state);
    return state;
}

bool Economy::TakeGold(AccountId account, std::int32_t gold)
{
    for (Session* session : server.Base().Sessions())
    {
        // Null for a session with no player or with another kind of entity, which is then passed
        // over.
        auto* entity = dynamic_cast<AccountEntity*>(session->Player());
        Player* player = entity && session->Who().account.id == account ? entity->Find<Player>() : nullptr;
        if (player)
        {
            // An exact balance is enough: 100 taken from 100 leaves 0.
            if (player->State().gold < gold)
            {
                return false;
            }
            player->Change([gold](PlayerState& state) { state.gold -= gold; });
            return true;
        }
    }
    const std::optional<AccountRecord> record = server.Accounts().FindById(account);
    if (!record)
    {
        return false;
    }
    // Load may itself create and store the starting state, so an account that never logged on can
    // pay too.
    PlayerState state = Load(*record);
    if (state.gold < gold)
    {
        return false;
    }
    state.gold -= gold;
    Save(account, state);
    return true;
}

void Economy::Save(AccountId account, const PlayerState& state)
{
    server.GetDatabase().Run("REPLACE INTO players VALUES (?, ?)", {account, state.Encode()});
}
} // namespace DevServer
