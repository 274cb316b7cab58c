#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Address.h"
#include "Libs/network/Messages/ReplyMessageHandler.h"

#include <functional>
#include <vector>

namespace Ostrel
{
class EventDispatcher;
}

/// Pings one login server a few times over the game connection's socket, reports, and deletes itself.
/// Times are taken from the client clock, so they are only as fine as a frame.
class PingReplyHandler final : private Ostrel::ShutdownSafeReplyMessageHandler, private TimerHandler
{
public:
    static constexpr int DEFAULT_NUM_OF_ATTEMPTS = 4;
    static constexpr int DEFAULT_TIMEOUT = 2'000'000; // microseconds
    static constexpr double PING_ERROR_VALUE = -1.0;

    using Report = std::function<void(double ping, double loss)>;

    static void Start(const Ostrel::Address& address, Report report);

private:
    PingReplyHandler(const Ostrel::Address& address, Report report);

    void SendNextOrReport();
    void PauseAfterPing();

    void handleMessage(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data,
                       void* arg) override;
    void handleException(const Ostrel::NubException& exception, void* arg) override;
    void handleTimeout(TimerHandle handle, void* arg) override;
    void onRelease(TimerHandle handle, void* arg) override;

    const Ostrel::Address address;
    const Report report;
    Ostrel::EventDispatcher* dispatcher = nullptr;
    int pingsSent = 0;
    bool isAwaitingReply = false;
    double sendTime = 0.0;
    std::vector<double> roundTrips;
};
