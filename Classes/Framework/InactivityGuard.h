#pragma once

#include "Classes/NQ/ConnectionManager.h"

#include <optional>

/// After a frame in which the game stood still for too long, the server has given the connection up already.
namespace InactivityGuard
{
/// Until the server has named its time-out. A time-out of 0 means that it has none.
constexpr int kTimeoutUnknown = -1;

/// The reason to disconnect for, if there is one. Times are in seconds.
inline std::optional<ConnectionManager::eDisconnectReason> Judge(float frameTime, int serverTimeout, bool connected)
{
    constexpr float kAssumedTimeout = 40.0f;
    if (serverTimeout < 0 && connected && frameTime > kAssumedTimeout)
    {
        return ConnectionManager::REASON_CONNECTION_LOST;
    }
    if (serverTimeout > 0 && frameTime > float(serverTimeout))
    {
        return ConnectionManager::REASON_INACTIVITY;
    }
    return std::nullopt;
}
} // namespace InactivityGuard
