#pragma once

#include "Engine/Core/Math/Vector3.h"

/// How the hangar's camera feels. Angles are in degrees, times in seconds, and "pixels" are virtual points.
struct HangarCameraTuning
{
    /// The developer options of the group "Hangar 3D".
    static HangarCameraTuning FromOptions();

    float minPitch = 10.0f;
    float maxPitch = 90.0f;
    float minFov = 20.0f;
    float maxFov = 100.0f;
    float verticalRadiusScale = 1.0f;

    float pixelsToYaw = 0.5f;
    float pixelsToPitch = 0.5f;
    float pinchToFov = 0.01f;
    float maxYawVelocity = 200.0f;
    float maxPitchVelocity = 200.0f;
    float deceleration = 100.0f;

    float defaultRadius = 10.0f;
    float defaultYaw = 45.0f;
    float defaultPitch = 20.0f;
    float defaultFov = 60.0f;
    Pelma::Vector3 defaultOffset;

    float idleWaitTime = 2.0f;
    float idleAnimationTime = 2.0f;
    float idleAnimationAngle = 10.0f;
    float idleBackWaitTime = 2.0f;
    float idleBackAnimationTime = 2.0f;
    bool idleBackAnimation = true;

    bool operator==(const HangarCameraTuning&) const = default;
};
