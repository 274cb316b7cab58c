/*
 * Converts between the index of an exposed method and its message id, with a sub-id byte once the
 * methods outnumber the ids. Both directions split the range by numRemainingSlots(), so sender and
 * receiver must use the same numExposed.
 */
#include "Libs/connection/Protocol/ExposedMessageRange.h"

#include "Libs/cstdzr/Streams/BinaryIStream.h"

namespace
{
constexpr int METHODS_PER_SUB_SLOT = 256;
} // namespace

void ExposedMethodMessageRange::msgIDFromExposedID(int exposedID, int numExposed, short& msgID, short& subID) const
{
    const int direct = numRemainingSlots(numExposed);
    if (exposedID < direct)
    {
        msgID = static_cast<short>(firstMsgID() + exposedID);
        subID = NO_SUB_ID;
        return;
    }
    // With 10 slots and 11 methods, one sub slot leaves 9 direct ids. Method 10 then has overflow
    // 1 and gets the last id with sub-id 1.
    const int overflow = exposedID - direct;
    msgID = static_cast<short>(firstMsgID() + direct + overflow / METHODS_PER_SUB_SLOT);
    subID = static_cast<short>(overflow % METHODS_PER_SUB_SLOT);
}

int ExposedMethodMessageRange::exposedIDFromMsgID(std::uint8_t msgID, BinaryIStream& data, int numExposed) const
{
    const int slot = simpleExposedIDFromMsgID(msgID);
    const int direct = numRemainingSlots(numExposed);
    if (slot < direct)
    {
        return slot;
    }
    std::uint8_t subID = 0;
    data >> subID;
    return direct + (slot - direct) * METHODS_PER_SUB_SLOT + subID;
}

int ExposedMethodMessageRange::numSubSlots(int numExposed) const
{
    // A sub slot gives up one direct id, so it makes room for one method less than it holds.
    return numExposed <= numSlots() ? 0 : (numExposed - numSlots()) / (METHODS_PER_SUB_SLOT - 1) + 1;
}
