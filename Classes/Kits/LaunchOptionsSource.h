#pragma once

#include "Classes/Kits/PushBackendKit.h"

/// What the game needs of the application delegate, which derives from this.
class LaunchOptionsSource : public Pelma::Singleton<LaunchOptionsSource>
{
public:
    /// The payload of the notification that opened the application, once.
    virtual std::optional<PushPayload> dequeueLaunchOptions() = 0;
};
