#pragma once

#include "Libs/math/Vector3.h"

/// A point for the gun to track; any component below this marks it as not set.
inline constexpr float kNotSet = -100500.0f;
inline bool IsAimSet(float value)
{
    return value > -100499.0f;
}

/// Where the gun is to point: under the camera's aim, a recorded point, or a fixed direction. The camera controller
/// chooses the gun rotator's provider.
class AimingPointProvider
{
public:
    virtual void GetAimingPoint(NQ::Vector3& point) = 0;

protected:
    ~AimingPointProvider() = default;
};

/// The point under the camera's aim, in server axes, as the player controller last found it.
class CameraAimingPointProvider final : public AimingPointProvider
{
public:
    void GetAimingPoint(NQ::Vector3& out) override { out = point; }

    /// The point that the gun was tracking, kept over the next refresh of the player controller.
    void HoldPoint(const NQ::Vector3& held)
    {
        point = held;
        hold = true;
    }

    bool hold = false;
    NQ::Vector3 point;
};
