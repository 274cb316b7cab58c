/*
 * Turns the pickled data of a chat action into typed fields, and prints them for debugging.
 * `FillWithData` copies the action itself, unpickles its data into `value` and calls the kind's
 * `ReadFields`, which takes the fields by name or by position through the helpers at the top. A
 * wrong shape is reported by throwing, and `FillWithData` turns that into false. Since the objects
 * are filled again and again, each list is cleared before it is read.
 */
#include "Classes/Chat/ChatResponses.h"

#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

namespace
{
using Channel = ChatResponse_RequestChannels::Channel;

// The declared type of the field picks the conversion, so changing a field's type in the header
// also changes what is accepted here. The key is a name or, for data laid out by position, an
// index.
template <class T>
void Read(const OC::Val& container, const OC::Val& key, T& field)
{
    field = container.at(key).as<T>();
}

/// `values` takes a scalar for an empty list, which here would hide a broken answer.
auto ElementsOf(const OC::Val& list)
{
    if (!list.isContainer())
    {
        throw std::runtime_error("a list was expected");
    }
    return list.values();
}

// Every field is required: one that cannot be read ends the whole read with an exception. The
// channel is built apart and returned only when complete, so a caller's copy is not left half
// overwritten.
Channel ReadChannel(const OC::Val& value)
{
    Channel channel;
    Read(value, "channelName", channel.channelName);
    Read(value, "greeting", channel.greeting);
    Read(value, "isSystem", channel.isSystem);
    Read(value, "isSecured", channel.isSecured);
    Read(value, "isReadOnly", channel.isReadOnly);
    Read(value, "id", channel.id);
    Read(value, "flags", channel.flags);
    Read(value, "notifyFlags", channel.notifyFlags);
    Read(value, "owner", channel.owner);
    Read(value, "ownerName", channel.ownerName);
    return channel;
}

// The indent is a parameter because these lines appear both under an entry of a channel list and
// directly under a single channel's heading.
void LogChannelDetails(const Channel& channel, const char* indent)
{
    Logger::Debug("%sgreeting: \"%s\"", indent, channel.greeting);
    Logger::Debug("%sis system: %d", indent, channel.isSystem);
    Logger::Debug("%sis secured: %d", indent, channel.isSecured);
    Logger::Debug("%sis read only: %d", indent, channel.isReadOnly);
    Logger::Debug("%sflags: %d", indent, channel.flags);
    Logger::Debug("%snotifyFlags: %d", indent, channel.notifyFlags);
    Logger::Debug("%sowner: %s", indent, channel.ownerName);
    Logger::Debug("%sowner ID: %d", indent, channel.owner);
}

void LogHeading(const char* className, std::int32_t channel)
{
    Logger::Debug("%s", className);
    Logger::Debug("  channel ID: %d", channel);
}
} // namespace

bool BaseChatResponse::FillWithData(const ChatActionData& record)
{
    // Assigns only the inherited action part and leaves the kind's own fields alone. This has to
    // come first, since the unpickling below reads `data` from this object.
    static_cast<ChatActionData&>(*this) = record;
    try
    {
        if (ValUtils::TarvoLoadValFromString(data, value))
        {
            // A throw in here can leave some fields new and others from the previous action, so
            // the object must not be used after a false result.
            ReadFields();
            return true;
        }
    }
    catch (const std::exception&)
    {
        // The wrong shape is as useless as the wrong bytes.
    }
    // Reached both when unpickling reports failure and when something above threw.
    Logger::Error("[BaseChatResponse::FillWithData] Wrong pickled data was recieved");
    return false;
}

void BaseChatResponse::LogOutput() const
{
    LogBase();
}

void BaseChatResponse::LogBase(bool withData) const
{
    Logger::Debug("<< BaseChatResponse");
    Logger::Debug("<<   Channel: %d", channel);
    // The raw data are the whole of `value`, including whatever the kind's own log lines leave
    // out, so a kind with a secret in its data has to pass false.
    if (withData)
    {
        Logger::Debug("<<<<  raw data: ");
        ValUtils::LogVal(value);
    }
}

void ChatResponse_ChatBanned::ReadFields()
{
    Read(value, "banReason", banReason);
    Read(value, "banEndTime", banEndTime);
}

void ChatResponse_ChatBanned::LogOutput() const
{
    Logger::Debug("ChatResponse_ChatBanned");
    Logger::Debug("  banEndTime: %ld", banEndTime);
    Logger::Debug("  banReason: %s", banReason);
    LogBase();
}

void ChatResponse_CommandInCooldown::ReadFields()
{
    Read(value, "cooldownPeriod", cooldownPeriod);
    // The command arrives as a name. One that is unknown here becomes `ChatCommand::NONE` and does
    // not fail the response, so listeners must be ready for it.
    command = ChatCommandsMetaInfo::GetCommandByName(value.at("command").as<std::string>());
}

void ChatResponse_CommandInCooldown::LogOutput() const
{
    Logger::Debug("ChatResponse_CommandInCooldown");
    Logger::Debug("  chatCommand: %s", ChatCommandsMetaInfo::GetCommandName(command));
    Logger::Debug("  cooldownPeriod: %f", cooldownPeriod);
    LogBase();
}

void ChatResponse_EnterChannel::ReadFields()
{
    // The data are the bare name, with no keys around it.
    nickName = value.as<std::string>();
}

void ChatResponse_EnterChannel::LogOutput() const
{
    LogHeading("ChatResponse_EnterChannel", channel);
    Logger::Debug("  nick name: %s", nickName);
    LogBase();
}

void ChatResponse_Broadcast::ReadFields()
{
    // The text arrives as UTF-8 and is widened here. The sender's name is not in these data; it
    // comes with the inherited `originatorNickName`.
    message = UTF8Utils::EncodeToWideString(value.as<std::string>());
}

void ChatResponse_Broadcast::LogOutput() const
{
    LogHeading("ChatResponse_Broadcast", channel);
    Logger::Debug("  from: %s", originatorNickName);
    Logger::Debug("  message: %s", message);
    LogBase();
}

void ChatResponse_LeaveChannel::LogOutput() const
{
    LogHeading("ChatResponse_LeaveChannel", channel);
    LogBase();
}

void ChatResponse_ChannelDestroyed::LogOutput() const
{
    LogHeading("ChatResponse_ChannelDestroyed", channel);
    LogBase();
}

void ChatResponse_SelfLeave::LogOutput() const
{
    LogHeading("ChatResponse_SelfLeave", channel);
    LogBase();
}

void ChatResponse_RequestChatMembers::ReadFields()
{
    // The object still holds the previous answer. Without this, a list of three followed by a list
    // of one would give four members.
    members.clear();
    for (const OC::Val& item : ElementsOf(value))
    {
        // The entry is added before it is read, so a malformed item leaves a partly filled one at
        // the end. The exception then makes `FillWithData` return false, and the factory hands out
        // null.
        ChatMember& member = members.emplace_back();
        Read(item, "id", member.id);
        Read(item, "nickName", member.nickName);
        Read(item, "status", member.status);
    }
}

void ChatResponse_RequestChatMembers::LogOutput() const
{
    LogHeading("ChatResponse_RequestChatMembers", channel);
    for (const ChatMember& member : members)
    {
        Logger::Debug("  ChatMember \"%s\"", member.nickName);
        Logger::Debug("    ID: %d", member.id);
        Logger::Debug("    status: %d", member.status);
    }
    LogBase();
}

void ChatResponse_RequestChannels::ReadFields()
{
    channels.clear();
    for (const OC::Val& item : ElementsOf(value))
    {
        channels.push_back(ReadChannel(item));
    }
}

void ChatResponse_RequestChannels::LogOutput() const
{
    Logger::Debug("ChatResponse_RequestChannels");
    for (const Channel& listed : channels)
    {
        Logger::Debug("  Channel \"%s\"", listed.channelName);
        Logger::Debug("    ID: %d", listed.id);
        LogChannelDetails(listed, "    ");
    }
    LogBase();
}

void ChatResponse_SelfEnter::ReadFields()
{
    // These data go by position: 0 is the nickname and 1 the secret.
    Read(value, 0, nickName);
    Read(value, 1, secureData);
}

void ChatResponse_SelfEnter::LogOutput() const
{
    LogHeading("ChatResponse_SelfEnter", channel);
    Logger::Debug("  nick name: %s", nickName);
    // The raw data hold the channel's secret.
    LogBase(/*withData*/ false);
}

void ChatResponse_ChannelInfoUpdated::ReadFields()
{
    // Assigned only once the whole channel has been read, so malformed data leave the previous
    // `info` as it was.
    info = ReadChannel(value);
}

void ChatResponse_ChannelInfoUpdated::LogOutput() const
{
    Logger::Debug("ChatResponse_ChannelInfoUpdated");
    Logger::Debug("  channel name: \"%s\"", info.channelName);
    Logger::Debug("  channel ID: %d", info.id);
    LogChannelDetails(info, "  ");
    LogBase();
}

// The five positions follow the order of the arguments that `ClientChat::BaseChannelChatCommand`
// takes after the channel: the command, the two numbers, then the two strings.
void ChatResponse_UserChatCommand::ReadFields()
{
    Read(value, 0, command);
    int64Arg = value.at(1).as<std::int32_t>();
    Read(value, 2, int16Arg);
    Read(value, 3, strArg1);
    Read(value, 4, strArg2);
}

// The command and its arguments have no lines of their own; they show up only in the raw data.
void ChatResponse_UserChatCommand::LogOutput() const
{
    Logger::Debug("ChatResponse_UserChatCommand");
    LogBase();
}

void ChatResponse_FindUsers::ReadFields()
{
    users.clear();
    for (const OC::Val& item : ElementsOf(value))
    {
        User& user = users.emplace_back();
        // The name comes before the id in the data, the reverse of their order in `User`, so the
        // indexes must not be matched to the struct by eye.
        Read(item, 0, user.name);
        Read(item, 1, user.id);
        Read(item, 2, user.isOnline);
        Read(item, 3, user.clanAbbrev);
    }
}

void ChatResponse_FindUsers::LogOutput() const
{
    Logger::Debug("ChatResponse_FindUsers");
    for (const User& user : users)
    {
        Logger::Debug("  User \"%s\"", user.name);
        Logger::Debug("    ID: %d", user.id);
        Logger::Debug("    is online: %d", user.isOnline);
        Logger::Debug("    clan abbreviation: \"%s\"", user.clanAbbrev);
    }
    LogBase();
}

// The sign of `id` is kept, because `ClientChat` confirms positive and negative ids through
// different arguments.
void ChatResponse_SysMessage::ReadFields()
{
    Read(value, "active", active);
    Read(value, "importance", importance);
    Read(value, "type", type);
    Read(value, "id", id);
}

void ChatResponse_SysMessage::LogOutput() const
{
    LogBase();
    Logger::Debug("  importance: %d", importance);
    Logger::Debug("  type: %d", type);
}
