/*
 * Answers three account commands from stored accounts rather than from the state that the session
 * holds. The constructor serves the handlers on the account's Player, whose Decide calls them when
 * their command comes in. Each handler looks its account up anew and returns an Answer; a failed
 * Require leaves it as a refusal, which Player::Run turns into a failed response with that text.
 */
#include "DevServer/Economy/Enquiries.h"

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Economy/BattleResult.h"
#include "DevServer/Server.h"

using namespace AccountCommands;

namespace DevServer
{
namespace
{
AccountRecord Existing(const std::optional<AccountRecord>& found)
{
    Require(found.has_value(), "NO_SUCH_PLAYER");
    return *found;
}
} // namespace

Enquiries::Enquiries(AccountEntity& account, Server& server)
    : account(account)
    , server(server)
{
    // The Player must already be among the account's handlers here, as the result is dereferenced
    // at once.
    Player& player = *account.Find<Player>();
    player.Serve(CMD_REQ_PLAYER_INFO, std::bind_front(&Enquiries::TellPlayerInfo, this));
    player.Serve(CMD_REQ_VEHICLE_DOSSIER, std::bind_front(&Enquiries::TellVehicleRecord, this));
    player.Serve(CMD_REQ_TXA_AUTH_METHODS, std::bind_front(&Enquiries::TellSignInMethods, this));
}

Player::Answer Enquiries::TellPlayerInfo(const Command& command) const
{
    // Only the players of the asker's own region are found.
    const std::optional<AccountRecord> account =
        server.Accounts().FindByNickname(this->account.GetSession().Who().account.realm, command.text);
    // Bots are searched only when no account has the name, so a player's nickname hides a bot with
    // the same one.
    if (const std::optional<std::int64_t> bot = account ? std::nullopt : FindBot(command.text))
    {
        return {.extra = OC::Tab{{"databaseID", *bot}, {"dossier", BotRecord(*bot).EncodeForAccount()}}};
    }
    const AccountRecord player = Existing(account);
    return {.extra = OC::Tab{{"databaseID", player.id},
                             {"dossier", server.GetEconomy().Load(player).record.EncodeForAccount()}}};
}

Player::Answer Enquiries::TellVehicleRecord(const Command& command) const
{
    // The first argument is an account id, looked up without a realm, unlike the nickname above.
    // The second is the vehicle's key among the records. Either one missing or beyond 32 bits is
    // refused as WRONG_ARGS.
    const PlayerState state = server.GetEconomy().Load(Existing(server.Accounts().FindById(command[0])));
    const auto record = state.vehicleRecords.find(command[1]);
    Require(record != state.vehicleRecords.end(), "NO_SUCH_RECORD");
    return {.extra = OC::Tab{{"dossier", record->second.figures.EncodeForVehicle()}}};
}

Player::Answer Enquiries::TellSignInMethods(const Command& /*command*/) const
{
    // Read afresh: a guest may have been given an address since the log-on.
    const AccountRecord own = Existing(server.Accounts().FindById(account.GetSession().Who().account.id));
    const auto [state, externals] = server.GetAuthenticator().MethodsOf(own);
    return {.extra = OC::Tab{{"state", state}, {"externals", OC::Arr::from(externals)}}};
}
} // namespace DevServer
