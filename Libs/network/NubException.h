#pragma once

#include "Libs/network/Address.h"
#include "Libs/network/Reason.h"

namespace Ostrel
{

/// Describes a transport failure to a handler. It is passed, never thrown.
class NubException
{
public:
    explicit NubException(Reason reason, const Address& address = Address::NONE)
        : reason_(reason)
        , address_(address)
    {
    }

    Reason reason() const { return reason_; }

    /// Returns whether the failure concerns an address at all.
    bool getAddress(Address& address) const
    {
        address = address_;
        return address_ != Address::NONE;
    }

private:
    Reason reason_;
    Address address_;
};

} // namespace Ostrel
