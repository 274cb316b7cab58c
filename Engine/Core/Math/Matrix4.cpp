/*
 * Builds, combines and inverts transforms by working on whole rows, through `GetRow` and `SetRow`.
 * The makers start from the identity and overwrite only the rows or cells they need, so the last
 * column stays 0, 0, 0, 1. Products go through the vector-times-matrix operator at the end, which
 * fixes the order: the left matrix applies first.
 */
#include "Engine/Core/Math/Matrix4.h"

#include <utility>

namespace Pelma
{
namespace
{
constexpr int kSize = 4;
// Compared with the pivot as it stands, not in proportion to the matrix's other values.
constexpr float kSmallestPivot = 1e-12f;

Vector4 GetRow(const Matrix4& matrix, int row)
{
    return {matrix.GetAxis(row), matrix.m[row][3]};
}

void SetRow(Matrix4& matrix, int row, const Vector4& values)
{
    matrix.SetAxis(row, values.xyz());
    matrix.m[row][3] = values.w;
}
} // namespace

Matrix4 Matrix4::MakeTranslation(const Vector3& translation)
{
    Matrix4 result;
    result.SetTranslationVector(translation);
    return result;
}

Matrix4 Matrix4::MakeScale(float scale)
{
    return MakeScale({scale, scale, scale});
}

Matrix4 Matrix4::MakeScale(const Vector3& scale)
{
    Matrix4 result;
    for (int axis = 0; axis < 3; ++axis)
    {
        result.m[axis][axis] = scale[axis];
    }
    return result;
}

Matrix4 Matrix4::MakeRotation(const Vector3& axis, float radians)
{
    // The axis may have any length but zero: a zero axis would leave just the identity scaled by
    // the cosine.
    const Vector3 unit = axis.Normalized();
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);

    Matrix4 result;
    for (int row = 0; row < 3; ++row)
    {
        const Vector3 basis = Identity.GetAxis(row);
        const Vector3 along = unit * unit[row];
        // The part along the axis stays and the part across it turns. A quarter turn about z sends
        // x to x cross z, which is (0, -1, 0): clockwise. Swapping the cross product's operands
        // would reverse the turn.
        result.SetAxis(row, along + (basis - along) * cosine + basis.CrossProduct(unit) * sine);
    }
    return result;
}

Matrix4 Matrix4::MakeLookAt(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    const Vector3 back = (eye - target).Normalized();
    // `up` need not be perpendicular to the view, but must not be parallel to it, or `right`
    // becomes zero and the matrix flattens the scene.
    const Vector3 right = up.CrossProduct(back).Normalized();

    Matrix4 camera;
    camera.SetAxis(0, right);
    camera.SetAxis(1, back.CrossProduct(right));
    camera.SetAxis(2, back);
    // The three axes are perpendicular unit vectors, so the transpose undoes the camera's
    // rotation. The translation is kept out of `camera`, since transposing would move it into the
    // last column, and goes first, to bring the eye to the origin before turning.
    return MakeTranslation(-eye) * camera.GetTransposed();
}

void Matrix4::SetAxis(int row, const Vector3& axis)
{
    m[row][0] = axis.x;
    m[row][1] = axis.y;
    m[row][2] = axis.z;
}

bool Matrix4::GetInverse(Matrix4& inverse) const
{
    // Gauss-Jordan elimination: the row operations that turn `left` into the identity turn `right` into the inverse.
    Matrix4 left = *this;
    Matrix4 right;
    for (int column = 0; column < kSize; ++column)
    {
        int best = column;
        for (int row = column + 1; row < kSize; ++row)
        {
            // The largest candidate becomes the pivot. A quarter turn about z has about 0 at the
            // top left, so dividing by the diagonal without a swap would fail although an inverse
            // exists.
            best = std::abs(left.m[row][column]) > std::abs(left.m[best][column]) ? row : best;
        }
        std::swap(left.m[column], left.m[best]);
        std::swap(right.m[column], right.m[best]);

        const float pivot = left.m[column][column];
        // Written as a negation so that a NaN pivot is refused as well.
        if (!(std::abs(pivot) > kSmallestPivot))
        {
            return false;
        }

        const Vector4 leftPivotRow = GetRow(left, column) / pivot;
        const Vector4 rightPivotRow = GetRow(right, column) / pivot;
        for (int row = 0; row < kSize; ++row)
        {
            // Read before `SetRow` changes the row, because both sides need the same factor.
            const float factor = left.m[row][column];
            SetRow(left, row, row == column ? leftPivotRow : GetRow(left, row) - leftPivotRow * factor);
            SetRow(right, row, row == column ? rightPivotRow : GetRow(right, row) - rightPivotRow * factor);
        }
    }
    // Written only on success and from a local, so `inverse` may be the matrix being inverted.
    inverse = right;
    return true;
}

Matrix4 Matrix4::GetTransposed() const
{
    Matrix4 result;
    for (int row = 0; row < kSize; ++row)
    {
        SetRow(result, row, {m[0][row], m[1][row], m[2][row], m[3][row]});
    }
    return result;
}

Vector3 Matrix4::TransformPoint(const Vector3& point) const
{
    // The last column is ignored, so this suits affine matrices; for a projection multiply a
    // `Vector4` and divide by w.
    return TransformDirection(point) + GetTranslationVector();
}

Vector3 Matrix4::TransformDirection(const Vector3& direction) const
{
    return GetAxis(0) * direction.x + GetAxis(1) * direction.y + GetAxis(2) * direction.z;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const
{
    Matrix4 result;
    for (int row = 0; row < kSize; ++row)
    {
        // Each row of the product is this matrix's row transformed by `other`. Collecting them in
        // `result` keeps the operands intact for `a *= a`.
        SetRow(result, row, GetRow(*this, row) * other);
    }
    return result;
}

Vector4 operator*(const Vector4& vector, const Matrix4& matrix)
{
    return GetRow(matrix, 0) * vector.x + GetRow(matrix, 1) * vector.y + GetRow(matrix, 2) * vector.z +
           GetRow(matrix, 3) * vector.w;
}
} // namespace Pelma
