/*
 * Recognises repeats of reliable packets that travel without a channel, and joins fragments into
 * whole bundles. Receipts live in two sets that a timer rotates. Unfinished bundles are dropped
 * when they grow old, or stalest first when too many fragments are pending.
 */
#include "Libs/network/OnceOff/OnceOffReceiver.h"

#include "Libs/network/EventDispatcher.h"

#include <algorithm>

namespace Ostrel
{

namespace
{
constexpr int64_t FRAGMENT_SWEEP_PERIOD = 10'000'000;
constexpr int64_t RECEIPT_CLEANING_PERIOD = 30'000'000;
} // namespace

OnceOffReceiver::OnceOffReceiver(EventDispatcher& dispatcher)
    : dispatcher_(dispatcher)
    , fragmentTimer_(dispatcher.addTimer(FRAGMENT_SWEEP_PERIOD, this))
{
}

OnceOffReceiver::~OnceOffReceiver()
{
    fragmentTimer_.cancel();
    receiptTimer_.cancel();
}

// Returns true for a repeat. With a rotation every 30 s, a receipt is remembered for 30 to 60 s:
// one that arrives 10 s before a rotation lasts 40 s. A repeat does not renew it.
bool OnceOffReceiver::onReliableReceived(const Address& address, SeqNum seq)
{
    if (!receiptTimer_.isSet())
    {
        receiptTimer_ = dispatcher_.addTimer(RECEIPT_CLEANING_PERIOD, this);
    }

    const OnceOffReceipt receipt{seq, address};
    return previousReceipts_.contains(receipt) || !currentReceipts_.insert(receipt).second;
}

bool OnceOffReceiver::addFragment(const Address& address, Packet* pPacket, bool isExternal, PacketPtr& pWhole)
{
    const FragmentedBundle::Key key{pPacket->fragBegin(), address};
    auto entry = fragmentedBundles_.find(key);
    if (entry != fragmentedBundles_.end() && entry->second->isOld())
    {
        // The exchange sets entry to end() first, so the new fragment starts a fresh bundle below
        // instead of joining the stale one.
        forget(std::exchange(entry, fragmentedBundles_.end()));
    }

    if (entry == fragmentedBundles_.end())
    {
        fragmentedBundles_.emplace(key, new FragmentedBundle(pPacket));
        ++numPendingFragments_;
    }
    else
    {
        FragmentedBundle& bundle = *entry->second;
        const int numBefore = bundle.numPackets();
        if (!bundle.addPacket(pPacket, isExternal, isExternal ? "" : address.c_str()))
        {
            return false;
        }
        // Adds what the bundle really gained, because forget will subtract its full numPackets.
        numPendingFragments_ += bundle.numPackets() - numBefore;
        if (bundle.isComplete())
        {
            pWhole = bundle.pChain();
            forget(entry);
        }
    }

    while (numPendingFragments_ > MAX_PENDING_FRAGMENTS)
    {
        forgetStalestBundle();
    }
    return true;
}

OnceOffReceiver::FragmentedBundles::iterator OnceOffReceiver::forget(FragmentedBundles::iterator bundle)
{
    numPendingFragments_ -= bundle->second->numPackets();
    return fragmentedBundles_.erase(bundle);
}

void OnceOffReceiver::forgetStalestBundle()
{
    // Needs a non-empty map, which the caller's check on pending fragments ensures.
    forget(std::ranges::min_element(fragmentedBundles_, {}, [](const auto& entry) { return entry.second->touched(); }));
}

void OnceOffReceiver::handleTimeout(TimerHandle handle, void* /*arg*/)
{
    if (handle == receiptTimer_)
    {
        previousReceipts_ = std::exchange(currentReceipts_, {});
        return;
    }

    for (auto entry = fragmentedBundles_.begin(); entry != fragmentedBundles_.end();)
    {
        entry = entry->second->isOld() ? forget(entry) : std::next(entry);
    }
}

} // namespace Ostrel
