/*
 * Draws a captcha text as a PNG. Each character is a set of strokes from a table, which is scaled,
 * tilted and shifted at random, then drawn as rows of overlapping dots on a canvas of ink amounts.
 * Two thin scratches cross the whole, and the ink is at last blended from paper to ink colour.
 */
#include "DevServer/Portal/CaptchaPicture.h"

#include "DevServer/Support/Png.h"
#include "DevServer/Support/Secrets.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace DevServer
{
namespace
{
constexpr int kWidth = 300;
constexpr int kHeight = 100;
constexpr int kMargin = 20;
constexpr int kPaper[] = {214, 208, 192};
constexpr int kInk[] = {30, 36, 42};
constexpr float kPixelsPerUnit = 6.0f;
constexpr float kPenRadius = 2.6f;
constexpr float kScratchRadius = 0.4f;

using Point = std::complex<float>;
/// A smooth line through the points.
using Stroke = std::vector<Point>;

/// In a box of 6 by 10 units, y down; in the order of the alphabet.
const std::vector<Stroke> kGlyphs[] = {
    {{{0.2f, 2.2f}, {1.2f, 0.5f}, {3, 0}, {5, 0.8f}, {5.4f, 3}, {3.5f, 6}, {0, 10}}, {{0, 10}, {6, 10}}},
    {{{0.4f, 1.2f}, {2.8f, 0}, {5.2f, 1.4f}, {4.8f, 3.8f}, {2.4f, 4.7f}},
     {{2.4f, 4.7f}, {5.2f, 5.8f}, {5.5f, 8.4f}, {2.8f, 10}, {0, 8.7f}}},
    {{{4.5f, 10}, {4.5f, 0}}, {{4.5f, 0}, {0, 7}}, {{0, 7}, {6.2f, 7}}},
    {{{5.4f, 0}, {1, 0}},
     {{1, 0}, {0.6f, 4.6f}},
     {{0.6f, 4.6f}, {3.2f, 3.8f}, {5.6f, 5.6f}, {5.2f, 8.8f}, {2.6f, 10}, {0, 8.8f}}},
    {{{4.8f, 0}, {2, 1.4f}, {0.3f, 5.4f}, {0.9f, 9}, {3.2f, 10}, {5.6f, 8.2f}, {5.2f, 5.2f}, {2.8f, 4.3f}, {0.3f, 6}}},
    {{{0, 0}, {6, 0}}, {{6, 0}, {3.4f, 5}, {2, 10}}},
    {{{3, 4.6f}, {0.8f, 3}, {1.1f, 0.8f}, {3, 0}, {4.9f, 0.8f}, {5.2f, 3}, {3, 4.6f}},
     {{3, 4.6f}, {0.4f, 6.4f}, {0.7f, 9}, {3, 10}, {5.3f, 9}, {5.6f, 6.4f}, {3, 4.6f}}},
    {{{1.2f, 10}, {4, 8.6f}, {5.7f, 4.6f}, {5.1f, 1}, {2.8f, 0}, {0.4f, 1.8f}, {0.8f, 4.8f}, {3.2f, 5.7f}, {5.7f, 4}}},
};
// The middle of the 6 by 10 box, about which glyphs are scaled and tilted.
constexpr Point kGlyphCentre{3, 5};

/// How much ink each pixel has, from 0 to 1.
using Canvas = std::vector<float>;

// Maps a random 0 to `-limit` and `UINT32_MAX` to `limit`.
float Jitter(float limit)
{
    return limit * (2.0f * static_cast<float>(RandomKey()) / static_cast<float>(UINT32_MAX) - 1.0f);
}

void DrawDot(Canvas& canvas, Point centre, float radius)
{
    // The 2 extra pixels make up for the cut-off fractions and the soft edge. The loops are
    // clipped to the canvas, so strokes may run over its border.
    const int reach = static_cast<int>(radius) + 2;
    const int column = static_cast<int>(centre.real());
    const int row = static_cast<int>(centre.imag());
    for (int y = std::max(row - reach, 0); y <= std::min(row + reach, kHeight - 1); ++y)
    {
        for (int x = std::max(column - reach, 0); x <= std::min(column + reach, kWidth - 1); ++x)
        {
            const float distance = std::abs(Point(static_cast<float>(x), static_cast<float>(y)) - centre);
            float& ink = canvas[y * kWidth + x];
            // The edge fades over one pixel: with radius 2.6, ink is full up to a distance of 2.1
            // and gone at 3.1. Taking the maximum, not the sum, keeps overlapping dots from
            // darkening each other.
            ink = std::max(ink, std::clamp(radius + 0.5f - distance, 0.0f, 1.0f));
        }
    }
}

/// A Catmull-Rom spline, as overlapping dots.
void DrawStroke(Canvas& canvas, const Stroke& points, float radius)
{
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < last; ++i)
    {
        // At either end of the stroke the end point stands in for the missing neighbour, so a
        // stroke of two points comes out straight.
        const Point a = points[std::max(i - 1, 0)];
        const Point b = points[i];
        const Point c = points[i + 1];
        const Point d = points[std::min(i + 2, last)];
        // About two dots per pixel: a span of 12 pixels gives 25 steps. The added 1 avoids a
        // division by zero when two points coincide.
        const int dots = static_cast<int>(2.0f * std::abs(c - b)) + 1;
        for (int dot = 0; dot <= dots; ++dot)
        {
            const float t = static_cast<float>(dot) / static_cast<float>(dots);
            const Point bend = 2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a);
            // Gives `b` at t = 0 and `c` at t = 1, so the curve passes through every point and the
            // pieces join.
            DrawDot(canvas, b + 0.5f * t * (c - a + t * bend), radius);
        }
    }
}

void DrawGlyph(Canvas& canvas, char character, Point centre)
{
    // Multiplying by this complex number scales and turns a point in one step: 5.6 to 6.4 pixels
    // per unit, and up to 0.2 radians either way.
    const Point scaleAndTilt = std::polar(kPixelsPerUnit + Jitter(0.4f), Jitter(0.2f));
    // The character must be in `kCaptchaAlphabet`, whose order the table has to follow. Each
    // stroke is a copy, so the table stays unchanged.
    for (Stroke stroke : kGlyphs[kCaptchaAlphabet.find(character)])
    {
        for (Point& point : stroke)
        {
            point = centre + (point - kGlyphCentre) * scaleAndTilt;
        }
        DrawStroke(canvas, stroke, kPenRadius);
    }
}

void DrawScratch(Canvas& canvas)
{
    Stroke stroke;
    // Five points, at x = 0, 75, 150, 225 and 300, each up to 40 pixels above or below the middle.
    for (int x = 0; x <= kWidth; x += kWidth / 4)
    {
        stroke.emplace_back(static_cast<float>(x), kHeight / 2.0f + Jitter(kHeight / 2.5f));
    }
    DrawStroke(canvas, stroke, kScratchRadius);
}

std::string EncodePng(const Canvas& canvas)
{
    std::string pixels;
    for (const float shade : canvas)
    {
        for (int channel = 0; channel < 3; ++channel)
        {
            // Half a pixel's ink, for example, turns the red channel into 122, midway between 214
            // and 30.
            pixels += static_cast<char>(std::lround(std::lerp(kPaper[channel], kInk[channel], shade)));
        }
    }
    return EncodeRgbPng(kWidth, kHeight, pixels);
}
} // namespace

std::string DrawCaptcha(std::string_view text)
{
    Canvas canvas(kWidth * kHeight);
    // Four characters get 260 / 4 = 65 pixels each, with the first centred at 52.5. An empty text
    // leaves only the scratches.
    const float advance = static_cast<float>(kWidth - 2 * kMargin) / static_cast<float>(text.size());
    float x = kMargin + advance / 2;
    for (const char character : text)
    {
        DrawGlyph(canvas, character, {x + Jitter(2), kHeight / 2.0f + Jitter(7)});
        x += advance;
    }
    DrawScratch(canvas);
    DrawScratch(canvas);
    return EncodePng(canvas);
}
} // namespace DevServer
