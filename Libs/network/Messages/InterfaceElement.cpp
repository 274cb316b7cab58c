/*
 * Writes the payload length into a message header on sending and recovers it on arrival.
 * compressLength and expandLength settle fixed and ordinary variable lengths themselves, and pass
 * a length too large for its field to the two special functions, which move payload bytes. A
 * callback-length element must go through updateLengthDetails first, since until then both answer
 * -1.
 */
#include "Libs/network/Messages/InterfaceElement.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/network/Bundle.h"
#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/Packets/BundleDataPos.h"

#include <cstdio>
#include <functional>
#include <limits>

namespace Ostrel
{

namespace
{
// Byte by byte: for so few, a memcpy of variable size is the slower, and this runs for every message.
void writeField(char* pField, int width, int32_t value)
{
    // Low byte first, whatever the machine's own order: 0x0102 in two bytes is stored as 02 01.
    for (int i = 0; i < width; ++i)
    {
        pField[i] = static_cast<char>(value >> (8 * i));
    }
}

int32_t readField(const char* pField, int width)
{
    int32_t value = 0;
    for (int i = 0; i < width; ++i)
    {
        // The cast stops a char of 0xFF from being sign-extended over the higher bytes.
        value |= static_cast<uint8_t>(pField[i]) << (8 * i);
    }
    return value;
}
} // namespace

int InterfaceElement::compressLength(char* header, int length, Bundle& bundle, bool isRequest) const
{
    if (lengthStyle_ == FIXED_LENGTH_MESSAGE)
    {
        if (length != lengthParam_)
        {
            ZR_CRITICAL("Ostrel::InterfaceElement::compressLength( %s ): Fixed length message has wrong length (%d "
                        "instead of %d)\n",
                        c_str(), length, lengthParam_);
        }
        return 0;
    }

    if (lengthStyle_ != VARIABLE_LENGTH_MESSAGE || length < 0)
    {
        return -1;
    }
    if (!hasValidWidth())
    {
        ZR_CRITICAL("InterfaceElement::compressLength( %s ): Unsupported variable length width: %d\n", c_str(),
                    lengthParam_);
        return -1;
    }
    // One byte holds 0 to 254; 255 would be all ones, which marks the escape, so it is escaped
    // too.
    if (!canHandleLength(length))
    {
        return specialCompressLength(header, length, bundle, isRequest);
    }

    writeField(header + sizeof(MessageID), lengthParam_, length);
    return 0;
}

int InterfaceElement::specialCompressLength(char* header, int length, Bundle& bundle, bool isRequest) const
{
    std::memset(header + sizeof(MessageID), 0xFF, lengthParam_);

    Packet* pPacket = bundle.firstPacket();
    // std::less orders pointers into unrelated buffers, which a plain < does not guarantee.
    while (pPacket && (std::less()(header, pPacket->body()) || !std::less()(header, pPacket->back())))
    {
        pPacket = pPacket->next();
    }
    if (!ZR_VERIFY(pPacket))
    {
        return -1;
    }

    // With a one-byte field and 300 payload bytes, bytes 0 to 3 are copied to 300 to 303, then 300
    // is written over them. The smallest escaped length is 255, so those four bytes always exist.
    // The read must come before the write that overwrites them.
    const BundleDataPos payload(pPacket, header + payloadOffset(isRequest));
    void* const pTail = bundle.reserve(ESCAPED_LENGTH_SIZE);
    return ZR_VERIFY(payload.read(pTail, ESCAPED_LENGTH_SIZE) && payload.write(&length, ESCAPED_LENGTH_SIZE)) ? 0 : -1;
}

int InterfaceElement::expandLength(char* header, Packet* pPacket, bool isRequest, bool* pWasEscaped) const
{
    if (lengthStyle_ != VARIABLE_LENGTH_MESSAGE)
    {
        return lengthStyle_ == FIXED_LENGTH_MESSAGE ? lengthParam_ : -1;
    }
    if (!hasValidWidth())
    {
        if (lengthParam_ != 0)
        {
            ZR_CRITICAL("InterfaceElement::expandLength( %s ): Unhandled variable message length: %d\n", c_str(),
                        lengthParam_);
        }
        return 0;
    }

    const int32_t length = readField(header + sizeof(MessageID), lengthParam_);
    if (canHandleLength(length))
    {
        // Only a four-byte field can give a negative value here, when its top bit is set.
        return length < 0 ? -1 : length;
    }

    // Set before the escape is undone, so it is true even if the result is then -1.
    if (pWasEscaped)
    {
        *pWasEscaped = true;
    }
    return specialExpandLength(header, pPacket, isRequest);
}

int InterfaceElement::specialExpandLength(char* header, Packet* pPacket, bool isRequest) const
{
    constexpr int MAX_LENGTH = std::numeric_limits<int>::max() - ESCAPED_LENGTH_SIZE;

    const BundleDataPos payload(pPacket, header + payloadOffset(isRequest));
    int32_t length = 0;
    // An escape displaces four payload bytes, so a shorter length cannot be genuine.
    if (!payload.read(&length, ESCAPED_LENGTH_SIZE) || length < ESCAPED_LENGTH_SIZE || length > MAX_LENGTH)
    {
        return -1;
    }

    // The displaced bytes are copied back from behind the payload. They also remain there, outside
    // the returned length.
    BundleDataPos tail = payload;
    char firstBytes[ESCAPED_LENGTH_SIZE];
    const bool isRestored = tail.advance(length) && tail.read(firstBytes, ESCAPED_LENGTH_SIZE) &&
                            payload.write(firstBytes, ESCAPED_LENGTH_SIZE);
    return isRestored ? length : -1;
}

void InterfaceElement::updateLengthDetails(const NetworkInterface& networkInterface)
{
    if (lengthStyle_ == CALLBACK_LENGTH_MESSAGE && ZR_VERIFY(pHandler_))
    {
        const int streamSize = pHandler_->getMessageStreamSize(networkInterface, id_);
        // An answer of 12 means a fixed 12-byte payload, -2 a two-byte length field, and 0 a fixed
        // empty payload.
        lengthStyle_ = streamSize < 0 ? VARIABLE_LENGTH_MESSAGE : FIXED_LENGTH_MESSAGE;
        lengthParam_ = streamSize < 0 ? -streamSize : streamSize;
    }
}

const char* InterfaceElement::c_str() const
{
    // One buffer per thread, shared by all elements: two results used in one expression show the
    // same text.
    thread_local char text[256];
    std::snprintf(text, sizeof(text), "%s/%d", name_, id_);
    return text;
}

} // namespace Ostrel
