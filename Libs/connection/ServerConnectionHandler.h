#pragma once

#include "Libs/connection/LogOnStatus.h"

#include <string>

/// Is told when a log-on ends and when the connection is gone.
class ServerConnectionHandler
{
public:
    virtual ~ServerConnectionHandler() = default;

    virtual void onLoggedOff() = 0;
    virtual void onLoggedOn() = 0;
    virtual void onLogOnFailure(const LogOnStatus& status, const std::string& message) = 0;
};
