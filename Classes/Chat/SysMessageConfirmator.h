#pragma once

#include "Classes/Utils/Timers/Timer.h"

class ClientChat;

/// Tells the server which system messages have arrived: of the positive ids the highest, of the negative the lowest.
/// While the command cools down it gathers them, so that one confirms them all. A part of its `ClientChat`.
class SysMessageConfirmator final : public TimerListener
{
public:
    explicit SysMessageConfirmator(ClientChat* chat);

    /// Either may be 0.
    void ConfirmSysMessageReceipt(std::int64_t highest, std::int16_t lowest);

    void OnTimer(Timer* /*timer*/) override { ConfirmSysMessageReceipt(highestId, lowestId); }

private:
    void OnChatActionError(Pelma::BaseObject* caller, void* userData, void* response);

    ClientChat* chat;
    Timer timer{this};
    // Of the whole session.
    std::int64_t highestId = 0;
    std::int16_t lowestId = 0;
};
