#pragma once

#include "Libs/cstdzr/Time/Timestamp.h"
#include "Libs/network/Address.h"
#include "Libs/network/Packets/Packet.h"

namespace Ostrel
{

/// Collects the packets of a bundle that took several, until it is whole.
class FragmentedBundle final : public SafeReferenceCount
{
public:
    struct Key
    {
        SeqNum firstFragment;
        Address address;

        auto operator<=>(const Key&) const = default;
    };

    /// Any packet of the bundle, with its fragment footers stripped.
    explicit FragmentedBundle(Packet* pPacket);

    /// Refuses only a reliable packet of another bundle. Duplicates and other strays are ignored.
    bool addPacket(Packet* pPacket, bool isExternal, const char* sourceText);

    bool isComplete() const { return remaining_ == 0; }
    bool isReliable() const { return pChain_->hasFlags(Packet::FLAG_IS_RELIABLE); }

    /// Nothing has been added for ten seconds.
    bool isOld() const;

    TimeStamp touched() const { return touched_; }
    int numPackets() const { return numPackets_; }

    /// In sequence order.
    const PacketPtr& pChain() const { return pChain_; }

private:
    bool insert(Packet* pPacket);

    PacketPtr pChain_;
    Packet* pLast_;
    int remaining_;
    int numPackets_ = 1;
    TimeStamp touched_;
};

using FragmentedBundlePtr = SmartPointer<FragmentedBundle>;

} // namespace Ostrel
