/*
 * Holds a fixed table of chat commands and serves each one's category, cooldown, argument count,
 * shortcut key, animation and name. The constructor copies the rows into an array indexed by
 * command and fills in animation durations from the options. Lookups by command read that array
 * through the singleton, whereas lookups by name search the table directly and so work even
 * without it.
 */
#include "Classes/Chat/ChatCommandsMetaInfo.h"

#include "Classes/Options/GameOptions.h"

using namespace ChatCommand;

namespace
{
// Negative, to stay distinct from a real cooldown of zero such as createInvite has.
constexpr float kNoCooldown = -1;

// The defaulted members come last so that plain commands can stop after the cooldown. The
// animation's duration is not given in the rows; durationOption names the option it comes from.
struct Row
{
    ChatCommand::type command;
    const char* name;
    int category;
    float cooldown;
    int argumentCount = 0;
    const char* shortcutKey = "";
    ChatCommandsMetaInfo::MetaInfo::AnimationData animation = {};
    const char* durationOption = nullptr;
};

// The order of rows does not matter, since each carries its own command. A command should have one
// row only: with two, the later would win in the array while a search by name could still find the
// earlier. Rows may share a duration option, as ATTACK and ATTACKENEMY do, and ATTENTIONTOCELL has
// a shortcut but neither animation nor duration.
constexpr Row kCommands[] = {
    {initAck, "initAck", 0, kNoCooldown},
    {updateMemberStatus, "updateMemberStatus", -1, kNoCooldown},
    {findUser, "findUser", -1, 5},
    {addFriend, "addFriend", -1, 5},
    {addIgnored, "addIgnored", -1, 5},
    {removeFriend, "removeFriend", -1, 5},
    {removeIgnored, "removeIgnored", -1, 5},
    {createPrivate, "createPrivate", -1, 5},
    {joinPrivate, "joinPrivate", -1, kNoCooldown},
    {requestUserRoster, "requestUserRoster", -1, kNoCooldown},
    {requestFriendStatus, "requestFriendStatus", -1, kNoCooldown},
    {friendStatusChange, "friendStatusChange", -1, kNoCooldown},
    {addAdmirer, "addAdmirer", -1, kNoCooldown},
    {addAdmirerAck, "addAdmirerAck", -1, kNoCooldown},
    {removeAdmirer, "removeAdmirer", -1, kNoCooldown},
    {onAddToIgnored, "onAddToIgnored", -1, kNoCooldown},
    {CHGCHNLNAME, "CHGCHNLNAME", 0, 30, 1},
    {GREETING, "GREETING", 0, 30, 1},
    {BAN, "BAN", 0, 10, 3},
    {UNBAN, "UNBAN", 0, 10, 1},
    {ADDMODERATOR, "ADDMODERATOR", 0, 10, 1},
    {DELMODERATOR, "DELMODERATOR", 0, 10, 1},
    {HELPME, "HELPME", 1, 0.5f, 0, "chat_shortcuts_help_me", {1, 0, 6}, "Duration help me"},
    {FOLLOWME, "FOLLOWME", 1, 0.5f, 1, "chat_shortcuts_follow_me", {4, 0, 14}, "Duration back to base"},
    {ATTACK, "ATTACK", 1, 5, 0, "chat_shortcuts_attack", {3, 0, 6}, "Duration attack"},
    {BACKTOBASE, "BACKTOBASE", 1, 5, 0, "chat_shortcuts_back_to_base", {7, 0, 8}, "Duration back to base"},
    {POSITIVE, "POSITIVE", 1, 5, 0, "chat_shortcuts_positive", {5, 0, 6}, "Duration positive"},
    {NEGATIVE, "NEGATIVE", 1, 5, 0, "chat_shortcuts_negative", {12, 9, 13}, "Duration negative"},
    {ATTENTIONTOCELL, "ATTENTIONTOCELL", 1, 0.5f, 1, "chat_shortcuts_attention_to_cell"},
    {ATTACKENEMY, "ATTACKENEMY", 1, 0.5f, 1, "chat_shortcuts_attack_enemy", {10, 9, 10}, "Duration attack"},
    {requestLastSysMessages, "requestLastSysMessages", -1, kNoCooldown},
    {createInvite, "createInvite", 3, 0},
    {inviteReceived, "inviteReceived", 3, kNoCooldown},
    {acceptInvite, "acceptInvite", 3, 5},
    {rejectInvite, "rejectInvite", 3, 5},
    {getActiveInvites, "getActiveInvites", 3, 5},
    {getArchiveInvites, "getArchiveInvites", 3, 5},
    {getMembersCount, "getMembersCount", 0, 0.5f},
    {requestSystemChatChannels, "requestSystemChatChannels", -1, 0.5f},
    {findChatChannels, "findChatChannels", -1, 5},
    {getChannelInfoById, "getChannelInfoById", -1, kNoCooldown},
    {createChatChannel, "createChatChannel", -1, 10},
    {destroyChatChannel, "destroyChatChannel", -1, kNoCooldown},
    {requestChatChannelMembers, "requestChatChannelMembers", 0, kNoCooldown},
    {enterChatChannel, "enterChatChannel", -1, kNoCooldown},
    {leaveChatChannel, "leaveChatChannel", -1, kNoCooldown},
    {broadcast, "broadcast", -1, kNoCooldown},
    {USERBAN, "USERBAN", 2, 5, 4},
    {USERUNBAN, "USERUNBAN", 2, 5, 2},
    {requestVOIPSettings, "requestVOIPSettings", 0, 0.5f},
    {requestVOIPCredentials, "requestVOIPCredentials", -1, kNoCooldown},
    {setMuted, "setMuted", -1, 5},
    {unsetMuted, "unsetMuted", -1, 5},
    {logVivoxLogin, "logVivoxLogin", -1, 0.5f},
    {TURNBACK, "TURNBACK", 1, 5, 1, "chat_shortcuts_turn_back"},
    {HELPMEEX, "HELPMEEX", 1, 5, 1, "chat_shortcuts_help_me_ex"},
    {SUPPORTMEWITHFIRE, "SUPPORTMEWITHFIRE", 1, 5, 1, "chat_shortcuts_support_me_with_fire"},
    {RELOADINGGUN, "RELOADINGGUN", 1, 5, 1, "chat_shortcuts_reloading_gun", {2, 15, -1}, "Duration reload"},
    {STOP, "STOP", 1, 5, 1, "chat_shortcuts_stop"},
    {confirmUserMessageReceipt, "confirmUserMessageReceipt", -1, 0.5f},
};
} // namespace

// The options must not be null, because some rows read a duration from them. They are read once,
// so later changes to a duration do not reach the stored items.
ChatCommandsMetaInfo::ChatCommandsMetaInfo(const GameOptions* options)
{
    for (const Row& row : kCommands)
    {
        // The command is used as an index unchecked, so each row's command must lie from 0 up to,
        // but not including, COUNT. Commands without a row keep a default item.
        MetaInfo& item = items[row.command];
        // Replaces the whole item, animation included, which is why the duration is set only
        // afterwards. HELPME, for instance, gets category 1, a cooldown of 0.5, no arguments and
        // its animation here, then its duration from "Duration help me".
        item = {row.category, row.cooldown, row.argumentCount, row.shortcutKey, row.animation, row.name};
        if (row.durationOption)
        {
            item.animation.duration = options->Get<float>({row.durationOption, CHAT_COMMANDS_GROUP});
        }
    }
}

const ChatCommandsMetaInfo::MetaInfo& ChatCommandsMetaInfo::Get(ChatCommand::type command)
{
    // One shared default item, static so that the returned reference outlives the call.
    static const MetaInfo unknown;
    // A command in range goes through the singleton, which must exist by then; one out of range
    // gets the default item without touching it.
    return command >= 0 && command < COUNT ? Instance()->items[command] : unknown;
}

std::string_view ChatCommandsMetaInfo::GetCommandName(ChatCommand::type command)
{
    // NONE has a name of its own and no row in the table, so it is answered before the lookup.
    return command == NONE ? CHAT_COMMAND_NONE_NAME : std::string_view(Get(command).name);
}

ChatCommand::type ChatCommandsMetaInfo::GetCommandByName(std::string_view name)
{
    // Compares the text exactly, case included, one row after another: "ATTACK" finds its command,
    // "attack" gives NONE. The cost grows with the table, unlike the indexed lookup by command.
    const Row* row = std::ranges::find(kCommands, name, &Row::name);
    return row != std::end(kCommands) ? row->command : NONE;
}
