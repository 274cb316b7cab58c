#pragma once

#include "Engine/Core/Math/Matrix4.h"

namespace Pelma
{
/// A rotation; none by default.
struct Quaternion
{
    /// Anticlockwise, seen from the tip of the axis: the opposite of `Matrix4::MakeRotation`.
    static Quaternion MakeRotation(const Vector3& axis, float radians);
    /// The shortest rotation that turns one direction into another.
    static Quaternion MakeRotation(const Vector3& from, const Vector3& to);

    Quaternion Normalized() const;
    Matrix4 GetMatrix() const;
    bool operator==(const Quaternion&) const = default;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};
} // namespace Pelma
