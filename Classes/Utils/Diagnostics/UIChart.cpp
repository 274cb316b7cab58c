/*
 * Turns a list of values into coloured rectangles and fills them each frame. The setters for data,
 * range and geometry store their input and call GenerateRectRenderData, which clamps or averages
 * the values, then lays out one rectangle and one colour per bar. Draw only shifts those
 * rectangles to the control's place on screen. The bars take their colours from a single palette
 * that is built once and read by every chart.
 */
#include "Classes/Utils/Diagnostics/UIChart.h"

#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/UIGeometricData.h"

#include <algorithm>
#include <cmath>

namespace
{
/// The colours the bars shade through, shared by every chart.
class ColorInterpolation
{
public:
    static const Pelma::Vector<Pelma::Color>& Palette()
    {
        // Built on the first call and constant from then on, so the returned reference stays valid
        // for the charts.
        static const ColorInterpolation palette;
        return palette.colors;
    }

private:
    ColorInterpolation()
    {
        AddColor(Pelma::Color(1.0f, 0.0f, 0.0f, 1.0f));
        AddColor(Pelma::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }

    /// Walks from the last colour to the new one along the edges of the colour cube, one channel at a time, never
    /// through black or white: red to green passes yellow. Only pure corners are reached.
    void AddColor(const Pelma::Color& target)
    {
        // The first colour has nothing to walk from and is stored as it is; a repeat of the last
        // colour is simply stored again.
        if (colors.empty() || colors.back() == target)
        {
            colors.push_back(target);
            return;
        }
        Pelma::Color current = colors.back();
        while (!(current == target))
        {
            bool stepped = false;
            // From red (1, 0, 0) to green (0, 1, 0), clearing red first would give black and is
            // refused, so green is raised and yellow is stored. The next pass clears red and
            // reaches the target. One channel changes per pass, because each step must start from
            // the colour just stored.
            for (int channel = 0; channel < 3 && !stepped; ++channel)
            {
                if (std::fabs(Channel(current, channel) - Channel(target, channel)) < 1e-7f)
                {
                    continue;
                }
                Pelma::Color next = current;
                Channel(next, channel) = Channel(target, channel);
                if (IsCorner(next) && !IsBlackOrWhite(next))
                {
                    colors.push_back(next);
                    current = next;
                    stepped = true;
                }
            }
            // No allowed step is left, as for a target that is black, white or not a pure corner.
            // Leaving here keeps the loop from running forever.
            if (!stepped)
            {
                return;
            }
        }
    }

    static float& Channel(Pelma::Color& color, int channel)
    {
        return channel == 0 ? color.r : channel == 1 ? color.g : color.b;
    }
    static float Channel(const Pelma::Color& color, int channel)
    {
        return channel == 0 ? color.r : channel == 1 ? color.g : color.b;
    }
    static bool IsCorner(const Pelma::Color& color)
    {
        const auto pure = [](float value) { return value == 0.0f || value == 1.0f; };
        return pure(color.r) && pure(color.g) && pure(color.b);
    }
    static bool IsBlackOrWhite(const Pelma::Color& color) { return (color.r == color.g && color.g == color.b); }

    Pelma::Vector<Pelma::Color> colors;
};

Pelma::Color Lerp(const Pelma::Color& from, const Pelma::Color& to, float fraction)
{
    return Pelma::Color(from.r + (to.r - from.r) * fraction, from.g + (to.g - from.g) * fraction,
                        from.b + (to.b - from.b) * fraction, from.a + (to.a - from.a) * fraction);
}
} // namespace

UIChart::UIChart(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    // Has the palette built along with the first chart instead of during a later rebuild.
    ColorInterpolation::Palette();
}

void UIChart::SetDataSource(const Pelma::Vector<float>& source)
{
    values = source;
    GenerateRectRenderData();
}

void UIChart::SetMinMax(float min, float max)
{
    if (min == range.first && max == range.second)
    {
        return;
    }
    range = {min, max};
    GenerateRectRenderData();
}

float UIChart::GetVerticalScale() const
{
    return GetSize().y / (range.second - range.first);
}

void UIChart::SetRect(const Pelma::Rect& rect, bool absolute)
{
    UIControl::SetRect(rect, absolute);
    GenerateRectRenderData();
}

void UIChart::SetPosition(const Pelma::Vector2& position, bool absolute)
{
    UIControl::SetPosition(position, absolute);
    GenerateRectRenderData();
}

void UIChart::SetSize(const Pelma::Vector2& size)
{
    if (size == GetSize())
    {
        return;
    }
    UIControl::SetSize(size);
    GenerateRectRenderData();
}

float UIChart::Clamped(float value) const
{
    // The upper bound is never let below the lower one, because std::clamp is undefined for such a
    // pair. A range of 10 to 5 pins every value to 10.
    return std::clamp(value, range.first, std::max(range.first, range.second));
}

void UIChart::GenerateRectRenderData()
{
    // Cleared before the check for empty data, so that an empty source removes the old bars. The
    // bars and colours are refilled in step, and Draw relies on their equal length.
    shownValues.clear();
    bars.clear();
    colors.clear();
    if (values.empty())
    {
        return;
    }
    const Pelma::Vector2 size = GetSize();
    const float column = size.x / static_cast<float>(values.size());
    float barWidth = column;
    // A width of 100 with 40 values gives columns of 2.5 points, and each value gets its own bar.
    // With 400 values the column is 0.25 and averaging takes over.
    if (column > 1.0f)
    {
        for (float value : values)
        {
            shownValues.push_back(Clamped(value));
        }
    }
    else
    {
        // At most a point per value: each bar is the mean of the values whose columns end in its point.
        barWidth = 1.0f;
        float sum = 0.0f;
        int count = 0;
        float position = 0.0f;
        for (float value : values)
        {
            sum += value;
            ++count;
            // True when this column reaches or crosses the next whole point. With a column of 0.25
            // the fourth value runs from 0.75 to 1.0 and closes the first bar, so each bar
            // averages four values.
            if (std::floor(position + column) > position)
            {
                // The mean is clamped, not the single values, so those outside the range still
                // count in full.
                shownValues.push_back(Clamped(sum / static_cast<float>(count)));
                sum = 0.0f;
                count = 0;
            }
            position += column;
        }
    }
    const float scale = GetVerticalScale();
    const float base = range.second * scale;
    const Pelma::Vector<Pelma::Color>& palette = ColorInterpolation::Palette();
    const std::size_t shown = shownValues.size();
    for (std::size_t bar = 0; bar < shown; ++bar)
    {
        const float value = shownValues[bar];
        // y grows downwards, so a bar starts at its top and its height reaches down to base. For a
        // range of 0 to 60 and a height of 120 the scale is 2 and base is 120: a value of 45 gives
        // y = 30 and a height of 90.
        bars.emplace_back(barWidth * static_cast<float>(bar), base - scale * value, barWidth, scale * value);
        // Maps the bar's position onto the palette's intervals. With red, yellow and green, four
        // bars get t = 0, 0.5, 1 and 1.5: red, halfway to yellow, yellow, halfway to green.
        const float t = static_cast<float>(bar) / static_cast<float>(shown) * static_cast<float>(palette.size() - 1);
        std::size_t index = static_cast<std::size_t>(t);
        float fraction = t - static_cast<float>(index);
        // Should rounding bring t up to the last colour, the final interval is used at its end, so
        // that index + 1 stays inside the palette.
        if (index >= palette.size() - 1)
        {
            index = palette.size() - 2;
            fraction = 1.0f;
        }
        colors.push_back(Lerp(palette[index], palette[index + 1], fraction));
    }
}

void UIChart::Draw(const Pelma::UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    Pelma::RenderManager* renderer = Pelma::RenderManager::Instance();
    const Pelma::Color previous = renderer->GetColor();
    const Pelma::Vector2 origin = geometry.GetUnrotatedRect().GetPosition();
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
    {
        renderer->SetColor(colors[bar]);
        // The copy keeps the stored bar in local coordinates for the next frame.
        Pelma::Rect rect = bars[bar];
        rect.x += origin.x;
        rect.y += origin.y;
        Pelma::RenderHelper::FillRect(rect);
    }
    renderer->SetColor(previous);
}
