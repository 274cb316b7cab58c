/*
 * Holds one account's state during a session, decides its commands and mirrors the state to the
 * client. The doCmd calls end in Run, where Decide picks a scripted refusal, a served handler or
 * the general rules; Run then responds and sends a stream if the answer has one. Commands that
 * alter the state go through Change, which publishes the difference and saves. Differences are
 * measured against clientsData, first filled by SyncData, so that copy must match what the client
 * was given.
 */
#include "DevServer/Economy/Player.h"

#include "Classes/Common/AccountProtocol/AccountDataChecksum.h"
#include "Classes/Common/AccountProtocol/LockReason.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/AccountData.h"
#include "DevServer/Economy/ClientOptionSections.h"
#include "DevServer/Economy/Economy.h"
#include "DevServer/Economy/Rules/PurchaseCommands.h"
#include "DevServer/Economy/Rules/Shop.h"
#include "Libs/pickle/PickleWriter.h"

#include <ctime>

using namespace AccountCommands;
using namespace AccountResults;

namespace DevServer
{
namespace
{
/// The journal keeps the latest, in case nobody ever takes it.
constexpr std::size_t kMaxJournal = 1000;
constexpr int kRecordsRevision = 1;
} // namespace

Player::Player(AccountEntity& account, Economy& economy)
    : account(account)
    , economy(economy)
    , state(economy.Load(account.GetSession().Who().account))
{
    // Queues and squads end with the session.
    for (auto& [id, vehicle] : state.vehicles)
    {
        // Only an ON_ARENA lock is carried over. With any other left in place,
        // Garage::FindUnlocked would go on refusing the vehicle after the next log-on.
        vehicle.lock = vehicle.lock == LOCK_REASON::ON_ARENA ? vehicle.lock : LOCK_REASON::NONE;
    }
    Serve(CMD_SYNC_DATA, std::bind_front(&Player::SyncData, this));
    Serve(CMD_SYNC_SHOP, std::bind_front(&Player::SyncShop, this));
    Serve(CMD_SYNC_DOSSIERS, std::bind_front(&Player::SyncRecords, this));
    Serve(CMD_REQ_BATTLE_RESULTS, std::bind_front(&Player::FetchBattleResult, this));
}

const Shop& Player::GetShop() const
{
    return economy.GetShop();
}

void Player::Change(const std::function<void(PlayerState&)>& change)
{
    // The work is done on a copy, so a refusal thrown halfway drops the copy and leaves the state
    // as it was. Rules may therefore sell and pay before their last check.
    PlayerState changed = state;
    change(changed);
    state = std::move(changed);
    // Publishing comes before saving because it may raise the revision, and the saved state should
    // hold the number that the client was sent.
    Publish();
    economy.Save(account.GetSession().Who().account.id, state);
}

void Player::Notify(const std::string& type, const std::string& data)
{
    // The switches lie outside the state, which stays unaltered here. Going through Change makes
    // Publish rebuild the client's data, and the switch goes out as a difference.
    Change([&](PlayerState&) { notifications[type] = data; });
}

void Player::SetPrebattleInvite(std::uint32_t prebattleId, std::int32_t peripheryId, OC::Tab invite)
{
    OC::Tup key;
    key.append(prebattleId);
    key.append(peripheryId);
    invites[key] = std::move(invite);
    Change([](PlayerState&) {});
}

void Player::Tick()
{
    const std::int64_t now = std::time(nullptr);
    // The second test catches premium time that runs out in the middle of a day. isPremium tells
    // what the client was last given; Publish works it out again, so one expiry does not set this
    // off at every tick.
    if (state.day != PlayerState::DayAt(now) || (isPremium && state.premiumUntil <= now))
    {
        Change([now](PlayerState& changed) { changed.TurnDay(now); });
    }
}

void Player::Publish()
{
    // Before the first synchronisation there is nothing to compare with. The change is in the
    // state already and reaches the client with the whole data.
    if (!clientsData)
    {
        return;
    }
    isPremium = state.premiumUntil > std::time(nullptr);
    OC::Tab data = AccountData::Build(state, GetShop(), notifications, &invites);
    OC::Tab difference = AccountData::Difference(*clientsData, data);
    clientsData = std::move(data);
    if (difference.entries() > 0)
    {
        // The two numbers chain the updates together: at revision 7 the client gets prevRev 7 and
        // rev 8, and the state stays at 8. An empty difference uses up no number.
        difference["prevRev"] = state.revision;
        difference["rev"] = ++state.revision;
        account.Client().update(OC::Dumps(difference));
    }
}

void Player::Run(std::int16_t requestId, std::int16_t commandId, std::vector<std::int64_t> arguments, std::string text)
{
    const Command command{requestId, static_cast<AccountCommands::Enum>(commandId), std::move(arguments),
                          std::move(text)};
    Answer answer;
    std::string error;
    try
    {
        // Updates caused by the command go out from within this call, through Change, and so
        // before the response.
        answer = Decide(command);
    }
    catch (const Refusal& refusal)
    {
        // Nothing was assigned to the answer when the handler threw, so it has no extra and takes
        // the short form of response below. Exceptions other than Refusal pass through.
        answer.result = RES_FAILURE;
        error = refusal.what();
    }

    const auto result = static_cast<std::int16_t>(answer.result);
    if (answer.extra.isNone())
    {
        account.Client().onCmdResponse(requestId, result, error);
    }
    else
    {
        account.Client().onCmdResponseExt(requestId, result, error, OC::Dumps(answer.extra));
    }
    if (answer.result == RES_STREAM)
    {
        // A script can have the next streams of a command go out empty. A count of 2 empties two
        // of them, going to 1 and then 0, and the third carries its data again.
        int& emptyStreams = economy.script.emptyStreams[commandId];
        account.GetSession().SendStream(requestId, "", emptyStreams > 0 ? "" : answer.stream);
        emptyStreams = std::max(emptyStreams - 1, 0);
    }

    auto& journal = economy.script.commands;
    journal.push_back({command, result});
    if (journal.size() > kMaxJournal)
    {
        journal.erase(journal.begin());
    }
}

Player::Answer Player::Decide(const Command& command)
{
    // Scripted results are used up from the back, one for each command: 5 and then 7 in the list
    // gives 7 first. The command is not carried out, and the response has no error text.
    if (std::vector<int>& refusals = economy.script.refusals[command.id]; !refusals.empty())
    {
        const auto result = static_cast<AccountResults::Enum>(refusals.back());
        refusals.pop_back();
        return {result};
    }
    if (const auto handler = handlers.find(command.id); handler != handlers.end())
    {
        return handler->second(command);
    }
    // Commands without a handler are left to the rules, which work on the copy that Change makes.
    Change([&](PlayerState& changed) { ApplyCommand(command, changed, GetShop()); });
    return {};
}

Player::Answer Player::SyncData(const Command& command)
{
    // Every change goes out unasked, so a client that has had the whole lacks nothing by the time it reads this.
    if (clientsData && command[0] != 0)
    {
        // Both numbers are equal, with nothing beside them: an empty difference.
        return {RES_SUCCESS, OC::Tab{{"prevRev", state.revision}, {"rev", state.revision}}};
    }

    state.revision = std::max(state.revision, 1); // 0 asks for everything
    isPremium = state.premiumUntil > std::time(nullptr);
    clientsData = AccountData::Build(state, GetShop(), notifications, &invites);
    // The checksum covers the complete data. If the client's matches, the parts that it has cached
    // are left out of the stream, but clientsData keeps them, or the next difference would send
    // them as new.
    const bool isCached = command[1] == ComputeAccountDataChecksum(*clientsData);
    OC::Tab data = isCached ? AccountData::WithoutCachedParts(*clientsData) : *clientsData;
    data["rev"] = state.revision;
    return {.result = RES_STREAM, .stream = OC::Dumps(data)};
}

Player::Answer Player::SyncShop(const Command& command) const
{
    if (GetShop().IsCachedAs(command[1], command[2]))
    {
        return {RES_CACHE};
    }
    return {.result = RES_STREAM, .stream = GetShop().Pickle()};
}

Player::Answer Player::SyncRecords(const Command& /*command*/) const
{
    // All of them, whatever the client holds: that also mends a cache file which has lost some.
    OC::Arr records;
    // The list is flat, with four entries in a row for each vehicle, so two vehicles give eight
    // entries.
    for (const auto& [vehicle, record] : state.vehicleRecords)
    {
        for (OC::Val field :
             {OC::Val(0), OC::Val(vehicle), OC::Val(record.changedAt), OC::Val(record.figures.EncodeForVehicle())})
        {
            records.append(std::move(field));
        }
    }
    return {.result = RES_STREAM, .stream = OC::Dumps(OC::Tup{kRecordsRevision, records})};
}

Player::Answer Player::FetchBattleResult(const Command& command) const
{
    // The argument is read directly, not through Command's operator, which would refuse an id
    // beyond 32 bits. A command without arguments gets the same refusal as an unknown id.
    const auto found =
        command.arguments.empty() ? state.battleResults.end() : state.battleResults.find(command.arguments[0]);
    Require(found != state.battleResults.end(), "NO_SUCH_RESULT");
    return {.result = RES_STREAM, .stream = found->second};
}

void Player::doCmd(const int16_t& requestID, const int16_t& commandID)
{
    Run(requestID, commandID, {});
}

void Player::doCmdStr(const int16_t& requestID, const int16_t& commandID, const std::string& text)
{
    Run(requestID, commandID, {}, text);
}

void Player::doCmdInt2Str(const int16_t& requestID, const int16_t& commandID, const int64_t& arg1, const int32_t& arg2,
                          const std::string& text)
{
    Run(requestID, commandID, {arg1, arg2}, text);
}

void Player::doCmdInt3(const int16_t& requestID, const int16_t& commandID, const int64_t& arg1, const int32_t& arg2,
                       const int32_t& arg3)
{
    Run(requestID, commandID, {arg1, arg2, arg3});
}

void Player::doCmdInt4(const int16_t& requestID, const int16_t& commandID, const int64_t& arg1, const int32_t& arg2,
                       const int32_t& arg3, const int32_t& arg4)
{
    Run(requestID, commandID, {arg1, arg2, arg3, arg4});
}

void Player::doCmdIntArr(const int16_t& requestID, const int16_t& commandID, const std::vector<int32_t>& values)
{
    // The braces pick the vector's range constructor, as iterators are no numbers, and each value
    // is widened to 64 bits.
    Run(requestID, commandID, {values.begin(), values.end()});
}

void Player::loadClientOptions()
{
    account.Client().onClientOptionsLoad(RES_SUCCESS, "", ClientOptionSections::Pickle(state));
}

void Player::saveClientOptions(const std::vector<std::string>& names, const std::vector<std::string>& values)
{
    // The sections get Change as their means of altering the state, so what they alter that way is
    // published and saved too.
    const auto answer =
        ClientOptionSections::Save(economy.script, [this](const auto& change) { Change(change); }, names, values);
    account.Client().onClientOptionsSave(answer.result, answer.text);
}
} // namespace DevServer
