#pragma once

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/network/Bundle.h"
#include "Libs/network/Messages/InterfaceElement.h"

#include <algorithm>
#include <cstring>

// The record of a fixed-length message has no padding between its fields, but may have some behind the last. So it is
// copied by the length that the message's definition gives, not by its size.

template <PlainValue Args>
void addStructMessage(Ostrel::Bundle& bundle, const Ostrel::InterfaceElement& message, const Args& args,
                      Ostrel::ReliableType reliable = Ostrel::RELIABLE_DRIVER)
{
    const std::size_t length = std::min<std::size_t>(message.lengthParam(), sizeof(Args));
    std::memcpy(bundle.startStructMessage(message, reliable), &args, length);
}

template <PlainValue Args>
Args readStructMessage(BinaryIStream& body)
{
    Args args{};
    const int length = std::min<int>(body.remainingLength(), sizeof(Args));
    std::memcpy(static_cast<void*>(&args), body.retrieve(length), length);
    return args;
}
