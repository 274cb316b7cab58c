#pragma once

#include "Libs/math/Vector3.h"
#include "Libs/math/Vector4.h"

/// A row-major transform for row vectors (p' = p * M). Rows 0 to 2 are the axes, row 3 the translation.
class Matrix
{
public:
    static const Matrix identity;

    /// All zero.
    constexpr Matrix() = default;

    constexpr Matrix(const NQ::Vector4& r0, const NQ::Vector4& r1, const NQ::Vector4& r2, const NQ::Vector4& r3)
        : m_{{r0.x, r0.y, r0.z, r0.w}, {r1.x, r1.y, r1.z, r1.w}, {r2.x, r2.y, r2.z, r2.w}, {r3.x, r3.y, r3.z, r3.w}}
    {
    }

    void setZero() { *this = {}; }
    void setIdentity() { *this = identity; }
    void row(int index, const NQ::Vector4& v);
    void translation(const NQ::Vector3& v) { row(3, {v.x, v.y, v.z, 1.f}); }

    float& operator()(int row, int column) { return m_[row][column]; }
    float operator()(int row, int column) const { return m_[row][column]; }
    NQ::Vector3 operator[](int row) const { return {m_[row][0], m_[row][1], m_[row][2]}; }
    NQ::Vector3 applyToUnitAxisVector(int axis) const { return (*this)[axis]; }

    NQ::Vector3 applyVector(const NQ::Vector3& v) const;
    NQ::Vector3 applyPoint(const NQ::Vector3& v) const { return applyVector(v) + (*this)[3]; }
    void applyVector(NQ::Vector3& out, const NQ::Vector3& v) const { out = applyVector(v); }
    void applyPoint(NQ::Vector3& out, const NQ::Vector3& v) const { out = applyPoint(v); }

    /// Of the upper-left 3 x 3 block.
    float getDeterminant() const;

    /// The affine inverse. Fails, changing nothing, if there is none.
    bool invert() { return invert(*this); }
    bool invert(const Matrix& source);

    /// this = a * b; either may be this matrix.
    void multiply(const Matrix& a, const Matrix& b);
    void postMultiply(const Matrix& other) { multiply(*this, other); }

    void setRotateX(float angle);
    void setRotateY(float angle);

    /// The z axis is the forward direction; a positive pitch points it down. With roll on top of yaw and pitch this
    /// is not a true rotation: the cross terms are left out, and callers rely on these very products.
    void setRotate(float yaw, float pitch, float roll);

    /// The transpose of setRotate().
    void setRotateInverse(float yaw, float pitch, float roll);

    float pitch() const;
    float roll() const;

    bool operator==(const Matrix&) const = default;

private:
    float m_[4][4] = {};
};

inline constexpr Matrix Matrix::identity({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
