#pragma once

#include <string>

/// The form factor, which picks layouts, option defaults and the settings section kept on the server.
enum class eTarvoDevice
{
    Phone = 0,
    MiniTablet = 1,
    Tablet = 2
};

/// A tablet until `GameCore` has measured the screen.
eTarvoDevice GetDeviceKind();
void SetDeviceKind(eTarvoDevice kind);

/// "Phone", "MiniTablet" or "Tablet".
const std::string& GetDeviceKindName(eTarvoDevice kind = GetDeviceKind());
