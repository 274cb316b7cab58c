/*
 * Draws a horizontal bar as a run of filled rectangles. The SetValue overloads turn values into
 * intervals, each given by its end and colour, and Draw goes through them from left to right,
 * starting each one a gap after the end of the last. The marker, when there is one, is painted
 * over them. Fill combines each colour with the stored parent colour.
 */
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIHangarTankBaseParamBar);

namespace
{
constexpr float kFull = 100;
constexpr float kGap = 2;
constexpr float kMarkerWidth = 2;

constexpr Color kCommonColor{1, 0.4f, 0};
constexpr Color kGainColor{0.36f, 0.84f, 0};
constexpr Color kLossColor{0.64f, 0.05f, 0.05f};
constexpr Color kRestColor{1, 1, 1, 0.2f};
constexpr Color kSingleValueColor{1, 0.8f, 0};
constexpr Color kMarkerColor{0, 0, 0, 0.3f};

float RoundToPoint(float value)
{
    return std::floor(value + 0.5f);
}
} // namespace

void UIHangarTankBaseParamBar::SetValue(float current, float reference, float compared, float potential)
{
    marker = reference;
    // The lower value ends the common part and the higher one the gain or loss: from 40 to 55, the
    // common colour runs to 40 and the gain colour to 55.
    intervals = {{std::min(current, compared), kCommonColor}};
    if (current != compared)
    {
        intervals.push_back({std::max(current, compared), compared > current ? kGainColor : kLossColor});
    }
    intervals.push_back({potential, kRestColor});
}

void UIHangarTankBaseParamBar::SetValue(float value)
{
    marker.reset();
    intervals = {{std::clamp(value, 0.0f, kFull), kSingleValueColor}, {kFull, kRestColor}};
}

void UIHangarTankBaseParamBar::SetParentColor(const Color& color)
{
    // Kept here too, since Fill combines the interval colours with it.
    parentColor = color;
    UIControl::SetParentColor(color);
}

void UIHangarTankBaseParamBar::Draw(const UIGeometricData& geometry)
{
    const float pixel = VirtualCoordinatesSystem::Instance()->GetPhysicalToVirtualFactor();
    // Cuts the gap to whole physical pixels: at a factor of 0.75 it is 2 pixels, or 1.5 units.
    const float gap = std::floor(kGap / pixel) * pixel;
    const Rect rect = geometry.GetUnrotatedRect();
    const float left = RoundToPoint(rect.x);
    const float width = rect.dx - gap;
    const auto placeOf = [&](float value) { return RoundToPoint(left + width * value / kFull); };

    float start = left;
    for (const Interval& interval : intervals)
    {
        float end = placeOf(interval.end);
        // What is nearly full must not look full.
        if (interval.end < kFull && end > start + 2 * gap && end - start + gap >= width)
        {
            end -= gap + pixel;
        }
        // An interval that ends at or before its start is not drawn, such as the rest when
        // `potential` is no higher than the values before it.
        if (end > start)
        {
            Fill({start, rect.y, end - start, rect.dy}, interval.color);
        }
        start = end + gap;
    }
    if (marker)
    {
        Fill({placeOf(*marker), rect.y, kMarkerWidth, rect.dy}, kMarkerColor);
    }
}

void UIHangarTankBaseParamBar::Fill(const Rect& rect, const Color& color) const
{
    RenderManager& renderer = *RenderManager::Instance();
    renderer.SetColor(UIControlBackground::CombineColors(color, parentColor, GetBackground()->GetColorInheritType()));
    RenderHelper::FillRect(rect);
    renderer.ResetColor();
}

void UIHangarTankBaseParamBar::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* bar = dynamic_cast<const UIHangarTankBaseParamBar*>(source))
    {
        intervals = bar->intervals;
        marker = bar->marker;
    }
}
