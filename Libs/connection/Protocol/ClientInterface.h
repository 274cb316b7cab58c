#pragma once

#include "Libs/connection/Protocol/ClientInterfaceArgs.h"
#include "Libs/connection/Protocol/ExposedMessageRange.h"

namespace Ostrel
{
class InterfaceElement;
class InterfaceMinder;
class NetworkInterface;
} // namespace Ostrel

/// The messages that the base server sends to a client.
namespace ClientInterface
{
extern Ostrel::InterfaceMinder gMinder;

/// Serves every message on the socket, whose extension data must be its ServerConnection.
void registerWithInterface(Ostrel::NetworkInterface& networkInterface);

extern const Ostrel::InterfaceElement& authenticate;
extern const Ostrel::InterfaceElement& bandwidthNotification;
extern const Ostrel::InterfaceElement& updateFrequencyNotification;
extern const Ostrel::InterfaceElement& setGameTime;
extern const Ostrel::InterfaceElement& resetEntities;
extern const Ostrel::InterfaceElement& createBasePlayer;
extern const Ostrel::InterfaceElement& createCellPlayer;
extern const Ostrel::InterfaceElement& spaceData;
extern const Ostrel::InterfaceElement& createEntity;
extern const Ostrel::InterfaceElement& createEntityDetailed;
extern const Ostrel::InterfaceElement& updateEntity;
extern const Ostrel::InterfaceElement& enterAoI;
extern const Ostrel::InterfaceElement& enterAoIOnVehicle;
extern const Ostrel::InterfaceElement& leaveAoI;
extern const Ostrel::InterfaceElement& tickSync;
extern const Ostrel::InterfaceElement& relativePositionReference;
extern const Ostrel::InterfaceElement& relativePosition;
extern const Ostrel::InterfaceElement& setVehicle;
extern const Ostrel::InterfaceElement& selectAliasedEntity;
extern const Ostrel::InterfaceElement& selectEntity;
extern const Ostrel::InterfaceElement& selectPlayerEntity;
extern const Ostrel::InterfaceElement& detailedPosition;
extern const Ostrel::InterfaceElement& forcedPosition;
extern const Ostrel::InterfaceElement& controlEntity;
extern const Ostrel::InterfaceElement& voiceData;
extern const Ostrel::InterfaceElement& restoreClient;
extern const Ostrel::InterfaceElement& switchBaseApp;
extern const Ostrel::InterfaceElement& resourceHeader;
extern const Ostrel::InterfaceElement& resourceFragment;
extern const Ostrel::InterfaceElement& loggedOff;
extern const Ostrel::InterfaceElement& nestedEntityProperty;
extern const Ostrel::InterfaceElement& sliceEntityProperty;
extern const Ostrel::InterfaceElement& entityMethod;
extern const Ostrel::InterfaceElement& entityProperty;

namespace Range
{
/// The routine position updates; see AvatarUpdateFormat.
extern const ExposedMessageRange avatarUpdateRange;

extern const ExposedMethodMessageRange entityMethodRange;
extern const ExposedPropertyMessageRange entityPropertyRange;
} // namespace Range
} // namespace ClientInterface
