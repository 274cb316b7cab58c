#pragma once

/// Is told when tokens of the account service can be asked for, and when they no longer can.
class TXAAuthTokenAvailabilityListener
{
public:
    virtual void OnTXAAuthTokenAvailable() = 0;
    virtual void OnTXAAuthTokenUnavailable() = 0;

protected:
    ~TXAAuthTokenAvailabilityListener() = default;
};
