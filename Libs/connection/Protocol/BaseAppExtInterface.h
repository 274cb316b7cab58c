#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/connection/Protocol/ExposedMessageRange.h"
#include "Libs/connection/Protocol/PackedAngles.h"
#include "Libs/math/Vector3.h"

namespace Ostrel
{
class InterfaceElement;
class InterfaceMinder;
} // namespace Ostrel

/// The messages that a client sends to the base server.
namespace BaseAppExtInterface
{
extern Ostrel::InterfaceMinder gMinder;

extern const Ostrel::InterfaceElement& baseAppLogin;
extern const Ostrel::InterfaceElement& authenticate;
extern const Ostrel::InterfaceElement& avatarUpdateImplicit;
extern const Ostrel::InterfaceElement& avatarUpdateExplicit;
extern const Ostrel::InterfaceElement& avatarUpdateWardImplicit;
extern const Ostrel::InterfaceElement& avatarUpdateWardExplicit;
extern const Ostrel::InterfaceElement& ackPhysicsCorrection;
extern const Ostrel::InterfaceElement& ackWardPhysicsCorrection;
extern const Ostrel::InterfaceElement& requestEntityUpdate;
extern const Ostrel::InterfaceElement& enableEntities;
extern const Ostrel::InterfaceElement& restoreClientAck;
extern const Ostrel::InterfaceElement& disconnectClient;
extern const Ostrel::InterfaceElement& cellEntityMethod;
extern const Ostrel::InterfaceElement& baseEntityMethod;

namespace Range
{
extern const ExposedMethodMessageRange cellEntityMethodRange;
extern const ExposedMethodMessageRange baseEntityMethodRange;
} // namespace Range

// The bodies of the fixed-length messages; see StructMessage.h.

struct authenticateArgs
{
    SessionKey key;
};

struct avatarUpdateImplicitArgs
{
    NQ::Vector3 position;
    YawPitchRoll direction;
    std::uint8_t moveReference;
};

struct avatarUpdateExplicitArgs
{
    SpaceID spaceID;
    EntityID vehicleID;
    NQ::Vector3 position;
    YawPitchRoll direction;
    std::uint8_t onGround;
    std::uint8_t moveReference;
};

struct avatarUpdateWardImplicitArgs
{
    EntityID ward;
    NQ::Vector3 position;
    YawPitchRoll direction;
};

struct avatarUpdateWardExplicitArgs
{
    EntityID ward;
    SpaceID spaceID;
    EntityID vehicleID;
    NQ::Vector3 position;
    YawPitchRoll direction;
    std::uint8_t onGround = 0; // never set for a ward
};

struct ackWardPhysicsCorrectionArgs
{
    EntityID ward;
    std::uint8_t unused = 0;
};

struct restoreClientAckArgs
{
    std::int32_t unused = 0;
};

/// The body of the messages that have nothing to say: one byte of 0.
struct NoArgs
{
    std::uint8_t unused = 0;
};
} // namespace BaseAppExtInterface
