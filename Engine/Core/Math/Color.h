/*
 * Holds a colour as four floats and does plain arithmetic on them. The binary operators do the
 * work on copies; the compound ones call them and assign the result. Nothing limits the range, so
 * sums may pass 1 on the way to a result that is scaled back.
 */
#pragma once

namespace Pelma
{
/// Red, green, blue and alpha, nominally 0 to 1 and never clamped. The arithmetic includes alpha. White by default.
struct Color
{
    // Only declared here, because `Color` is still incomplete inside its own body; the values
    // follow the struct.
    static const Color White;
    static const Color Black;
    /// White with no alpha, so that a fade from it does not darken.
    static const Color Transparent;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f)
        : r(r)
        , g(g)
        , b(b)
        , a(a)
    {
    }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    // Two opaque colours differ by an alpha of 0, so a difference is a step to add to a colour,
    // not one to draw.
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    /// Component by component.
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled too: half of opaque white is half transparent. Use `WithAlpha` afterwards to
    // keep the opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    friend constexpr Color operator*(float factor, const Color& value) { return value * factor; }

    constexpr Color& operator+=(const Color& other) { return *this = *this + other; }
    constexpr Color& operator-=(const Color& other) { return *this = *this - other; }
    constexpr Color& operator*=(const Color& other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    constexpr Color& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// `inline` lets each source file that includes this header share one definition.
inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Transparent{1.0f, 1.0f, 1.0f, 0.0f};
} // namespace Pelma
