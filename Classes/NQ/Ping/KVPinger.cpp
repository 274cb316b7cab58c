/*
 * Resolves hosts one at a time on a background thread and hands each result to the main thread,
 * which starts the pings or reports the failure. Each pass has its own cancel flag, while all
 * passes of a pinger share one delegate slot.
 */
#include "Classes/NQ/Ping/KVPinger.h"

#include "Classes/NQ/Ping/PingReplyHandler.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Threads/Thread.h"
#include "Libs/connection/Protocol/LoginInterface.h"

using namespace Pelma;

namespace
{
struct Pass
{
    // Points to the pinger's slot and not straight to the delegate, so SetDelegate also reaches
    // passes and pings already under way.
    std::shared_ptr<PingReplyDelegate*> delegate;
    std::shared_ptr<std::atomic<bool>> isCancelled;
};

void OnAddressConverted(const Pass& pass, const std::string& host, const std::optional<Ostrel::Address>& address)
{
    // Cancel may have been called while this job was waiting for its turn.
    if (*pass.isCancelled)
    {
        return;
    }
    const auto report = [delegate = pass.delegate, host](double ping, double loss) {
        if (*delegate)
        {
            (*delegate)->onGetPingResult(host, ping, loss);
        }
    };
    if (address)
    {
        PingReplyHandler::Start(*address, report);
    }
    else
    {
        report(PingReplyHandler::PING_ERROR_VALUE, PingReplyHandler::PING_ERROR_VALUE);
    }
}

void ResolveInBackground(const Pass& pass, const std::vector<std::string>& hosts)
{
    for (const std::string& host : hosts)
    {
        if (*pass.isCancelled)
        {
            return;
        }
        const std::optional<Ostrel::Address> address = LoginInterface::resolveServer(host);
        // Waiting here means that the next lookup starts only once this host has been dealt with;
        // a false result ends the pass.
        if (*pass.isCancelled ||
            !JobManager::WaitMainJobID(JobManager::CreateMainJob([=] { OnAddressConverted(pass, host, address); })))
        {
            return;
        }
    }
}
} // namespace

KVPinger::KVPinger(PingReplyDelegate* delegate)
    : delegate(std::make_shared<PingReplyDelegate*>(delegate))
{
}

KVPinger::~KVPinger()
{
    Cancel();
    SetDelegate(nullptr);
}

void KVPinger::Ping(std::vector<std::string> hosts)
{
    Cancel();
    // A fresh flag, since resetting the old one could revive a cancelled pass that has not looked
    // at it yet.
    isPassCancelled = std::make_shared<std::atomic<bool>>(false);
    Thread::Create([pass = Pass{delegate, isPassCancelled}, hosts = std::move(hosts)] {
        ResolveInBackground(pass, hosts);
    })->Start();
}

void KVPinger::Cancel()
{
    if (isPassCancelled)
    {
        *isPassCancelled = true;
    }
}
