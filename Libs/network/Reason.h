#pragma once

namespace Ostrel
{

/// The result of a transport operation.
enum Reason : int
{
    REASON_SUCCESS = 0,
    REASON_TIMER_EXPIRED = -1,
    REASON_NO_SUCH_PORT = -2,
    REASON_GENERAL_NETWORK = -3,
    REASON_CORRUPTED_PACKET = -4,
    REASON_NONEXISTENT_ENTRY = -5,
    REASON_WINDOW_OVERFLOW = -6,
    REASON_INACTIVITY = -7,
    REASON_RESOURCE_UNAVAILABLE = -8,
    REASON_CLIENT_DISCONNECTED = -9,
    REASON_TRANSMIT_QUEUE_FULL = -10,
    REASON_CHANNEL_LOST = -11,
    REASON_SHUTTING_DOWN = -12
};

const char* reasonToString(Reason reason);

} // namespace Ostrel
