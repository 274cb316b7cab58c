#pragma once

#include "Classes/Options/Player/VehicleMarkerSettings.h"

enum eMarkerOptionsType
{
    MARKER_TYPE_ENEMY,
    MARKER_TYPE_ALLY,
    MARKER_TYPE_DEAD,
    MARKER_TYPE_COUNT
};

/// The battle HUD switches to the alternate mode together with its team panels.
enum eMarkerOptionsMode
{
    MARKER_MODE_STANDARD,
    MARKER_MODE_ALTERNATE,
    MARKER_MODE_COUNT
};

/// The marker settings of every type of vehicle in both modes.
struct VehicleTypeSettings
{
    VehicleMarkerSettings& GetMarkerSettings(eMarkerOptionsType type, eMarkerOptionsMode mode)
    {
        return entries[type][mode];
    }

    const VehicleMarkerSettings& GetMarkerSettings(eMarkerOptionsType type, eMarkerOptionsMode mode) const
    {
        return entries[type][mode];
    }

    VehicleMarkerSettings entries[MARKER_TYPE_COUNT][MARKER_MODE_COUNT];
};
