/*
 * Sends chat commands through a borrowed sender and handles the actions that come back, either
 * singly or as a stream of batches. Both ways lead to `OnChatActionInternal`, which has the
 * factory decode the action and delivers the response to the success or the error callbacks.
 * System messages are then confirmed by id, and a stream is acknowledged once all its actions have
 * been handled. All commands, acknowledgements included, go out through `BaseChannelChatCommand`,
 * which numbers them.
 */
#include "Classes/Chat/ClientChat.h"

#include "Classes/Chat/ChatCommandSender.h"
#include "Classes/Chat/ChatResponses.h"
#include "Classes/NQ/Account/Commands/StreamResponse.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/network/BasicTypes.h"
#include "Libs/pickle/PickleWriter.h"

using namespace Pelma;

namespace
{
constexpr int kFirstChatStream = 1;
constexpr int kLastChatStream = 99;
// Ids run from 0 to 32766: after 32766 the counter gives 32767 % 32767 = 0. They are never
// negative, so they cannot be mistaken for `IN_COOLDOWN`.
constexpr int kRequestIdCount = 32767;
constexpr int kNoChannel = 0;
constexpr int kEveryChannel = -1;

/// The value itself stays out of the log: it may hold a channel's secret.
void LogSkipped(const char* what)
{
    Logger::Warning("[ClientChat::ReceiveStreamedData] Skipped a malformed %s", what);
}

/// Throws when it has the wrong shape.
ChatActionData ReadAction(const OC::Val& item)
{
    // The nested data are pickled again because `FillWithData` expects a pickled string. That way
    // streamed and single actions share one decoder.
    return {.requestID = item.at("requestID").as<int64>(),
            .action = item.at("action").as<uint8>(),
            .actionResponse = item.at("actionResponse").as<uint8>(),
            .time = item.at("time").as<double>(),
            .sentTime = item.at("sentTime").as<double>(),
            .channel = item.at("channel").as<int32>(),
            .originator = item.at("originator").as<int64>(),
            .originatorNickName = item.at("originatorNickName").as<std::string>(),
            .group = item.at("group").as<uint8>(),
            .data = OC::Dumps(item.at("data")),
            .flags = item.at("flags").as<uint8>()};
}

// Flattens the batches into one list and keeps their order. Each action is read in its own `try`,
// so a malformed one costs only itself.
std::vector<ChatActionData> ReadActions(const OC::Val& batches)
{
    std::vector<ChatActionData> actions;
    for (const OC::Val& batch : batches.values())
    {
        if (!batch.isContainer())
        {
            LogSkipped("batch");
        }
        // A batch that is no list has been logged above and gives no items here, since `values`
        // takes a scalar for an empty list.
        for (const OC::Val& item : batch.values())
        {
            try
            {
                actions.push_back(ReadAction(item));
            }
            catch (const std::exception&)
            {
                LogSkipped("action");
            }
        }
    }
    return actions;
}

/// Null for anything else, such as an error that came under a system message's action.
const ChatResponse_SysMessage* AsSysMessage(const BaseChatResponse* response)
{
    return dynamic_cast<const ChatResponse_SysMessage*>(response);
}
} // namespace

void ClientChat::SetChatCommandSender(ChatCommandSender* newSender)
{
    // Null only forgets the sender; the subscription below is made for a real one.
    sender = newSender;
    if (sender)
    {
        sender->SubscribeOnChatEvents(kFirstChatStream, kLastChatStream, {this, &ClientChat::ReceiveStreamedData});
    }
}

int16 ClientChat::BaseChannelChatCommand(int channel, ChatCommand::type command, int64 int64Arg, int16 int16Arg,
                                         const std::string& strArg1, const std::string& strArg2)
{
    // The counter advances even without a sender, so a returned id does not prove that anything
    // was sent. The sum is an `int`, so it cannot overflow before the remainder is taken.
    requestCounter = static_cast<int16>((requestCounter + 1) % kRequestIdCount);
    if (sender)
    {
        sender->ChatCommand(EntityMailBoxRef{}, requestCounter, static_cast<uint8>(command), channel, int64Arg,
                            int16Arg, strArg1, strArg2);
    }
    return requestCounter;
}

int16 ClientChat::BaseChatCommandWithCooldownCheck(int channel, ChatCommand::type command, float& cooldownLeft,
                                                   int64 int64Arg, int16 int16Arg, const std::string& strArg1,
                                                   const std::string& strArg2)
{
    // The check also starts the cooldown, so it belongs only where the command is to be sent at
    // once. `cooldownLeft` is written in either case.
    cooldownLeft = cooldownChecker.GetTimeToCooldownFinish(command, /*start*/ true);
    return cooldownLeft > 0 ? IN_COOLDOWN
                            : BaseChannelChatCommand(channel, command, int64Arg, int16Arg, strArg1, strArg2);
}

void ClientChat::Broadcast(int channel, const std::string& text)
{
    BaseChannelChatCommand(channel, ChatCommand::broadcast, 0, 0, text);
}

void ClientChat::FindUsers(const std::string& text, UserSearchMode::type mode)
{
    // The mode travels in the 16-bit argument and the text in the first string.
    BaseChannelChatCommand(kNoChannel, ChatCommand::findUser, 0, mode, text);
}

void ClientChat::RequestLastSysMessages()
{
    BaseChannelChatCommand(kNoChannel, ChatCommand::requestLastSysMessages);
}

void ClientChat::BanUser(int64 minutes, eBanUserType type, const std::string& nickname, const std::string& reason)
{
    // The length of the ban goes in the 64-bit argument and its type in the 16-bit one.
    BaseChannelChatCommand(kEveryChannel, ChatCommand::USERBAN, minutes, type, nickname, reason);
}

void ClientChat::OnChatAction(const ChatActionData& action)
{
    // A callback may release the last outside reference to this chat. The message read below
    // belongs to the chat's factory, so the chat has to live until the end.
    const RefPtr<ClientChat> keepAlive(this);
    const ChatResponse_SysMessage* message = AsSysMessage(OnChatActionInternal(action));
    if (message && action.action == ChatAction::PERSONAL_SYS_MESSAGE)
    {
        // The sign of the id decides which argument carries it: 12 is confirmed as (12, 0) and -3
        // as (0, -3).
        sysMessageConfirmator.ConfirmSysMessageReceipt(std::max<int64>(message->id, 0),
                                                       static_cast<int16>(std::min<int64>(message->id, 0)));
    }
}

void ClientChat::ReceiveStreamedData(const StreamResponse* stream)
{
    const RefPtr<ClientChat> keepAlive(this);
    // Both start at 0, so positive ids move only the highest and negative ones only the lowest.
    // Ids 5, 9, -2 and -7 end in one confirmation of (9, -7).
    int64 highestId = 0;
    int64 lowestId = 0;
    for (const ChatActionData& action : ReadActions(stream->data))
    {
        if (const ChatResponse_SysMessage* message = AsSysMessage(OnChatActionInternal(action)))
        {
            highestId = std::max(highestId, message->id);
            lowestId = std::min(lowestId, message->id);
        }
    }

    // Both are still 0 when the stream had no system message with an id, and then there is nothing
    // to confirm.
    if (highestId != 0 || lowestId != 0)
    {
        sysMessageConfirmator.ConfirmSysMessageReceipt(highestId, static_cast<int16>(lowestId));
    }
    // Sent last, after every action has been delivered, and also when the stream was empty or some
    // of its actions were skipped.
    BaseChannelChatCommand(kNoChannel, ChatCommand::initAck, stream->streamId);
}

BaseChatResponse* ClientChat::OnChatActionInternal(const ChatActionData& action)
{
    BaseChatResponse* response = responseFactory.GetChatResponse(action);
    if (!response)
    {
        Logger::Error("[ClientChat::OnChatActionInternal] Null chatResponse object");
    }
    else if (response->actionResponse != ChatAction::RESULT_SUCCESS)
    {
        Logger::Debug("CallActionErrorCallbacks for %i", response->action);
        errorCallbacks.Deliver(this, response);
    }
    else
    {
        callbacks.Deliver(this, response);
    }
    // Failed responses are returned as well, and null when decoding failed, so callers must check
    // what they got; `AsSysMessage` covers both cases.
    return response;
}
