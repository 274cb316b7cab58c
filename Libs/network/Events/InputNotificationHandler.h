#pragma once

namespace Ostrel
{

/// Told when a descriptor is ready.
class InputNotificationHandler
{
public:
    virtual ~InputNotificationHandler() = default;
    virtual int handleInputNotification(int fd) = 0;
};

} // namespace Ostrel
