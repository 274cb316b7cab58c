/*
 * Builds the chat actions that the client receives in a battle, and sends two updates about the
 * vehicle's ammunition and setting through Avatar(). Both chat senders first compare the sender
 * with Player() and return without sending when the player would not hear it. What passes is
 * stamped with the current time, given its originator by AccountOf, pickled and handed to
 * SendChatAction.
 */
#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/ArenaVehicle.h"
#include "DevServer/Base/Session.h"
#include "Libs/pickle/PickleWriter.h"

#include <ctime>

namespace DevServer
{
namespace
{
// Actions of the chat, as the client knows them.
constexpr std::uint8_t kBroadcastAction = 1;
constexpr std::uint8_t kUserCommandAction = 20;

/// The other players' accounts are numbered from here by their vehicles' ids.
constexpr std::uint64_t kAccountBase = 7000000;
} // namespace

// The player is recognised by address, so a copy of his vehicle would be numbered like the others:
// id 12 gives 7000012. Without a session, avatarId stands in for his account.
std::uint64_t Arena::AccountOf(const ArenaVehicle& vehicle) const
{
    return &vehicle == &Player() ? static_cast<std::uint64_t>(session ? session->PlayerId() : avatarId)
                                 : kAccountBase + static_cast<std::uint64_t>(vehicle.id);
}

void Arena::SendChatCommand(const ArenaVehicle& sender, std::int32_t command, std::int32_t target)
{
    // Only the sender's team hears a battle command.
    if (sender.team != Player().team)
    {
        return;
    }
    ChatActionData chat{};
    chat.action = kUserCommandAction;
    chat.time = chat.sentTime = static_cast<double>(std::time(nullptr));
    // After the check above this is also the player's own team channel.
    chat.channel = FIRST_TEAM_CHAT_CHANNEL + sender.team;
    chat.originator = static_cast<std::int64_t>(AccountOf(sender));
    chat.originatorNickName = sender.playerName;
    chat.data = OC::Dumps(OC::Tup{command, target, 0, std::string(), std::string()});
    SendChatAction(chat);
}

void Arena::SendChatMessage(const ArenaVehicle& sender, const std::string& text, ChatAudience audience)
{
    // The player hears his own team, and his own squad, only.
    const bool ally = sender.team == Player().team;
    // Squad 0 means none; without that test, two allies outside any squad would pass as
    // squadmates.
    const bool squadmate = ally && sender.squad != 0 && sender.squad == Player().squad;
    // ChatAudience::All passes for enemies too.
    if ((audience == ChatAudience::Team && !ally) || (audience == ChatAudience::Squad && !squadmate))
    {
        return;
    }
    ChatActionData chat{};
    chat.action = kBroadcastAction;
    chat.time = chat.sentTime = static_cast<double>(std::time(nullptr));
    chat.channel = audience == ChatAudience::All     ? COMMON_CHAT_CHANNEL
                   : audience == ChatAudience::Squad ? SQUAD_CHAT_CHANNEL
                                                     : FIRST_TEAM_CHAT_CHANNEL + sender.team;
    chat.originator = static_cast<std::int64_t>(AccountOf(sender));
    chat.originatorNickName = sender.playerName;
    chat.data = OC::Dumps(OC::Val(text));
    SendChatAction(chat);
}
// The count goes out as 16 bits, so it must lie within 0 to 65535.
void Arena::SendExtraConsumable(ItemKey descriptor, int count) const
{
    Avatar().updateVehicleAmmo(descriptor, static_cast<std::uint16_t>(count), ConsumableSlot::Ready, 0);
}

void Arena::SendCurrentShell(ItemKey descriptor) const
{
    Avatar().updateVehicleSetting(0, descriptor);
}
} // namespace DevServer
