/*
 * Supplies the fallback size callback, which asserts and otherwise answers -1, meaning a one-byte
 * length field.
 */
#include "Libs/network/Messages/InputMessageHandler.h"

#include "Libs/cstdzr/Debug.h"

namespace Ostrel
{

int InputMessageHandler::getMessageStreamSize(const NetworkInterface& /*networkInterface*/, MessageID /*msgID*/) const
{
    ZR_ASSERT(!"The handler of a callback-length message must override getMessageStreamSize");
    return -1;
}

} // namespace Ostrel
