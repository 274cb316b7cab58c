#pragma once

#include "Libs/math/Direction3D.h"
#include "Libs/math/Vector3.h"
#include "Libs/network/Address.h"

#include <cstdint>

using EntityID = int32_t;
using SpaceID = int32_t;
using EntityTypeID = uint16_t;

constexpr EntityID NULL_ENTITY_ID = 0;
constexpr SpaceID NULL_SPACE_ID = 0;

/// Names one entry of a space's data. It has the layout of an address, but here all three fields count.
struct SpaceEntryID
{
    uint32_t ip = 0;
    uint16_t port = 0;
    uint16_t tag = 0;

    auto operator<=>(const SpaceEntryID&) const = default;
};

/// Where an entity on the server can be reached.
struct EntityMailBoxRef
{
    EntityID id = NULL_ENTITY_ID;
    Ostrel::Address addr;

    bool operator==(const EntityMailBoxRef&) const = default;
};

static_assert(sizeof(Ostrel::Address) == 8 && sizeof(SpaceEntryID) == 8 && sizeof(EntityMailBoxRef) == 12 &&
                  sizeof(Direction3D) == 12,
              "Streamed as they lie in memory");
