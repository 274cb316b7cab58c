#include "Libs/connection/Protocol/ClientInterface.h"

#include "Libs/connection/Protocol/ClientMessageHandlers.h"
#include "Libs/network/Messages/InterfaceMinder.h"

#include <memory>
#include <vector>

using Ostrel::InterfaceElement;

namespace ClientInterface
{
Ostrel::InterfaceMinder gMinder("ClientInterface");

namespace
{
constexpr int LENGTH_FIELD_SIZE = 2;

constexpr struct
{
    const char* name;
    int length;
} AVATAR_UPDATES[] = {
    {"avatarUpdateNoAliasFullPosYawPitchRoll", 12},
    {"avatarUpdateNoAliasFullPosYawPitch", 11},
    {"avatarUpdateNoAliasFullPosYaw", 10},
    {"avatarUpdateNoAliasFullPosNoDir", 9},
    {"avatarUpdateNoAliasOnGroundYawPitchRoll", 10},
    {"avatarUpdateNoAliasOnGroundYawPitch", 9},
    {"avatarUpdateNoAliasOnGroundYaw", 8},
    {"avatarUpdateNoAliasOnGroundNoDir", 7},
    {"avatarUpdateNoAliasNoPosYawPitchRoll", 7},
    {"avatarUpdateNoAliasNoPosYawPitch", 6},
    {"avatarUpdateNoAliasNoPosYaw", 5},
    {"avatarUpdateNoAliasNoPosNoDir", 4},
    {"avatarUpdateAliasFullPosYawPitchRoll", 9},
    {"avatarUpdateAliasFullPosYawPitch", 8},
    {"avatarUpdateAliasFullPosYaw", 7},
    {"avatarUpdateAliasFullPosNoDir", 6},
    {"avatarUpdateAliasOnGroundYawPitchRoll", 7},
    {"avatarUpdateAliasOnGroundYawPitch", 6},
    {"avatarUpdateAliasOnGroundYaw", 5},
    {"avatarUpdateAliasOnGroundNoDir", 4},
    {"avatarUpdateAliasNoPosYawPitchRoll", 4},
    {"avatarUpdateAliasNoPosYawPitch", 3},
    {"avatarUpdateAliasNoPosYaw", 2},
    {"avatarUpdateAliasNoPosNoDir", 1},
};

std::vector<std::unique_ptr<ClientMessageRouter>> gHandlers;

template <class Handler, class... Members>
Handler* makeHandler(Members... members)
{
    return static_cast<Handler*>(gHandlers.emplace_back(std::make_unique<Handler>(members...)).get());
}

template <class Args>
const InterfaceElement& fixed(const char* name, int length, void (ServerConnection::*member)(const Args&))
{
    return gMinder.add(name, Ostrel::FIXED_LENGTH_MESSAGE, length, makeHandler<ClientMessageHandler<Args>>(member));
}

const InterfaceElement& variable(const char* name, ClientVarLenMessageHandler::Member member)
{
    return gMinder.add(name, Ostrel::VARIABLE_LENGTH_MESSAGE, LENGTH_FIELD_SIZE,
                       makeHandler<ClientVarLenMessageHandler>(member));
}

const InterfaceElement& variable(const char* name, ClientVarLenMessageHandlerEx::Member member)
{
    return gMinder.add(name, Ostrel::VARIABLE_LENGTH_MESSAGE, LENGTH_FIELD_SIZE,
                       makeHandler<ClientVarLenMessageHandlerEx>(member));
}

const InterfaceElement& sizedByEntity(const char* name, ClientCallbackMessageHandler::Member member,
                                      ClientCallbackMessageHandler::SizeMember sizeMember)
{
    return gMinder.add(name, Ostrel::CALLBACK_LENGTH_MESSAGE, 0,
                       makeHandler<ClientCallbackMessageHandler>(member, sizeMember));
}

ExposedMessageRange addAvatarUpdates()
{
    auto* pHandler = makeHandler<ClientVarLenMessageHandlerEx>(&ServerConnection::avatarUpdate);
    int lastID = 0;
    for (const auto& [name, length] : AVATAR_UPDATES)
    {
        lastID = gMinder.add(name, Ostrel::FIXED_LENGTH_MESSAGE, length, pHandler).id();
    }
    return {lastID + 1 - static_cast<int>(std::size(AVATAR_UPDATES)), lastID};
}
} // namespace

// Each definition takes the next id, so their order is the protocol.
const InterfaceElement& authenticate = fixed("authenticate", 4, &ServerConnection::authenticate);
const InterfaceElement& bandwidthNotification =
    fixed("bandwidthNotification", 4, &ServerConnection::bandwidthNotification);
const InterfaceElement& updateFrequencyNotification =
    fixed("updateFrequencyNotification", 1, &ServerConnection::updateFrequencyNotification);
const InterfaceElement& setGameTime = fixed("setGameTime", 4, &ServerConnection::setGameTime);
const InterfaceElement& resetEntities = fixed("resetEntities", 1, &ServerConnection::resetEntities);
const InterfaceElement& createBasePlayer = variable("createBasePlayer", &ServerConnection::createBasePlayer);
const InterfaceElement& createCellPlayer = variable("createCellPlayer", &ServerConnection::createCellPlayer);
const InterfaceElement& spaceData = variable("spaceData", &ServerConnection::spaceData);
const InterfaceElement& createEntity = variable("createEntity", &ServerConnection::createEntity);
const InterfaceElement& createEntityDetailed =
    variable("createEntityDetailed", &ServerConnection::createEntityDetailed);
const InterfaceElement& updateEntity = variable("updateEntity", &ServerConnection::updateEntity);
const InterfaceElement& enterAoI = fixed("enterAoI", 5, &ServerConnection::enterAoI);
const InterfaceElement& enterAoIOnVehicle = fixed("enterAoIOnVehicle", 9, &ServerConnection::enterAoIOnVehicle);
const InterfaceElement& leaveAoI = variable("leaveAoI", &ServerConnection::leaveAoI);
const InterfaceElement& tickSync = fixed("tickSync", 1, &ServerConnection::tickSync);
const InterfaceElement& relativePositionReference =
    fixed("relativePositionReference", 1, &ServerConnection::relativePositionReference);
const InterfaceElement& relativePosition = fixed("relativePosition", 12, &ServerConnection::relativePosition);
const InterfaceElement& setVehicle = fixed("setVehicle", 8, &ServerConnection::setVehicle);
const InterfaceElement& selectAliasedEntity = fixed("selectAliasedEntity", 1, &ServerConnection::selectAliasedEntity);
const InterfaceElement& selectEntity = fixed("selectEntity", 4, &ServerConnection::selectEntity);
const InterfaceElement& selectPlayerEntity = fixed("selectPlayerEntity", 1, &ServerConnection::selectPlayerEntity);
const ExposedMessageRange Range::avatarUpdateRange = addAvatarUpdates();
const InterfaceElement& detailedPosition = fixed("detailedPosition", 28, &ServerConnection::detailedPosition);
const InterfaceElement& forcedPosition = fixed("forcedPosition", 36, &ServerConnection::forcedPosition);
const InterfaceElement& controlEntity = fixed("controlEntity", 5, &ServerConnection::controlEntity);
const InterfaceElement& voiceData = variable("voiceData", &ServerConnection::voiceData);
const InterfaceElement& restoreClient = variable("restoreClient", &ServerConnection::restoreClient);
const InterfaceElement& switchBaseApp = variable("switchBaseApp", &ServerConnection::switchBaseApp);
const InterfaceElement& resourceHeader = variable("resourceHeader", &ServerConnection::resourceHeader);
const InterfaceElement& resourceFragment = variable("resourceFragment", &ServerConnection::resourceFragment);
const InterfaceElement& loggedOff = fixed("loggedOff", 1, &ServerConnection::loggedOff);
const InterfaceElement& nestedEntityProperty =
    variable("nestedEntityProperty", &ServerConnection::nestedEntityProperty);
const InterfaceElement& sliceEntityProperty = variable("sliceEntityProperty", &ServerConnection::sliceEntityProperty);

// Methods take half of the ids that are left, properties the rest.
const InterfaceElement& entityMethod =
    sizedByEntity("entityMethod", &ServerConnection::entityMethod, &ServerConnection::entityMethodGetStreamSize);
const ExposedMethodMessageRange Range::entityMethodRange(entityMethod.id(), gMinder.addRange(entityMethod, 2));
const InterfaceElement& entityProperty =
    sizedByEntity("entityProperty", &ServerConnection::entityProperty, &ServerConnection::entityPropertyGetStreamSize);
const ExposedPropertyMessageRange Range::entityPropertyRange(entityProperty.id(), gMinder.addRange(entityProperty, 1));

void registerWithInterface(Ostrel::NetworkInterface& networkInterface)
{
    gMinder.registerWithInterface(networkInterface);
}
} // namespace ClientInterface
