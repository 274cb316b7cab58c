/*
 * Clips a control's outline against a straight line and draws the background inside what is left.
 * The clipping runs on update, for readers of the clipped outline, and again on draw, because the
 * crop point can be animated in place.
 */
#include "Classes/Lobby/Quests/Screens/UICroppedControl.h"

#include "Classes/Utils/MathHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UICroppedControl);

namespace
{
/// How far a crossing may lie beyond an edge's ends and still count as on it.
constexpr float kOnEdgeTolerance = 0.0001f;
} // namespace

UICroppedControl::UICroppedControl(const Rect& rect)
    : UIControl(rect)
{
}

RefPtr<UIControl> UICroppedControl::Clone()
{
    return CloneInto(MakeRef<UICroppedControl>());
}

Animation* UICroppedControl::CropPointAnimation(const Vector2& target, float seconds,
                                                Interpolation::FuncType interpolation, int track)
{
    return Animate(&cropPoint, target, seconds, interpolation, track);
}

void UICroppedControl::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    ClipOutline();
}

void UICroppedControl::ClipOutline()
{
    outline = GetLocalGeometricData().GetPolygon();
    clipped.Clear();
    const Line cut(cropPoint, cropDirection);
    const int count = outline.GetPointCount();
    for (int i = 0; i < count && clipped.GetPointCount() < MAX_CLIPPED_VERTICES; ++i)
    {
        const Vector2& vertex = outline.points[i];
        const Vector2& next = outline.points[(i + 1) % count];
        // The sign of the cross product picks the side. With direction (1, 0) and the point at y
        // 10, a vertex at y 20 gives 10 and stays, while one at y 5 gives -5 and goes.
        if (cropDirection.x * (vertex.y - cropPoint.y) - cropDirection.y * (vertex.x - cropPoint.x) > 0.0f)
        {
            clipped.AddPoint(vertex);
        }
        Vector2 crossing;
        // The limit is tested again because the vertex above may have taken the last place.
        if (clipped.GetPointCount() < MAX_CLIPPED_VERTICES &&
            Segment{vertex, next}.Intersect(cut, crossing, kOnEdgeTolerance))
        {
            clipped.AddPoint(crossing);
        }
    }
}

void UICroppedControl::Draw(const UIGeometricData& geometry)
{
    // Again, as the animations of this frame may have moved the point since the update.
    ClipOutline();
    UIControlBackground* background = GetCurrentBackground();
    if (clipped.GetPointCount() == 0 || !background->GetSprite())
    {
        return;
    }
    // The clip is set for this one draw and removed after it, so it does not stay on the
    // background.
    background->SetClipPolygon(clipped, GetLocalGeometricData());
    UIControl::Draw(geometry);
    background->RemoveClipPolygon();
}
