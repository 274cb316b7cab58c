#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/math/IntrusiveStatWithRatesOfChange.h"

namespace Ostrel
{

class EventDispatcher;

/// What one interface has sent. Packets dropped by the simulated loss count as sent.
class SendingStats final : public TimerHandler
{
    using Stat = IntrusiveStatWithRatesOfChange<unsigned int>;
    Stat::Container all_;

public:
    ~SendingStats() override { fini(); }

    /// Starts and stops the averaging, which happens once a second.
    void init(EventDispatcher& dispatcher);
    void fini() { timer_.cancel(); }

    void onDatagramSent(int size);

    Stat bytesSent{all_}; ///< With the IP and UDP headers.
    Stat bytesResent{all_};
    Stat packetsSent{all_};
    Stat packetsResent{all_};
    Stat piggybacksSent{all_};
    Stat piggybackBytes{all_};
    Stat resendBytesAvoided{all_};
    Stat offChannelPacketsSent{all_};
    Stat bundlesSent{all_};
    Stat messagesSent{all_};
    Stat reliableMessagesSent{all_};
    Stat sendFailures{all_};

private:
    void handleTimeout(TimerHandle handle, void* arg) override;

    TimerHandle timer_;
};

} // namespace Ostrel
