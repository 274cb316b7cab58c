#pragma once

#include <string>

class PingReplyDelegate
{
public:
    /// `host` is the text that was given to the pinger. `ping` is the mean round-trip time in seconds, or -1 when no
    /// ping was answered; `loss` is the share without an answer. Both are -1 for a host that did not resolve.
    virtual void onGetPingResult(const std::string& host, double ping, double loss) = 0;

protected:
    ~PingReplyDelegate() = default;
};
