#pragma once

#include "Engine/Core/Base/Singleton.h"

/// The platform's permission to receive notifications.
class RemoteNotifications : public Pelma::Singleton<RemoteNotifications>
{
public:
    /// For alerts, badges and sounds. The user is asked the first time; the application delegate gets the answer.
    virtual void Register() = 0;
    virtual bool AreAlertsAllowed() const = 0;
};
