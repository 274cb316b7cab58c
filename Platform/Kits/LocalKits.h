#pragma once

#include "Platform/Kits/LocalAdvertising.h"
#include "Platform/Kits/LocalAnalytics.h"
#include "Platform/Kits/LocalAttribution.h"
#include "Platform/Kits/LocalCrashReporter.h"
#include "Platform/Kits/LocalGameCenter.h"
#include "Platform/Kits/LocalPushBackend.h"
#include "Platform/Kits/LocalRemoteNotifications.h"
#include "Platform/Kits/LocalSocialNetwork.h"

/// The desktop's stand-ins for all the outside services; they send nothing anywhere. The application delegate holds
/// one of these from before the launch, and so does a test that needs a kit. See Docs/Services.md.
struct LocalKits
{
    /// `delegate` gets the answers to the registration for remote notifications.
    explicit LocalKits(Pelma::HelperAppDelegate* delegate = nullptr)
        : remoteNotifications(delegate)
    {
    }

    LocalAdvertising advertising;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalCrashReporter crashReporter;
    LocalGameCenter gameCenter;
    LocalPushBackend pushBackend;
    LocalRemoteNotifications remoteNotifications;
    LocalSocialNetwork socialNetwork;
};
