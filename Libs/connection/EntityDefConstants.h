#pragma once

#include "Libs/cstdzr/MD5.h"

/// What the connection must know of the entity definitions that the client was built with.
struct EntityDefConstants
{
    /// Sent at log-on, so that the server can refuse a client built from other definitions.
    MD5::Digest digest;

    // The largest number of exposed methods of any entity type. They decide which methods need a sub-id.
    int maxExposedClientMethodCount = 0;
    int maxExposedBaseMethodCount = 0;
    int maxExposedCellMethodCount = 0;
};
