/*
 * Makes unit quaternions and turns them into matrices for row vectors.
 */
#include "Engine/Core/Math/Quaternion.h"

#include "Engine/Core/Math/MathConstants.h"

namespace Pelma
{
Quaternion Quaternion::MakeRotation(const Vector3& axis, float radians)
{
    const Vector3 imaginary = axis.Normalized() * std::sin(radians / 2.0f);
    return {imaginary.x, imaginary.y, imaginary.z, std::cos(radians / 2.0f)};
}

Quaternion Quaternion::MakeRotation(const Vector3& from, const Vector3& to)
{
    constexpr float kOppositeCosine = -0.999999f;
    const Vector3 start = from.Normalized();
    const Vector3 end = to.Normalized();
    const float cosine = start.DotProduct(end);
    if (cosine < kOppositeCosine)
    {
        // Any axis across the two will do.
        const Vector3 aside = std::abs(start.x) < 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // `aside` is never parallel to `start`, so the cross product has a direction, which the
        // other `MakeRotation` normalizes.
        return MakeRotation(start.CrossProduct(aside), kPi);
    }
    const Vector3 axis = start.CrossProduct(end);
    // The sine on the axis and 1 + cosine in w normalize to the half angle: at 90 degrees 1 and 1
    // become 0.7071 each. A zero input gives no rotation.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Normalized() const
{
    const float length = Vector4(x, y, z, w).Length();
    return length > 0.0f ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion();
}

Matrix4 Quaternion::GetMatrix() const
{
    Matrix4 result;
    // Expects unit length. A quarter turn about z has z = w = 0.7071, making this row (0, 1, 0): x
    // turns to y.
    result.SetAxis(0, {1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)});
    result.SetAxis(1, {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)});
    result.SetAxis(2, {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)});
    return result;
}
} // namespace Pelma
