#pragma once

#include <cstdint>

class BinaryIStream;

/// A run of message ids that stand for the exposed methods or properties of entities, by index.
class ExposedMessageRange
{
public:
    ExposedMessageRange(int firstMsgID, int lastMsgID)
        : firstMsgID_(firstMsgID)
        , lastMsgID_(lastMsgID)
    {
    }

    int firstMsgID() const { return firstMsgID_; }
    int lastMsgID() const { return lastMsgID_; }
    int numSlots() const { return lastMsgID_ - firstMsgID_ + 1; }
    int simpleExposedIDFromMsgID(std::uint8_t msgID) const { return msgID - firstMsgID_; }

private:
    int firstMsgID_;
    int lastMsgID_;
};

class ExposedPropertyMessageRange : public ExposedMessageRange
{
public:
    using ExposedMessageRange::ExposedMessageRange;

    int exposedIDFromMsgID(std::uint8_t msgID) const { return simpleExposedIDFromMsgID(msgID); }
};

/// When there are more methods than ids, the last ids each serve 256 methods, told apart by a byte in the body.
class ExposedMethodMessageRange : public ExposedMessageRange
{
public:
    static constexpr short NO_SUB_ID = -1;

    using ExposedMessageRange::ExposedMessageRange;

    void msgIDFromExposedID(int exposedID, int numExposed, short& msgID, short& subID) const;

    /// Reads the sub-id from `data` if the message has one.
    int exposedIDFromMsgID(std::uint8_t msgID, BinaryIStream& data, int numExposed) const;

    bool needsSubID(int exposedID, int numExposed) const { return exposedID >= numRemainingSlots(numExposed); }
    int numSubSlots(int numExposed) const;
    int numRemainingSlots(int numExposed) const { return numSlots() - numSubSlots(numExposed); }
};
