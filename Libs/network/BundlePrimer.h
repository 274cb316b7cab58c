#pragma once

namespace Ostrel
{

class Bundle;

/// Writes the messages with which every bundle of a channel must begin.
class BundlePrimer
{
public:
    virtual ~BundlePrimer() = default;

    virtual void primeBundle(Bundle& bundle) = 0;

    /// How many messages priming adds. A bundle with no more than these is not worth sending.
    virtual int numUnreliableMessages() const = 0;
};

} // namespace Ostrel
