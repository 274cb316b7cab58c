#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/network/Address.h"

/// Where the login server sends a client that it has admitted. Streams as it lies in memory.
struct LoginReplyRecord
{
    Ostrel::Address serverAddr = Ostrel::Address::NONE;

    /// The key to show there.
    SessionKey sessionKey = 0;
};

static_assert(sizeof(LoginReplyRecord) == 12);
