#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Math/Vector4.h"

namespace Pelma
{
/// A transform of row vectors (`point * matrix`): rows 0 to 2 are the x, y and z axes and row 3 is the translation.
/// In `a * b`, `a` applies first. The identity by default.
struct Matrix4
{
    static const Matrix4 Identity;

    static Matrix4 MakeTranslation(const Vector3& translation);
    static Matrix4 MakeScale(float scale);
    static Matrix4 MakeScale(const Vector3& scale);
    /// Clockwise, seen from the tip of the axis.
    static Matrix4 MakeRotation(const Vector3& axis, float radians);
    /// The right-handed view matrix: the camera looks along its -z.
    static Matrix4 MakeLookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

    Vector3 GetAxis(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
    void SetAxis(int row, const Vector3& axis);
    Vector3 GetTranslationVector() const { return GetAxis(3); }
    void SetTranslationVector(const Vector3& translation) { SetAxis(3, translation); }

    /// False, with `inverse` untouched, when there is none.
    bool GetInverse(Matrix4& inverse) const;
    Matrix4 GetTransposed() const;

    /// With w = 1 and no perspective division.
    Vector3 TransformPoint(const Vector3& point) const;
    /// With w = 0.
    Vector3 TransformDirection(const Vector3& direction) const;

    Matrix4 operator*(const Matrix4& other) const;
    Matrix4& operator*=(const Matrix4& other) { return *this = *this * other; }
    bool operator==(const Matrix4&) const = default;

    /// By row, then column.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

inline constexpr Matrix4 Matrix4::Identity{};

Vector4 operator*(const Vector4& vector, const Matrix4& matrix);

inline Vector3 operator*(const Vector3& point, const Matrix4& matrix)
{
    return matrix.TransformPoint(point);
}
} // namespace Pelma
