#pragma once

#include "Libs/math/AccumulatingEMA.h"
#include "Libs/network/Messages/InterfaceElement.h"

#include <algorithm>

namespace Ostrel
{

/// A slot of an interface table: a message, and how much of it has arrived.
class InterfaceElementWithStats : public InterfaceElement
{
public:
    void onMessageReceived(unsigned length)
    {
        maxBytesReceived_ = std::max(maxBytesReceived_, length);
        numBytesReceived_ += length;
        ++numMessagesReceived_;
        bytesPerSecond_.add(length);
        messagesPerSecond_.add(1);
    }

    /// Once a second.
    void tick()
    {
        bytesPerSecond_.sample();
        messagesPerSecond_.sample();
    }

    unsigned maxBytesReceived() const { return maxBytesReceived_; }
    unsigned numBytesReceived() const { return numBytesReceived_; }
    unsigned numMessagesReceived() const { return numMessagesReceived_; }
    float avgBytesReceivedPerSecond() const { return bytesPerSecond_.average(); }
    float avgMessagesReceivedPerSecond() const { return messagesPerSecond_.average(); }

private:
    /// The last five seconds carry 95 % of the weight.
    static constexpr float AVERAGE_BIAS = 0.54928f;

    unsigned maxBytesReceived_ = 0;
    unsigned numBytesReceived_ = 0;
    unsigned numMessagesReceived_ = 0;
    AccumulatingEMA<unsigned> bytesPerSecond_{AVERAGE_BIAS};
    AccumulatingEMA<unsigned> messagesPerSecond_{AVERAGE_BIAS};
};

} // namespace Ostrel
