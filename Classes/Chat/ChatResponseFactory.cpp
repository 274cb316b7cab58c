/*
 * Picks the response object that fits a chat action and has it decode the action's data. The
 * constructor fills two tables, one keyed by action for successes and one keyed by result code for
 * failures; a lookup that finds nothing falls back on a plain response. The objects stay owned
 * here, so callers get a borrowed pointer.
 */
#include "Classes/Chat/ChatResponseFactory.h"

#include "Classes/Chat/ChatResponses.h"
#include "Engine/Core/Base/Logger.h"

using namespace ChatAction;

ChatResponseFactory::ChatResponseFactory()
    : plain(std::make_unique<BaseChatResponse>())
{
    byAction[ENTER_CHANNEL] = std::make_unique<ChatResponse_EnterChannel>();
    byAction[BROADCAST] = std::make_unique<ChatResponse_Broadcast>();
    byAction[LEAVE_CHANNEL] = std::make_unique<ChatResponse_LeaveChannel>();
    byAction[REQUEST_CHAT_MEMBERS] = std::make_unique<ChatResponse_RequestChatMembers>();
    byAction[CHANNEL_DESTROYED] = std::make_unique<ChatResponse_ChannelDestroyed>();
    byAction[REQUEST_CHANNELS] = std::make_unique<ChatResponse_RequestChannels>();
    byAction[SELF_ENTER] = std::make_unique<ChatResponse_SelfEnter>();
    byAction[SELF_LEAVE] = std::make_unique<ChatResponse_SelfLeave>();
    byAction[CHANNEL_INFO_UPDATED] = std::make_unique<ChatResponse_ChannelInfoUpdated>();
    byAction[FIND_USERS] = std::make_unique<ChatResponse_FindUsers>();
    byAction[USER_CHAT_COMMAND] = std::make_unique<ChatResponse_UserChatCommand>();
    byAction[SYS_MESSAGE] = std::make_unique<ChatResponse_SysMessage>();
    // A separate object from the one above, so a personal message does not overwrite the last
    // ordinary one.
    byAction[PERSONAL_SYS_MESSAGE] = std::make_unique<ChatResponse_SysMessage>();

    byError[RESULT_COMMAND_IN_COOLDOWN] = std::make_unique<ChatResponse_CommandInCooldown>();
    byError[RESULT_CHAT_BANNED] = std::make_unique<ChatResponse_ChatBanned>();
}

// Defined here because the header only declares `BaseChatResponse`, and `unique_ptr` needs the
// complete type to delete it.
ChatResponseFactory::~ChatResponseFactory() = default;

BaseChatResponse* ChatResponseFactory::GetChatResponse(const ChatActionData& action)
{
    const bool succeeded = action.actionResponse == RESULT_SUCCESS;
    const Responses& responses = succeeded ? byAction : byError;
    // A broadcast refused with `RESULT_CHAT_BANNED` is looked up by that result, so it gets the
    // ban response and not the broadcast one.
    const auto found = responses.find(succeeded ? action.action : action.actionResponse);
    BaseChatResponse* response = found != responses.end() ? found->second.get() : plain.get();

    if (!response->FillWithData(action))
    {
        Pelma::Logger::Error("[ChatResponseFactory::GetChatResponse] FillWithData failed");
        return nullptr;
    }
    return response;
}
