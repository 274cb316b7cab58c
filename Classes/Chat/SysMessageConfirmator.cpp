/*
 * Remembers the extreme ids, sends them as a chat command and falls back on a timer when a
 * cooldown, found locally or reported by the server, refuses it. The timer's callback calls
 * ConfirmSysMessageReceipt again with the remembered ids.
 */
#include "Classes/Chat/SysMessageConfirmator.h"

#include "Classes/Chat/ChatResponses.h"
#include "Classes/Chat/ClientChat.h"

#include <cmath>

SysMessageConfirmator::SysMessageConfirmator(ClientChat* chat)
    : chat(chat)
{
    chat->errorCallbacks.SubscribeChatActionError(ChatAction::USER_CHAT_COMMAND,
                                                  {this, &SysMessageConfirmator::OnChatActionError});
}

void SysMessageConfirmator::ConfirmSysMessageReceipt(std::int64_t highest, std::int16_t lowest)
{
    // Recorded before the timer check, so ids that arrive during the wait are in the later
    // confirmation.
    highestId = std::max(highestId, highest);
    lowestId = std::min(lowestId, lowest);
    if (timer.IsActive())
    {
        return;
    }

    float wait = 0;
    if (chat->BaseChatCommandWithCooldownCheck(0, ChatCommand::confirmUserMessageReceipt, wait, highest, lowest) ==
        ClientChat::IN_COOLDOWN)
    {
        timer.Start(wait, false);
    }
}

void SysMessageConfirmator::OnChatActionError(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    // Answers of another type give null here and are ignored.
    const auto* cooldown =
        dynamic_cast<const ChatResponse_CommandInCooldown*>(static_cast<BaseChatResponse*>(response));
    // A period that is no number would upset the order of all timers.
    if (cooldown && cooldown->command == ChatCommand::confirmUserMessageReceipt &&
        !std::isnan(cooldown->cooldownPeriod))
    {
        timer.Start(cooldown->cooldownPeriod, false);
    }
}
