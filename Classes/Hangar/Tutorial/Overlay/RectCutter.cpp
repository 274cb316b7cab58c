/*
 * Splits a rectangle into bands that leave its holes free, by a sweep from top to bottom. AddHole
 * clips and stores the holes; Cut turns each into a top and a bottom edge, sorts the edges by
 * height and, at each one, closes the current bands and works out the free stretches below it.
 * Holes may overlap, since the free stretches are computed from all the holes open at that height.
 */
#include "Classes/Hangar/Tutorial/Overlay/RectCutter.h"

#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
/// Thinner than this, a hole is no hole.
constexpr float kEmptyHole = 1e-7f;
/// Bands of at most this height are left unshaded rather than drawn as slivers.
constexpr float kThinnestBand = 1;
} // namespace

RectCutter::RectCutter(const Rect& rect)
    : rect(rect)
    , clipRect(rect)
{
    if (const VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance())
    {
        virtualToPhysical = coordinates->GetVirtualToPhysicalFactor();
        physicalToVirtual = coordinates->GetPhysicalToVirtualFactor();
    }
}

void RectCutter::AddHole(const Rect& hole)
{
    // A hole outside the clip collapses onto its border and is dropped below: with a clip from 0
    // to 100, a hole from 120 to 150 gets left 100, right 100 and width 0.
    const float left = std::clamp(hole.x, clipRect.x, clipRect.GetRight());
    const float top = std::clamp(hole.y, clipRect.y, clipRect.GetBottom());
    const float right = std::min(clipRect.GetRight(), std::max(clipRect.x, hole.GetRight()));
    const float bottom = std::min(clipRect.GetBottom(), std::max(clipRect.y, hole.GetBottom()));
    const float width = right - left;
    const float height = bottom - top;
    if (std::abs(width) >= kEmptyHole && std::abs(height) >= kEmptyHole)
    {
        holes.emplace_back(left, top, width, height);
    }
}

float RectCutter::SnapToPixels(float value) const
{
    // Rounds down to a whole device pixel: with a factor of 2, 10.7 becomes 21.4, then 21, then
    // 10.5.
    return std::floor(value * virtualToPhysical) * physicalToVirtual;
}

void RectCutter::PrepareSegments(Vector<Segment>& segments) const
{
    segments.clear();
    for (const Rect& hole : holes)
    {
        // One that only touches the rectangle still counts.
        if (hole.GetRight() < rect.x || hole.x > rect.GetRight() || hole.GetBottom() < rect.y ||
            hole.y > rect.GetBottom())
        {
            continue;
        }
        // Just the height is snapped. The sides stay exact, because Cut pairs a bottom edge with
        // its top by comparing them for equality.
        segments.push_back({hole.x, hole.GetRight(), SnapToPixels(hole.y), true});
        segments.push_back({hole.x, hole.GetRight(), SnapToPixels(hole.GetBottom()), false});
    }
    // Stable, so that a hole whose edges snap together is entered before it is left.
    std::stable_sort(segments.begin(), segments.end(), CompareSegments);
}

void RectCutter::MakeTops(const Vector<Segment>& active, float y, Vector<Segment>& tops) const
{
    // Begins with the whole line and lets each hole split what is left. On a line from 0 to 100, a
    // hole from 20 to 50 leaves 0 to 20 and 50 to 100; a second from 40 to 60 then leaves 0 to 20
    // and 60 to 100.
    tops.assign(1, {rect.x, rect.GetRight(), y, false});
    for (const Segment& hole : active)
    {
        Vector<Segment> parts;
        std::erase_if(tops, [&](const Segment& top) {
            if (!(hole.right > top.left && hole.left < top.right))
            {
                return false;
            }
            if (hole.left > top.left)
            {
                parts.push_back({top.left, hole.left, y, false});
            }
            if (hole.right < top.right)
            {
                parts.push_back({hole.right, top.right, y, false});
            }
            return true;
        });
        tops.insert(tops.end(), parts.begin(), parts.end());
    }
}

void RectCutter::Cut(Vector<Rect>& out) const
{
    out.clear();
    Vector<Segment> segments;
    PrepareSegments(segments);

    // Holes that begin above the rectangle are open from the start.
    Vector<Segment> active;
    auto next = segments.begin();
    for (; next != segments.end() && next->isTop && next->y < rect.y; ++next)
    {
        active.push_back(*next);
    }

    Vector<Segment> tops;
    MakeTops(active, rect.y, tops);
    const auto emitDownTo = [&](float bottom) {
        for (const Segment& top : tops)
        {
            if (bottom - top.y > kThinnestBand)
            {
                out.emplace_back(top.left, top.y, top.right - top.left, bottom - top.y);
            }
        }
    };
    for (; next != segments.end(); ++next)
    {
        const Segment& edge = *next;
        if (edge.isTop)
        {
            active.push_back(edge);
        }
        else if (const auto open = std::ranges::find_if(
                     active, [&](const Segment& a) { return a.left == edge.left && a.right == edge.right; });
                 open != active.end())
        {
            // One entry goes for each bottom edge, so of two open holes with the same sides the
            // other stays open.
            active.erase(open);
        }
        // The tops still describe the stretches above this edge, so the bands are closed before
        // the tops are made anew.
        emitDownTo(edge.y);
        MakeTops(active, edge.y, tops);
    }
    emitDownTo(rect.GetBottom());
}
