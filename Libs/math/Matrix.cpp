#include "Libs/math/Matrix.h"

#include <algorithm>
#include <numbers>

using NQ::Vector3;
using NQ::Vector4;

namespace
{
struct SinCos
{
    explicit SinCos(double angle)
        : sin(std::sin(angle))
        , cos(std::cos(angle))
    {
    }

    double sin;
    double cos;
};

Vector4 axis(double x, double y, double z)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0.f};
}

Vector3 normalised(Vector3 v)
{
    v.normalise();
    return v;
}

constexpr Vector4 NO_TRANSLATION{0.f, 0.f, 0.f, 1.f};
} // namespace

void Matrix::row(int index, const Vector4& v)
{
    m_[index][0] = v.x;
    m_[index][1] = v.y;
    m_[index][2] = v.z;
    m_[index][3] = v.w;
}

Vector3 Matrix::applyVector(const Vector3& v) const
{
    return v.x * (*this)[0] + v.y * (*this)[1] + v.z * (*this)[2];
}

float Matrix::getDeterminant() const
{
    return (*this)[0].dotProduct((*this)[1].crossProduct((*this)[2]));
}

bool Matrix::invert(const Matrix& source)
{
    const float determinant = source.getDeterminant();
    if (determinant == 0.f)
    {
        return false;
    }

    // The columns of the adjugate are the cross products of the rows.
    Matrix inverse = source;
    for (int column = 0; column < 3; ++column)
    {
        const Vector3 cofactors = source[(column + 1) % 3].crossProduct(source[(column + 2) % 3]) / determinant;
        for (int row = 0; row < 3; ++row)
        {
            inverse(row, column) = cofactors[row];
        }
    }

    const Vector3 offset = -inverse.applyVector(source[3]);
    inverse.row(3, {offset.x, offset.y, offset.z, source(3, 3)});
    *this = inverse;
    return true;
}

void Matrix::multiply(const Matrix& a, const Matrix& b)
{
    Matrix product;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            for (int i = 0; i < 4; ++i)
            {
                product(row, column) += a(row, i) * b(i, column);
            }
        }
    }
    *this = product;
}

void Matrix::setRotateX(float angle)
{
    const SinCos a(angle);
    *this = {axis(1, 0, 0), axis(0, a.cos, a.sin), axis(0, -a.sin, a.cos), NO_TRANSLATION};
}

void Matrix::setRotateY(float angle)
{
    const SinCos a(angle);
    *this = {axis(a.cos, 0, -a.sin), axis(0, 1, 0), axis(a.sin, 0, a.cos), NO_TRANSLATION};
}

void Matrix::setRotate(float yaw, float pitch, float roll)
{
    const SinCos y(yaw);
    const SinCos p(pitch);
    const SinCos r(roll);
    row(0, axis(y.cos * r.cos, p.cos * r.sin, -y.sin * r.cos + y.cos * r.sin * p.sin));
    row(1, axis(-y.cos * r.sin, p.cos * r.cos, y.sin * r.sin + y.cos * r.cos * p.sin));
    row(2, axis(y.sin * p.cos, -p.sin, p.cos * y.cos));
    row(3, NO_TRANSLATION);
}

void Matrix::setRotateInverse(float yaw, float pitch, float roll)
{
    setRotate(yaw, pitch, roll);
    std::swap(m_[0][1], m_[1][0]);
    std::swap(m_[0][2], m_[2][0]);
    std::swap(m_[1][2], m_[2][1]);
}

float Matrix::pitch() const
{
    return -std::asin(std::clamp(normalised((*this)[2]).y, -1.f, 1.f));
}

float Matrix::roll() const
{
    const Vector3 right = normalised((*this)[0]);
    const Vector3 forward = normalised((*this)[2]);

    const float cosPitch = std::sqrt(forward.z * forward.z + forward.x * forward.x);
    if (cosPitch == 0.f)
    {
        return 0.f;
    }

    const float cosRoll = (forward.z * right.x - forward.x * right.z) / cosPitch;
    if (cosRoll <= -1.f)
    {
        return std::numbers::pi_v<float>;
    }
    if (cosRoll >= 1.f)
    {
        return 0.f;
    }
    return right.y < 0.f ? -std::acos(cosRoll) : std::acos(cosRoll);
}
