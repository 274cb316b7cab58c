#pragma once

#include <cstdint>

/// Which variants of hangar notification may pop up over a screen, a bit for each.
enum NotificationMask : std::int32_t
{
    NOTIFICATIONS_NONE = 0,
    NOTIFICATIONS_DEFAULT = 5,
    NOTIFICATIONS_ALL = 31,
};
