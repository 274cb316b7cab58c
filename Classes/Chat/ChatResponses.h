/*
 * Declares the shapes that a chat action's data can take, one type for each. The base inherits the
 * action's own fields, such as the channel and the originator, and adds the unpickled `value`; a
 * derived type adds fields and overrides `ReadFields` to fill them. Callers go through
 * `FillWithData`, which sets `value` first. The objects are reused, so a field that `ReadFields`
 * does not set keeps its content from the action before.
 */
#pragma once

#include "Classes/Chat/ChatAction.h"
#include "Classes/Chat/ChatCommand.h"
#include "Libs/entity_defs/DataTypes.h"
#include "Libs/pickle/Val.h"

/// A chat action with its data decoded. One object serves every action of its kind, so listeners copy what they keep.
class BaseChatResponse : public ChatActionData
{
public:
    // Virtual because the factory owns and deletes the derived objects through pointers to this
    // class.
    virtual ~BaseChatResponse() = default;

    /// False when the data are no pickle, or not of the shape that the kind has.
    bool FillWithData(const ChatActionData& action);
    /// For debugging.
    virtual void LogOutput() const;

    // Set before `ReadFields` runs and kept afterwards. For a kind that declares no fields, this
    // is the only place to find its data.
    OC::Val value;

protected:
    /// Takes the kind's own fields from `value`. Throws when it has the wrong shape.
    virtual void ReadFields() {}
    void LogBase(bool withData = true) const;
};

// Chosen by the result code and not by the action, so the inherited `action` still tells which
// request was refused.
struct ChatResponse_ChatBanned final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    std::string banReason;
    std::uint32_t banEndTime = 0;
};

// Also chosen by the result code. `command` is `NONE` when the name that came is not known here.
struct ChatResponse_CommandInCooldown final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    ChatCommand::type command = ChatCommand::NONE;
    float cooldownPeriod = 0; ///< seconds
};

struct ChatResponse_EnterChannel final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    std::string nickName;
};

struct ChatResponse_Broadcast final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    std::wstring message;
};

// Has no `ReadFields`, so whatever unpickles is accepted; the channel comes from the inherited
// part.
struct ChatResponse_LeaveChannel final : BaseChatResponse
{
    void LogOutput() const override;
};

struct ChatResponse_ChannelDestroyed final : BaseChatResponse
{
    void LogOutput() const override;
};

struct ChatResponse_SelfLeave final : BaseChatResponse
{
    void LogOutput() const override;
};

struct ChatResponse_RequestChatMembers final : BaseChatResponse
{
    struct ChatMember
    {
        std::int64_t id = 0;
        std::string nickName;
        std::int32_t status = 0;
    };

    void ReadFields() override;
    void LogOutput() const override;

    // In the order received, with duplicates kept.
    std::vector<ChatMember> members;
};

struct ChatResponse_RequestChannels final : BaseChatResponse
{
    // Also the content of `ChatResponse_ChannelInfoUpdated`. A field added here must be read in
    // `ReadChannel` too, or it keeps its default in both kinds.
    struct Channel
    {
        std::string channelName;
        std::string greeting;
        bool isSystem = false;
        bool isSecured = false;
        bool isReadOnly = false;
        std::int32_t id = 0;
        std::int32_t flags = 0;
        std::int32_t notifyFlags = 0;
        std::int32_t owner = 0;
        std::string ownerName;
    };

    void ReadFields() override;
    void LogOutput() const override;

    std::vector<Channel> channels;
};

struct ChatResponse_SelfEnter final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    std::string nickName;
    std::string secureData; ///< never log it
};

struct ChatResponse_ChannelInfoUpdated final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    ChatResponse_RequestChannels::Channel info;
};

// The meaning of the arguments depends on `command`; they are passed on as they came.
struct ChatResponse_UserChatCommand final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    ChatCommand::type command = ChatCommand::NONE;
    std::int64_t int64Arg = 0;
    std::int16_t int16Arg = 0;
    std::string strArg1;
    std::string strArg2;
};

struct ChatResponse_FindUsers final : BaseChatResponse
{
    struct User
    {
        std::int64_t id = 0;
        std::string name;
        bool isOnline = false;
        std::string clanAbbrev{};
    };

    void ReadFields() override;
    void LogOutput() const override;

    std::vector<User> users;
};

/// The rest of the message stays in `value`.
struct ChatResponse_SysMessage final : BaseChatResponse
{
    void ReadFields() override;
    void LogOutput() const override;

    std::int32_t type = 0;
    std::int32_t importance = 0;
    bool active = false;
    std::int64_t id = 0; ///< 0 when it has none
};
