/*
 * Sends the skip command for a quest slot through the inherited SendCommand, together with the
 * shop revision and the callback.
 */
#pragma once

#include "Classes/NQ/Account/Shop/PricedRequester.h"

class QuestsRequester final : public PricedRequester
{
public:
    using PricedRequester::PricedRequester;

    /// Asks for another quest in that slot.
    void SkipQuest(int32_t slotIndex, const CommandCallback& callback)
    {
        SendCommand(AccountCommands::CMD_SKIP_QUEST, GetShopRev(), slotIndex, 0, callback);
    }
};
