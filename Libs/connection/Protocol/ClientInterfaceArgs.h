#pragma once

#include "Libs/connection/BasicTypes.h"

/// The bodies of the server's fixed-length messages. Each lies in memory as it does on the wire, apart from padding
/// at its end (see StructMessage.h). Flags are bytes, because the wire may hold any value in them.
namespace ClientInterface
{
struct authenticateArgs
{
    SessionKey key;
};

struct bandwidthNotificationArgs
{
    std::int32_t bandwidth;
};

struct updateFrequencyNotificationArgs
{
    std::uint8_t ticksPerSecond;
};

struct setGameTimeArgs
{
    GameTime gameTime;
};

struct resetEntitiesArgs
{
    std::uint8_t keepPlayerOnBase;
};

struct enterAoIArgs
{
    EntityID id;
    IDAlias alias;
};

struct enterAoIOnVehicleArgs
{
    EntityID id;
    EntityID vehicleID;
    IDAlias alias;
};

struct tickSyncArgs
{
    std::uint8_t tickByte;
};

struct relativePositionReferenceArgs
{
    std::uint8_t moveReference;
};

struct relativePositionArgs
{
    NQ::Vector3 position;
};

struct setVehicleArgs
{
    EntityID passengerID;
    EntityID vehicleID;
};

struct selectAliasedEntityArgs
{
    IDAlias alias;
};

struct selectEntityArgs
{
    EntityID id;
};

struct selectPlayerEntityArgs
{
    std::uint8_t unused;
};

struct detailedPositionArgs
{
    EntityID id;
    NQ::Vector3 position;
    Direction3D direction;
};

struct forcedPositionArgs
{
    EntityID id;
    SpaceID spaceID;
    EntityID vehicleID;
    NQ::Vector3 position;
    Direction3D direction;
};

struct controlEntityArgs
{
    EntityID id;
    std::uint8_t isGained;
};

struct loggedOffArgs
{
    std::uint8_t reason;
};

/// The head of a resourceFragment message; the data follow.
struct ResourceFragmentArgs
{
    static constexpr std::uint8_t LAST = 1;

    std::uint16_t id;
    std::uint8_t seq;
    std::uint8_t flags;
};
} // namespace ClientInterface
