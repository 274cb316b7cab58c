/*
 * Turns the hangar's wishes into calls on the server part of the account entity. Commands that
 * want an answer pass through `Expect`, which files the callback under a fresh request id;
 * `onCmdResponseExt` later finds it by that id. Others are sent without a callback, and their
 * effects show up through separate server calls that change the queue and prebattle state. Many
 * requests first check that no arena is in progress, whereas the `SendCmd` methods do not check it
 * themselves.
 */
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"

#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Base/Logger.h"

using namespace AccountCommands;
using namespace Pelma;

namespace
{
// Rests on one shared flag: `onArenaCreated` sets it, while `showGUI`, `onArenaJoinFailure` and
// `onKickedFromArena` clear it.
bool IsInHangar()
{
    return !AccountSingleton::Instance()->arenaInProgress;
}
} // namespace

AccountGameLogic::AccountGameLogic(const Account& entity)
    : AccountExtension(entity)
{
}

AccountGameLogic::~AccountGameLogic()
{
    Logger::Debug("%s", "~AccountGameLogic");
}

// The lambda holds its own copy of `message`, so the caller's may go before the answer comes. The
// cast only satisfies the message's signature: receivers should treat the response as read-only,
// and must not keep the pointer, since `onCmdResponseExt` has the response on its stack.
CommandCallback AccountGameLogic::AsCallback(const Message& message)
{
    return [message](const CommandResponse* response) { message(nullptr, const_cast<CommandResponse*>(response)); };
}

std::int16_t AccountGameLogic::Expect(const CommandCallback& callback)
{
    // The limit is tested before adding, so the id never passes `REQUEST_ID_LAST`: after that one
    // comes `REQUEST_ID_FIRST` again. As the counter starts at the first id, a new object hands
    // out `REQUEST_ID_FIRST + 1` first.
    lastRequestId = lastRequestId >= REQUEST_ID_LAST ? REQUEST_ID_FIRST : lastRequestId + 1;
    callbacks.emplace(lastRequestId, callback);
    return lastRequestId;
}

void AccountGameLogic::SendCmdStr(Enum command, const std::string& text, const CommandCallback& callback)
{
    // `Expect` runs while the arguments are being evaluated, so the callback is filed before the
    // command leaves. The other senders rely on the same order.
    Server().doCmdStr(Expect(callback), command, text);
}

void AccountGameLogic::SendCmdInt2Str(Enum command, int64 a, int32 b, const std::string& text,
                                      const CommandCallback& callback)
{
    Server().doCmdInt2Str(Expect(callback), command, a, b, text);
}

void AccountGameLogic::SendCmdInt3(Enum command, int64 a, int32 b, int32 c, const CommandCallback& callback)
{
    Server().doCmdInt3(Expect(callback), command, a, b, c);
}

void AccountGameLogic::SendCmdInt4(Enum command, int64 a, int32 b, int32 c, int32 d, const CommandCallback& callback)
{
    Server().doCmdInt4(Expect(callback), command, a, b, c, d);
}

void AccountGameLogic::SendCmdIntArr(Enum command, const std::vector<int32>& values, const CommandCallback& callback)
{
    Server().doCmdIntArr(Expect(callback), command, values);
}

// Files nothing in `callbacks`, so the caller learns of the outcome only if the server makes some
// other call.
void AccountGameLogic::SendWithoutResponse(Enum command, int64 a, int32 b, int32 c)
{
    Server().doCmdInt3(REQUEST_ID_NO_RESPONSE, command, a, b, c);
}

void AccountGameLogic::SendFromHangar(Enum command, int64 a, int32 b, int32 c)
{
    if (IsInHangar())
    {
        SendWithoutResponse(command, a, b, c);
    }
}

// The check comes before `Expect`, so a dropped request uses no id and leaves no callback waiting.
// Callers must not depend on `message` to finish their own work.
void AccountGameLogic::AskFromHangar(Enum command, int64 a, int32 b, const Message& message)
{
    if (IsInHangar())
    {
        SendCmdInt3(command, a, b, 0, AsCallback(message));
    }
}

void AccountGameLogic::CompleteTutorial(int32 tutorialId, int32 result, bool flag, const Message& message)
{
    // `flag` travels as a number, 1 for true and 0 for false. This request is also sent while an
    // arena is in progress.
    SendCmdInt3(CMD_COMPLETE_TUTORIAL, tutorialId, result, flag, AsCallback(message));
}

void AccountGameLogic::CancelTutorial(const Message& message)
{
    SendCmdInt3(CMD_CANCEL_TUTORIAL, 0, 0, 0, AsCallback(message));
}

void AccountGameLogic::PushSubscribe(int32 mask, int32 timeOffset, const Message& message)
{
    Logger::Debug("AccountGameLogic::PushSubscribe mask: %i, timeOffset: %i", mask, timeOffset);
    SendCmdInt2Str(CMD_PUSH_SUBSCRIBE, mask, timeOffset, "", AsCallback(message));
}

void AccountGameLogic::RequestBattleResults(uint64 arenaUniqueId, const CommandCallback& callback)
{
    // The command has only signed numbers, so the id is cast; its 64 bits stay the same even where
    // the value would turn negative. `BattleResultsReceived` casts in the same way, so both name
    // the same arena to the server.
    SendCmdInt3(CMD_REQ_BATTLE_RESULTS, static_cast<int64>(arenaUniqueId), 0, 0, callback);
    Logger::Debug("AccountGameLogic::RequestBattleResults %d done", arenaUniqueId);
}

void AccountGameLogic::BattleResultsReceived(uint64 arenaUniqueId)
{
    SendWithoutResponse(CMD_BATTLE_RESULTS_RECEIVED, static_cast<int64>(arenaUniqueId));
}

void AccountGameLogic::RequestTxaAuthMethods(const Message& message)
{
    Logger::Debug("AccountGameLogic::RequestTxaAuthMethods");
    // This command has no arguments, but it takes its id from `Expect` like the rest, so its
    // answer is matched in the same way.
    Server().doCmd(Expect(AsCallback(message)), CMD_REQ_TXA_AUTH_METHODS);
}

void AccountGameLogic::ConfirmSpecialOffer(int32 offerId)
{
    SendWithoutResponse(CMD_CONFIRM_SPECIAL_OFFER, offerId);
}

void AccountGameLogic::LogDeviceInfo(const std::string& platform, const std::string& version,
                                     const std::string& manufacturer, const std::string& model,
                                     const std::string& region, const std::string& shopName)
{
    // All six values are strings, so the compiler would not notice two of them swapped. Keep the
    // order in step with the structure being filled.
    Server().logDeviceInfo({platform, version, manufacturer, model, region, shopName});
}

// Sending does not set `inRandomQueue`; that waits for `onEnqueuedRandom` or for the context of
// `showGUI`.
void AccountGameLogic::EnqueueInRandom(int32 inventoryId, int32 gameplayMask, int32 mapId)
{
    SendFromHangar(CMD_ENQUEUE_RANDOM, inventoryId, gameplayMask, mapId);
}

// `inRandomQueue` stays set until the server confirms, so the player still counts as queued in
// between.
void AccountGameLogic::DequeueFromRandom()
{
    SendFromHangar(CMD_DEQUEUE_RANDOM);
}

void AccountGameLogic::EnqueueInTutorial(Nations::eNationId nation)
{
    SendFromHangar(CMD_ENQUEUE_TUTORIAL, nation);
}

void AccountGameLogic::DequeueFromTutorial()
{
    SendFromHangar(CMD_DEQUEUE_TUTORIAL);
}

void AccountGameLogic::CreateArenaFromQueue()
{
    SendFromHangar(CMD_DEV_CREATE_ARENA);
}

void AccountGameLogic::RequestQueueInfo(uint8 queueType)
{
    SendFromHangar(CMD_REQ_QUEUE_INFO, queueType);
}

void AccountGameLogic::RequestServerStats()
{
    SendFromHangar(CMD_REQ_SERVER_STATS);
}

void AccountGameLogic::RequestPlayerInfo(const std::string& name, const Message& message)
{
    if (IsInHangar())
    {
        // Has its own hangar check because `AskFromHangar` carries only numbers, and this request
        // carries a name.
        SendCmdStr(CMD_REQ_PLAYER_INFO, name, AsCallback(message));
    }
}

void AccountGameLogic::RequestVehicleDossier(int64 accountId, int32 vehicleType, const Message& message)
{
    AskFromHangar(CMD_REQ_VEHICLE_DOSSIER, accountId, vehicleType, message);
}

void AccountGameLogic::PrebattleCreateSquad()
{
    if (IsInHangar())
    {
        // A server method of its own rather than a numbered command, so there is no request id and
        // no callback.
        Server().createSquad();
    }
}

void AccountGameLogic::PrebattleSendInvites(const std::vector<int64>& accountIds, const std::string& comment)
{
    if (IsInHangar())
    {
        Server().sendPrebattleInvites(accountIds, comment);
    }
}

void AccountGameLogic::PrebattleAcceptInvite(uint32 invitingPrebattleId, int32 peripheryId)
{
    // Widening the unsigned id to 64 bits keeps its value: 4000000000 stays positive.
    SendFromHangar(CMD_PRB_ACCEPT_INVITE, invitingPrebattleId, peripheryId);
}

void AccountGameLogic::PrebattleDeclineInvite(uint32 invitingPrebattleId, int32 peripheryId)
{
    SendFromHangar(CMD_PRB_DECLINE_INVITE, invitingPrebattleId, peripheryId);
}

void AccountGameLogic::PrebattleLeave(const Message& message)
{
    // The answer reaches `message`, but `prebattle` and `prebattleId` are cleared only by
    // `onPrebattleLeft`.
    AskFromHangar(CMD_PRB_LEAVE, 0, 0, message);
}

void AccountGameLogic::PrebattleReady(int32 inventoryId, const Message& message)
{
    AskFromHangar(CMD_PRB_READY, inventoryId, 0, message);
}

void AccountGameLogic::PrebattleNotReady(int32 inventoryId, const Message& message)
{
    AskFromHangar(CMD_PRB_NOT_READY, inventoryId, 0, message);
}

void AccountGameLogic::PrebattleTeamReady(int32 team, bool force, const Message& message)
{
    // `force` goes in the second number as 1 or 0.
    AskFromHangar(CMD_PRB_TEAM_READY, team, force, message);
}

void AccountGameLogic::PrebattleTeamNotReady(int32 team)
{
    SendFromHangar(CMD_PRB_TEAM_NOT_READY, team);
}

void AccountGameLogic::LoadClientOptions()
{
    // The result comes through `onClientOptionsLoad`, not through `callbacks`.
    Server().loadClientOptions();
}

void AccountGameLogic::SaveClientOptions(const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    Server().saveClientOptions(keys, values);
}

// False for the guest account, true for any other name.
bool AccountGameLogic::SynchronizeAvalable() const
{
    return entity()->name() != GUEST_ACCOUNT_NAME;
}

void AccountGameLogic::RequestTXAAuthToken(uint16 requestId, KV_TOKEN_TYPE::Enum type)
{
    // The id is the caller's own and does not come from `Expect`. The token returns through
    // `onTokenReceived`, which passes the id on for matching.
    Server().requestToken(requestId, static_cast<uint8>(type));
}

void AccountGameLogic::ChatCommand(const EntityMailBoxRef& mailbox, int64 requestId, uint8 command, int32 channel,
                                   int64 int64Arg, int16 int16Arg, const std::string& strArg1,
                                   const std::string& strArg2) const
{
    // Chat calls carry the sender's own 64-bit request id and are not held back while an arena is
    // in progress.
    Server().chatCommand(mailbox, requestId, command, channel, int64Arg, int16Arg, strArg1, strArg2);
}

void AccountGameLogic::InviteCommand(int64 requestId, uint8 command, int8 inviteType, const std::string& receiver,
                                     int64 int64Arg, int16 int16Arg, const std::string& strArg1,
                                     const std::string& strArg2) const
{
    Server().inviteCommand(requestId, command, inviteType, receiver, int64Arg, int16Arg, strArg1, strArg2);
}

void AccountGameLogic::AckCommand(int64 requestId, uint8 command, double time, int64 arg1, int64 arg2) const
{
    Server().ackCommand(requestId, command, time, arg1, arg2);
}

void AccountGameLogic::SubscribeOnChatEvents(int firstStreamId, int lastStreamId, const StreamCallback& callback)
{
    // Subscribers registered here are served when `OnStreamComplete` hands a finished stream to
    // the same publisher.
    streams.AddStreamsRangeSubscriber(firstStreamId, lastStreamId, callback);
}
