#include "Libs/connection/Protocol/BaseAppExtInterface.h"

#include "Libs/network/Messages/InterfaceMinder.h"

using Ostrel::InterfaceElement;

namespace BaseAppExtInterface
{
Ostrel::InterfaceMinder gMinder("BaseAppExtInterface");

namespace
{
const InterfaceElement& fixed(const char* name, int length)
{
    return gMinder.add(name, Ostrel::FIXED_LENGTH_MESSAGE, length, nullptr);
}

const InterfaceElement& variable(const char* name)
{
    return gMinder.add(name, Ostrel::VARIABLE_LENGTH_MESSAGE, sizeof(std::uint16_t), nullptr);
}
} // namespace

// Each definition takes the next id, so their order is the protocol.
const InterfaceElement& baseAppLogin = variable("baseAppLogin");
const InterfaceElement& authenticate = fixed("authenticate", 4);
const InterfaceElement& avatarUpdateImplicit = fixed("avatarUpdateImplicit", 16);
const InterfaceElement& avatarUpdateExplicit = fixed("avatarUpdateExplicit", 25);
const InterfaceElement& avatarUpdateWardImplicit = fixed("avatarUpdateWardImplicit", 19);
const InterfaceElement& avatarUpdateWardExplicit = fixed("avatarUpdateWardExplicit", 28);
const InterfaceElement& ackPhysicsCorrection = fixed("ackPhysicsCorrection", 1);
const InterfaceElement& ackWardPhysicsCorrection = fixed("ackWardPhysicsCorrection", 5);
const InterfaceElement& requestEntityUpdate = variable("requestEntityUpdate");
const InterfaceElement& enableEntities = fixed("enableEntities", 1);
const InterfaceElement& restoreClientAck = fixed("restoreClientAck", 4);
const InterfaceElement& disconnectClient = fixed("disconnectClient", 1);

// Cell methods take half of the ids that are left, base methods the rest.
const InterfaceElement& cellEntityMethod = variable("cellEntityMethod");
const ExposedMethodMessageRange Range::cellEntityMethodRange(cellEntityMethod.id(),
                                                             gMinder.addRange(cellEntityMethod, 2));
const InterfaceElement& baseEntityMethod = variable("baseEntityMethod");
const ExposedMethodMessageRange Range::baseEntityMethodRange(baseEntityMethod.id(),
                                                             gMinder.addRange(baseEntityMethod, 1));
} // namespace BaseAppExtInterface
