#pragma once

#include "Classes/NQ/Ping/PingReplyDelegate.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

/// Measures round-trip time and loss to login servers. Names are looked up on a background thread; the pings and all
/// reports run on the main thread. It may be destroyed at any time, and then reports nothing more.
class KVPinger
{
public:
    explicit KVPinger(PingReplyDelegate* delegate = nullptr);
    ~KVPinger();

    KVPinger(const KVPinger&) = delete;
    KVPinger& operator=(const KVPinger&) = delete;

    void SetDelegate(PingReplyDelegate* newDelegate) { *delegate = newDelegate; }

    /// Cancels the pass under way and starts another. Each entry is "host" or "host:port", and is reported once.
    void Ping(std::vector<std::string> hosts);

    /// Stops the pass before its next host. Those already being pinged still report.
    void Cancel();

private:
    // Both are shared with passes and pings that may outlive the pinger. Only the main thread touches the delegate.
    std::shared_ptr<PingReplyDelegate*> delegate;
    std::shared_ptr<std::atomic<bool>> isPassCancelled;
};
