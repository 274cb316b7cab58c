#pragma once

#include "Classes/Kits/RemoteNotifications.h"
#include "Platform/Kits/LocalKit.h"

namespace Pelma
{
class HelperAppDelegate;
}

/// The script plays the user, whose first answer is kept in the user defaults.
class LocalRemoteNotifications final : public RemoteNotifications, public LocalKit
{
public:
    explicit LocalRemoteNotifications(Pelma::HelperAppDelegate* delegate);

    void Register() override;
    bool AreAlertsAllowed() const override;

private:
    void FinishRegistration();
    Pelma::Json::Members DescribeState() const override { return {{"alerts_allowed", AreAlertsAllowed()}}; }

    Pelma::HelperAppDelegate* delegate; // may be null
};
