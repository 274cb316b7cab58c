#pragma once

#include "Classes/Chat/ChatChannels.h"
#include "Classes/Chat/ChatResponseFactory.h"
#include "Classes/Chat/ClientChatCallbacks.h"
#include "Classes/Chat/CooldownChecker.h"
#include "Classes/Chat/SysMessageConfirmator.h"

class ChatCommandSender;
struct StreamResponse;

namespace UserSearchMode
{
enum type : std::int16_t
{
    DEFAULT = 0,
};
} // namespace UserSearchMode

/// The chat that runs over the game's own connection: battle messages and commands, channels, the search for players,
/// and the server's system messages. One lives in each session. Main thread only.
class ClientChat final : public Pelma::BaseObject
{
public:
    enum eBanUserType : std::int16_t
    {
        BAN_FROM_CHAT = 3,
    };

    /// In place of a request id.
    static constexpr std::int16_t IN_COOLDOWN = -1;

    /// The logic of the player's entity, borrowed. While it is null, commands are dropped.
    void SetChatCommandSender(ChatCommandSender* newSender);

    /// Returns the request id. An answer, if there is one, comes later as an action.
    std::int16_t BaseChannelChatCommand(int channel, ChatCommand::type command, std::int64_t int64Arg = 0,
                                        std::int16_t int16Arg = 0, const std::string& strArg1 = {},
                                        const std::string& strArg2 = {});
    /// Too soon after the last, it sends nothing and returns `IN_COOLDOWN`, with the seconds left to wait.
    std::int16_t BaseChatCommandWithCooldownCheck(int channel, ChatCommand::type command, float& cooldownLeft,
                                                  std::int64_t int64Arg = 0, std::int16_t int16Arg = 0,
                                                  const std::string& strArg1 = {}, const std::string& strArg2 = {});
    void Broadcast(int channel, const std::string& text);
    void FindUsers(const std::string& text, UserSearchMode::type mode);
    void RequestLastSysMessages();
    void BanUser(std::int64_t minutes, eBanUserType type, const std::string& nickname, const std::string& reason);

    void OnChatAction(const ChatActionData& action);
    /// A list of batches, each a list of actions.
    void ReceiveStreamedData(const StreamResponse* stream);

    ClientChatCallbacks callbacks;
    ClientChatErrorCallbacks errorCallbacks;
    ChatChannels channels{callbacks};

private:
    /// Null when the action cannot be decoded.
    BaseChatResponse* OnChatActionInternal(const ChatActionData& action);

    ChatCommandSender* sender = nullptr;
    ChatResponseFactory responseFactory;
    CooldownChecker cooldownChecker;
    SysMessageConfirmator sysMessageConfirmator{this};
    std::int16_t requestCounter = 0;
};
