#pragma once

namespace ChatAction
{
/// What the server's chat reports. Beside each stands the class of its response; see ChatResponses.h.
enum type : int
{
    ENTER_CHANNEL = 0,         ///< `ChatResponse_EnterChannel`
    BROADCAST = 1,             ///< `ChatResponse_Broadcast`
    LEAVE_CHANNEL = 2,         ///< `ChatResponse_LeaveChannel`
    REQUEST_CHAT_MEMBERS = 3,  ///< `ChatResponse_RequestChatMembers`
    CHANNEL_DESTROYED = 4,     ///< `ChatResponse_ChannelDestroyed`
    REQUEST_CHANNELS = 6,      ///< `ChatResponse_RequestChannels`
    SELF_ENTER = 7,            ///< `ChatResponse_SelfEnter`
    SELF_LEAVE = 8,            ///< `ChatResponse_SelfLeave`
    CHANNEL_INFO_UPDATED = 10, ///< `ChatResponse_ChannelInfoUpdated`
    FIND_USERS = 12,           ///< `ChatResponse_FindUsers`
    USER_CHAT_COMMAND = 20,    ///< `ChatResponse_UserChatCommand`; the player's failed commands come under it too
    SYS_MESSAGE = 21,          ///< `ChatResponse_SysMessage`
    PERSONAL_SYS_MESSAGE = 22, ///< `ChatResponse_SysMessage`
};

/// The values of `actionResponse` that the client knows. Any other is an error with a plain `BaseChatResponse`.
enum eResult
{
    RESULT_SUCCESS = 0,
    RESULT_COMMAND_IN_COOLDOWN = 24, ///< `ChatResponse_CommandInCooldown`
    RESULT_CHAT_BANNED = 27,         ///< `ChatResponse_ChatBanned`
};
} // namespace ChatAction
