/*
 * Draws a sector as two backgrounds, each clipped to its own polygon. A change of angles, centre
 * or progress rebuilds both polygons at once, so Draw only has to apply them.
 */
#include "Classes/UICommon/Indicators/UICircleProgress.h"

#include "Engine/Core/Math/MathConstants.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
void DrawClipped(UIControlBackground& background, const Polygon2& polygon, const UIGeometricData& geometry)
{
    background.SetClipPolygon(polygon, UIGeometricData());
    background.Draw(geometry);
    background.RemoveClipPolygon();
}
} // namespace

// A segment count of 0 is raised to 1, because BuildPolygons divides by it.
UICircleProgress::UICircleProgress(unsigned segments, const Vector2& centre, float radius, float startAngle,
                                   float endAngle)
    : restBackground(MakeRef<UIControlBackground>())
    , progressBackground(MakeRef<UIControlBackground>())
    , segments(std::max(static_cast<int>(segments), 1))
    , centre(centre)
    , radius(radius)
    , startAngle(startAngle)
    , endAngle(endAngle)
{
    BuildPolygons();
}

void UICircleProgress::SetAngles(float newStartAngle, float newEndAngle)
{
    startAngle = newStartAngle;
    endAngle = newEndAngle;
    BuildPolygons();
}

void UICircleProgress::SetCenter(const Vector2& newCentre)
{
    centre = newCentre;
    BuildPolygons();
}

void UICircleProgress::SetProgress(float newProgress)
{
    // NaN fails the comparison and becomes 0.
    progress = newProgress > 0 ? std::min(newProgress, 1.0f) : 0;
    BuildPolygons();
}

void UICircleProgress::Draw(const UIGeometricData& geometry)
{
    DrawClipped(*restBackground, restPolygon, geometry);
    DrawClipped(*progressBackground, progressPolygon, geometry);
}

Vector2 UICircleProgress::GetArcPoint(float fraction) const
{
    const float angle = Lerp(startAngle, endAngle, fraction);
    // Screen y grows downwards, so subtracting the cosine goes up: angle 0 gives a point straight
    // above the centre, and a quarter turn one to its left.
    return centre - Vector2(std::sin(angle), std::cos(angle)) * radius;
}

/// Two fans round the centre that start at the two ends of the arc and meet at the progress.
void UICircleProgress::BuildPolygons()
{
    const auto count = static_cast<float>(segments);
    // The cap keeps full progress inside the last segment: with 8 segments, 0.5 gives 4, but 1
    // gives 7 instead of 8.
    const int splitSegment = std::min(static_cast<int>(progress * count), segments - 1);

    progressPolygon.points = {centre};
    for (int corner = 0; corner <= splitSegment; ++corner)
    {
        progressPolygon.AddPoint(GetArcPoint(static_cast<float>(corner) / count));
    }
    progressPolygon.AddPoint(GetArcPoint(progress));

    restPolygon.points = {centre};
    // Runs back from the end of the arc. With 4 segments and progress 0.6 the split is 2: the
    // filled fan takes corners 0, 1 and 2, this one 4 and 3, and both close at 0.6.
    for (int corner = segments; corner > splitSegment; --corner)
    {
        restPolygon.AddPoint(GetArcPoint(static_cast<float>(corner) / count));
    }
    restPolygon.AddPoint(GetArcPoint(progress));
}
