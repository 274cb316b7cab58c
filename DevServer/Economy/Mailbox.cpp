/*
 * Keeps a player's system messages until the client confirms them. Post pickles a message and
 * stores it in the player's state through Player::Change, then may push it at once as a chat
 * action. The client's chat commands do the rest: one asks for everything still unconfirmed as a
 * single stream, the other confirms up to an id and erases those messages. Ids rise by one from
 * lastMessageId, and confirmation depends on that order.
 */
#include "DevServer/Economy/Mailbox.h"

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/Economy.h"
#include "DevServer/Economy/Player.h"
#include "Libs/pickle/PickleLoader.h"
#include "Libs/pickle/PickleWriter.h"

#include <algorithm>
#include <ctime>

namespace DevServer
{
namespace
{
constexpr std::uint8_t kRequestLastMessages = 30;
constexpr std::uint8_t kConfirmReceipt = 60;
constexpr std::uint8_t kPersonalMessageAction = 22;
constexpr std::uint16_t kChatStream = 1;

OC::Val Unpickle(const std::string& bytes)
{
    OC::Val value;
    OC::PickleLoader(bytes).decode_(value);
    return value;
}
} // namespace

std::int64_t Mailbox::Post(int type, OC::Val data, bool now)
{
    Player& player = *account.Find<Player>();
    const std::int64_t id = player.State().lastMessageId + 1;
    std::int64_t& createdAt = lastCreatedAt[type];
    // Posts of one type within the same second are pushed apart: three at second 1000 get 1000,
    // 1001 and 1002. A type not seen before starts from 0 and so takes the clock's time.
    createdAt = std::max<std::int64_t>(std::time(nullptr), createdAt + 1);
    const std::string message = OC::Dumps(OC::Tab{{"id", id},
                                                  {"type", type},
                                                  {"importance", 0},
                                                  {"active", true},
                                                  {"created_at", createdAt},
                                                  {"data", std::move(data)}});
    // The counter and the message change in one step, so they are saved together. This comes
    // before the push, so a message that the client sees can already be confirmed.
    player.Change([&](PlayerState& state) { state.unconfirmedMessages[state.lastMessageId = id] = message; });
    if (now)
    {
        ChatActionData action{};
        action.action = kPersonalMessageAction;
        action.time = action.sentTime = static_cast<double>(std::time(nullptr));
        action.data = message;
        account.Client().onChatAction(action);
    }
    return id;
}

void Mailbox::chatCommand(const EntityMailBoxRef&, const int64_t& requestID, const uint8_t& command, const int32_t&,
                          const int64_t& int64Arg, const int16_t&, const std::string&, const std::string&)
{
    if (command == kRequestLastMessages)
    {
        SendUnconfirmed(requestID);
    }
    else if (command == kConfirmReceipt)
    {
        Confirm(int64Arg);
    }
}

void Mailbox::SendUnconfirmed(std::int64_t requestId)
{
    const auto now = static_cast<double>(std::time(nullptr));
    OC::Arr batch;
    for (const auto& [id, message] : account.Find<Player>()->State().unconfirmedMessages)
    {
        // The stored text is itself a pickle. It is unpacked here because the whole batch is
        // pickled again below, whereas Post hands the pickle over as it is.
        batch.append(OC::Tab{{"requestID", requestId},
                             {"action", kPersonalMessageAction},
                             {"actionResponse", 0},
                             {"time", now},
                             {"sentTime", now},
                             {"channel", 0},
                             {"originator", 0},
                             {"originatorNickName", ""},
                             {"group", 0},
                             {"flags", 0},
                             {"data", Unpickle(message)}});
    }
    // With nothing waiting, no stream is sent at all.
    if (batch.entries() > 0)
    {
        // The stream holds a list of batches, so the single batch still needs an outer list.
        OC::Arr batches;
        batches.append(std::move(batch));
        account.GetSession().SendStream(kChatStream, "", OC::Dumps(batches));
    }
}

void Mailbox::Confirm(std::int64_t highestId)
{
    economy.script.confirmedMessages.push_back(highestId);
    account.Find<Player>()->Change([&](PlayerState& state) {
        // Confirms every message up to and including the id. With 3, 4 and 7 waiting, 4 erases 3
        // and 4 and leaves 7; 5 would do the same, as the id itself need not exist.
        state.unconfirmedMessages.erase(state.unconfirmedMessages.begin(),
                                        state.unconfirmedMessages.upper_bound(highestId));
    });
}
} // namespace DevServer
