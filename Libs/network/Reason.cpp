#include "Libs/network/Reason.h"

#include <iterator>

namespace Ostrel
{

const char* reasonToString(Reason reason)
{
    static constexpr const char* NAMES[] = {"REASON_SUCCESS",
                                            "REASON_TIMER_EXPIRED",
                                            "REASON_NO_SUCH_PORT",
                                            "REASON_GENERAL_NETWORK",
                                            "REASON_CORRUPTED_PACKET",
                                            "REASON_NONEXISTENT_ENTRY",
                                            "REASON_WINDOW_OVERFLOW",
                                            "REASON_INACTIVITY",
                                            "REASON_RESOURCE_UNAVAILABLE",
                                            "REASON_CLIENT_DISCONNECTED",
                                            "REASON_TRANSMIT_QUEUE_FULL",
                                            "REASON_CHANNEL_LOST",
                                            "REASON_SHUTTING_DOWN"};
    return reason <= 0 && reason > -std::ssize(NAMES) ? NAMES[-reason] : "REASON_UNKNOWN";
}

} // namespace Ostrel
