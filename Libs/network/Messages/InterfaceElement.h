#pragma once

#include "Libs/network/Messages/UnpackedMessageHeader.h"

namespace Ostrel
{

class Bundle;
class InputMessageHandler;
class Packet;

/// How the length of a message is known, and what its length parameter means.
enum LengthStyle : int8_t
{
    FIXED_LENGTH_MESSAGE = 0,    ///< The parameter is the payload size.
    VARIABLE_LENGTH_MESSAGE = 1, ///< The parameter is the width of the length field, 1 to 4.
    CALLBACK_LENGTH_MESSAGE = 2, ///< The handler decides when the message arrives. Cannot be sent as it is.
    INVALID_MESSAGE = 3
};

/// Describes one message of a protocol, and codes the length in its header.
///
/// A header is the id, the length field if any, and for a request the reply id and the offset of the next request.
/// A length that does not fit its field is escaped: the field is all ones, the true length takes the place of the
/// payload's first four bytes, and those follow the payload.
class InterfaceElement
{
public:
    static constexpr MessageID REPLY_MESSAGE_ID = 255;
    static constexpr int REQUEST_FIELDS_SIZE = sizeof(ReplyID) + sizeof(uint16_t);
    static constexpr int ESCAPED_LENGTH_SIZE = sizeof(int32_t);

    static const InterfaceElement REPLY;

    constexpr InterfaceElement() = default;

    /// The name is not copied.
    constexpr InterfaceElement(const char* name, MessageID id, LengthStyle lengthStyle, int lengthParam,
                               InputMessageHandler* pHandler = nullptr)
        : id_(id)
        , lengthStyle_(lengthStyle)
        , lengthParam_(lengthParam)
        , name_(name)
        , pHandler_(pHandler)
    {
    }

    MessageID id() const { return id_; }
    void id(MessageID id) { id_ = id; }
    LengthStyle lengthStyle() const { return lengthStyle_; }
    int lengthParam() const { return lengthParam_; }
    const char* name() const { return name_; }
    InputMessageHandler* pHandler() const { return pHandler_; }
    void pHandler(InputMessageHandler* pHandler) { pHandler_ = pHandler; }

    /// The id and the length field; -1 while the style is not resolved.
    int headerSize() const
    {
        return lengthStyle_ == FIXED_LENGTH_MESSAGE      ? 1
               : lengthStyle_ == VARIABLE_LENGTH_MESSAGE ? 1 + lengthParam_
                                                         : -1;
    }

    /// False if this length takes the escape.
    bool canHandleLength(int length) const
    {
        const bool hasNarrowField = lengthStyle_ == VARIABLE_LENGTH_MESSAGE && lengthParam_ >= 1 && lengthParam_ <= 3;
        return !hasNarrowField || length < (1 << (8 * lengthParam_)) - 1;
    }

    /// Completes the header of the last message of a bundle. Returns 0, or -1.
    int compressLength(char* header, int length, Bundle& bundle, bool isRequest) const;

    /// Returns the payload length of a received message, or -1. Undoes an escape in place, and then sets
    /// `*pWasEscaped`. The header must lie within the packet.
    int expandLength(char* header, Packet* pPacket, bool isRequest, bool* pWasEscaped = nullptr) const;

    /// Turns a callback-length element into a fixed or variable one by asking its handler.
    void updateLengthDetails(const NetworkInterface& networkInterface);

    /// "name/id", valid until the next call.
    const char* c_str() const;

private:
    bool hasValidWidth() const { return lengthParam_ >= 1 && lengthParam_ <= 4; }
    int payloadOffset(bool isRequest) const { return headerSize() + (isRequest ? REQUEST_FIELDS_SIZE : 0); }
    int specialCompressLength(char* header, int length, Bundle& bundle, bool isRequest) const;
    int specialExpandLength(char* header, Packet* pPacket, bool isRequest) const;

    MessageID id_ = 0;
    LengthStyle lengthStyle_ = INVALID_MESSAGE;
    int32_t lengthParam_ = 0;
    const char* name_ = "";
    InputMessageHandler* pHandler_ = nullptr;
};

inline constexpr InterfaceElement InterfaceElement::REPLY("Reply", REPLY_MESSAGE_ID, VARIABLE_LENGTH_MESSAGE, 4);

} // namespace Ostrel
