#pragma once

#include "Classes/Chat/ChatCommand.h"
#include "Engine/Core/Base/Singleton.h"

#include <array>
#include <string>

class GameOptions;

/// Describes every chat command. Made once at start-up; the animations' durations are read from the options then.
class ChatCommandsMetaInfo final : public Pelma::Singleton<ChatCommandsMetaInfo>
{
public:
    static constexpr char CHAT_COMMAND_NONE_NAME[] = "NONE";

    struct MetaInfo
    {
        /// The frames of the three layers that the battle shows for a command; none when the first is negative.
        struct AnimationData
        {
            int frame0 = -1;
            int frame1 = -1;
            int frame2 = -1;
            float duration = -1; ///< seconds
        };

        int category = -1;
        float cooldown = -1; ///< seconds; negative for none
        int argumentCount = 0;
        std::string shortcutKey; ///< the text of a battle shortcut; empty for any other command
        AnimationData animation;
        std::string name;
    };

    explicit ChatCommandsMetaInfo(const GameOptions* options);

    /// A number that is no command, which another player may well send, gives an empty entry.
    static const MetaInfo& Get(ChatCommand::type command);
    static std::string_view GetCommandName(ChatCommand::type command);
    /// `ChatCommand::NONE` when no command has exactly this name.
    static ChatCommand::type GetCommandByName(std::string_view name);

private:
    std::array<MetaInfo, ChatCommand::COUNT> items;
};
