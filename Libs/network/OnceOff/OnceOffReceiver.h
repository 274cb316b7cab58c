#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/OnceOff/OnceOffReceipt.h"
#include "Libs/network/Packets/FragmentedBundle.h"

#include <map>
#include <set>

namespace Ostrel
{

class EventDispatcher;

/// What a channel would remember, for packets that have none: which were seen, and unfinished bundles.
class OnceOffReceiver final : public TimerHandler
{
public:
    /// Anyone can send fragments. Beyond this many, the bundles that have waited longest are given up.
    static constexpr int MAX_PENDING_FRAGMENTS = 1024;

    explicit OnceOffReceiver(EventDispatcher& dispatcher);
    ~OnceOffReceiver() override;

    /// Returns whether the packet was seen before. It is remembered for 30 to 60 seconds.
    bool onReliableReceived(const Address& address, SeqNum seq);

    /// Returns false if the fragment is refused. `pWhole` gets the bundle's chain if this completes it.
    bool addFragment(const Address& address, Packet* pPacket, bool isExternal, PacketPtr& pWhole);

private:
    using FragmentedBundles = std::map<FragmentedBundle::Key, FragmentedBundlePtr>;

    FragmentedBundles::iterator forget(FragmentedBundles::iterator bundle);
    void forgetStalestBundle();
    void handleTimeout(TimerHandle handle, void* arg) override;

    EventDispatcher& dispatcher_;
    std::set<OnceOffReceipt> currentReceipts_;
    std::set<OnceOffReceipt> previousReceipts_;
    FragmentedBundles fragmentedBundles_;
    int numPendingFragments_ = 0;
    TimerHandle fragmentTimer_;
    TimerHandle receiptTimer_;
};

} // namespace Ostrel
