/*
 * Keeps one device kind for the whole program and gives each kind its name.
 */
#include "Classes/Framework/DeviceKind.h"

#include <cstddef>

namespace
{
eTarvoDevice currentKind = eTarvoDevice::Tablet;
}

eTarvoDevice GetDeviceKind()
{
    return currentKind;
}

void SetDeviceKind(eTarvoDevice kind)
{
    currentKind = kind;
}

const std::string& GetDeviceKindName(eTarvoDevice kind)
{
    // Indexed by the enum's value, so the order must match it: MiniTablet is 1.
    static const std::string names[] = {"Phone", "MiniTablet", "Tablet"};
    return names[static_cast<std::size_t>(kind)];
}
