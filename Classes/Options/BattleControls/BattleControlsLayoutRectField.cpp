/*
 * Keeps a set of rectangles inside their zones and apart, in two ways that share the `items` list.
 * Placing is a search: the wanted point opens a list of candidates, a blocked candidate adds the
 * points that would clear what blocks it, and the nearest unblocked one wins. Resizing takes two
 * passes: `GetMaxControlMove` measures how far an edge can push and records in the shadow masks
 * who pushes whom, then `MoveControl` shifts the neighbours along those masks. The masks fit only
 * the layout they were measured on, so the four directions are measured before anything moves.
 */
#include "Classes/Options/BattleControls/BattleControlsLayoutRectField.h"

#include "Classes/Utils/MathHelpers.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <optional>

using Pelma::Rect;
using Pelma::Vector2;

namespace
{
constexpr float kTolerance = 0.5f;

bool Overlap(const Rect& a, const Rect& b)
{
    // With a right edge at 100.5 and a neighbour starting at 100, 100.5 - 0.5 > 100 is false, so
    // the two count as apart.
    return a.x + kTolerance < b.GetRight() && a.GetRight() - kTolerance > b.x && a.y + kTolerance < b.GetBottom() &&
           a.GetBottom() - kTolerance > b.y;
}

constexpr std::uint32_t Bit(std::size_t index)
{
    // The index must stay below 32, since a wider shift is undefined; the constructor's assertion
    // on the count guards this.
    return 1u << index;
}

/// How far the two edges of one axis push outwards.
struct Growth
{
    float before; ///< the left or top edge
    float after;
    float shift = 0.0f; ///< of the whole control, away from a side that lacks room
};

/// Shares the growth of one axis between its edges: what one has no room for, the other takes over.
Growth ShareGrowth(float perEdge, float roomBefore, float roomAfter)
{
    // With 10 wanted per edge and room for 4 before and 30 after, the edges get 4 and 16 and the
    // shift is 6. The two rooms together must hold twice `perEdge`, or the takeover exceeds the
    // room on the other side; `SetControlSize` cuts the size first for that reason.
    Growth growth{std::min(roomBefore, perEdge), std::min(roomAfter, perEdge)};
    if (growth.before < perEdge)
    {
        growth.after += perEdge - roomBefore;
        growth.shift += perEdge - roomBefore;
    }
    if (growth.after < perEdge)
    {
        growth.before += perEdge - roomAfter;
        growth.shift -= perEdge - roomAfter;
    }
    return growth;
}
} // namespace

BattleControlsLayoutRectField::BattleControlsLayoutRectField(std::size_t count)
    : items(count)
{
    assert(count <= std::numeric_limits<ControlMask>::digits);
}

BattleControlsLayoutRectField::Item& BattleControlsLayoutRectField::operator[](std::size_t index)
{
    // `at` throws on a bad index, which includes -1 from an enum, because it converts to a huge
    // unsigned value.
    return items.at(index);
}

const BattleControlsLayoutRectField::Item& BattleControlsLayoutRectField::operator[](std::size_t index) const
{
    return items.at(index);
}

Rect BattleControlsLayoutRectField::GetControlRect(std::size_t index) const
{
    return Rect(items.at(index).position, items.at(index).size);
}

Rect BattleControlsLayoutRectField::GetDefaultControlRect(std::size_t index) const
{
    return Rect(items.at(index).defaultPosition, items.at(index).defaultSize);
}

void BattleControlsLayoutRectField::SetControlPosition(std::size_t index, const Vector2& wanted)
{
    items.at(index).position = GetBestLegalPositionForControl(index, wanted, false);
}

void BattleControlsLayoutRectField::AvoidIntersection(std::size_t index, bool zoneOnly)
{
    items.at(index).position = GetBestLegalPositionForControl(index, items.at(index).position, zoneOnly);
}

Vector2 BattleControlsLayoutRectField::GetBestLegalPositionForControl(std::size_t index, const Vector2& wanted,
                                                                      bool zoneOnly) const
{
    const Item& item = items.at(index);
    const bool avoidOthers = item.avoidsOthers && !zoneOnly;

    // Stays the answer if every candidate is rejected, for instance when the control is larger
    // than its zone.
    Vector2 best = item.position;
    std::optional<float> bestDistance;
    std::vector<PossiblePosition> candidates = {{wanted}};
    // Walks by index because the list grows during the loop, which may reallocate it and would
    // invalidate iterators.
    for (std::size_t next = 0; next < candidates.size(); ++next)
    {
        const PossiblePosition candidate = candidates[next]; // a copy: rejecting it appends to the list
        // The zone is tested first, and obstacles only for candidates inside it. A candidate is
        // branched for one cause at a time; its successors go through both tests again.
        if (FindBetterPositionIfIntersectsWithBoundingRect(candidate, item.size, item.boundingRect, candidates) ||
            (avoidOthers && BranchAtFirstObstacle(index, candidate, candidates)))
        {
            continue;
        }
        const float distance = (candidate.point - wanted).SquareLength();
        // The strict comparison lets the earliest candidate win a tie, so the order of the
        // `Branch` calls decides between equally near places.
        if (!bestDistance || distance < *bestDistance)
        {
            best = candidate.point;
            bestDistance = distance;
        }
    }
    return best;
}

void BattleControlsLayoutRectField::PossiblePosition::Branch(eMoveDirection direction, float coordinate,
                                                             std::vector<PossiblePosition>& candidates) const
{
    // Indexed by `eMoveDirection`, so the order must match the enum.
    constexpr eMoveDirection kOpposite[] = {MOVE_DOWN, MOVE_UP, MOVE_RIGHT, MOVE_LEFT};
    // Without this, two obstacles facing each other could send a candidate back and forth
    // endlessly. The history is inherited along the whole chain, while repeated steps in the same
    // direction remain allowed.
    if ((moves & Bit(kOpposite[direction])) == 0)
    {
        const bool vertical = direction == MOVE_UP || direction == MOVE_DOWN;
        candidates.push_back(
            {vertical ? Vector2(point.x, coordinate) : Vector2(coordinate, point.y), moves | Bit(direction)});
    }
}

// Returns true when the candidate is rejected, even if no new one could be added.
bool BattleControlsLayoutRectField::FindBetterPositionIfIntersectsWithBoundingRect(
    const PossiblePosition& candidate, const Vector2& size, const Rect& zone, std::vector<PossiblePosition>& candidates)
{
    const Rect rect = Rect(candidate.point, size);
    if (rect.GetRight() - kTolerance <= zone.GetRight() && rect.x + kTolerance >= zone.x &&
        rect.GetBottom() - kTolerance <= zone.GetBottom() && rect.y + kTolerance >= zone.y)
    {
        return false;
    }

    // Rounding can leave a candidate a hair outside the edge it was put on. It must not be put there again for ever.
    const Vector2 last(zone.GetRight() - size.x, zone.GetBottom() - size.y);
    // In a zone from 0 to 100, a control 30 wide at x 90 is sent to 70. One 120 wide is sent from
    // 0 to -20, where the way back right is barred, so that chain ends. When both axes are out,
    // each branch mends one and the next round mends the other.
    if (rect.x > last.x)
    {
        candidate.Branch(MOVE_LEFT, last.x, candidates);
    }
    if (rect.x < zone.x)
    {
        candidate.Branch(MOVE_RIGHT, zone.x, candidates);
    }
    if (rect.y > last.y)
    {
        candidate.Branch(MOVE_UP, last.y, candidates);
    }
    if (rect.y < zone.y)
    {
        candidate.Branch(MOVE_DOWN, zone.y, candidates);
    }
    return true;
}

bool BattleControlsLayoutRectField::FindBetterPositionIfIntersects(const PossiblePosition& candidate,
                                                                   const Vector2& size, const Rect& obstacle,
                                                                   std::vector<PossiblePosition>& candidates)
{
    if (!Overlap(Rect(candidate.point, size), obstacle))
    {
        return false;
    }
    // Each branch puts the control flush against one side: for an obstacle from 40 to 60 and a
    // width of 30, x becomes 60 or 10.
    candidate.Branch(MOVE_RIGHT, obstacle.GetRight(), candidates);
    candidate.Branch(MOVE_LEFT, obstacle.x - size.x, candidates);
    candidate.Branch(MOVE_DOWN, obstacle.GetBottom(), candidates);
    candidate.Branch(MOVE_UP, obstacle.y - size.y, candidates);
    return true;
}

bool BattleControlsLayoutRectField::IsObstacleFor(std::size_t index, std::size_t other) const
{
    // `movable` is not asked for: a visible control that cannot be pushed still blocks the others.
    return other != index && items[other].avoidsOthers && items[other].visible;
}

bool BattleControlsLayoutRectField::BranchAtFirstObstacle(std::size_t index, const PossiblePosition& candidate,
                                                          std::vector<PossiblePosition>& candidates) const
{
    for (std::size_t other = 0; other < items.size(); ++other)
    {
        if (IsObstacleFor(index, other) &&
            FindBetterPositionIfIntersects(candidate, items[index].size, GetControlRect(other), candidates))
        {
            // One obstacle is enough, as the points around it are tested against the rest when
            // their turn comes.
            return true;
        }
    }
    return false;
}

void BattleControlsLayoutRectField::SetControlSize(std::size_t index, Vector2 size)
{
    Item& item = items.at(index);
    // Growing from 40 to 60 at x 100 gives x 90, which keeps the centre at 120.
    const Vector2 centredPosition = item.position - (size - item.size) * 0.5f;
    if (!item.avoidsOthers)
    {
        item.position = centredPosition;
        item.size = size;
        AvoidIntersection(index, true);
        return;
    }

    constexpr eMoveDirection kDirections[] = {MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT};
    std::array<ShadowMasks, MOVE_DIRECTION_COUNT> shadows;
    std::array<float, MOVE_DIRECTION_COUNT> room{};
    for (const eMoveDirection direction : kDirections)
    {
        shadows[direction].resize(items.size());
        // A control that is not movable gets no room in any direction, so past this point it can
        // shrink but not grow.
        room[direction] =
            GetMaxControlMove(index, direction, shadows[direction], eShadowType::Wedge, Rect(centredPosition, size));
    }

    const Vector2 largest = item.size + Vector2(room[MOVE_LEFT] + room[MOVE_RIGHT], room[MOVE_UP] + room[MOVE_DOWN]);
    if (largest.x < size.x || largest.y < size.y)
    {
        // The tighter axis sets one factor for both, which keeps the current proportions. If 40 by
        // 40 can reach at most 50 by 100 and 80 by 80 is wanted, the factor is 1.25 and the result
        // 50 by 50.
        size = item.size * std::min(largest.x / item.size.x, largest.y / item.size.y);
    }

    const Vector2 perEdge = (size - item.size) * 0.5f;
    const Growth horizontal = ShareGrowth(perEdge.x, room[MOVE_LEFT], room[MOVE_RIGHT]);
    const Growth vertical = ShareGrowth(perEdge.y, room[MOVE_UP], room[MOVE_DOWN]);
    // In the order of `eMoveDirection`. Shrinking makes these negative, and then no neighbour with
    // a gap of zero or more is moved.
    const float push[] = {vertical.before, vertical.after, horizontal.before, horizontal.after};
    for (const eMoveDirection direction : kDirections)
    {
        MoveControl(index, direction, shadows[direction], false, push[direction]);
    }
    // Must follow the pushes, because `MoveControl` measures the gaps from the old rectangle.
    item.position = item.position - perEdge + Vector2(horizontal.shift, vertical.shift);
    item.size = size;
}

/// The strip between one edge of a rectangle and the same edge of its zone.
Rect BattleControlsLayoutRectField::GetBand(const Rect& rect, const Rect& zone, eMoveDirection direction)
{
    // The strip's length along the direction is the way left to the zone's edge, and
    // `GetMaxControlMove` starts from it. A control at y 300 in a zone beginning at y 20 has 280
    // upwards.
    switch (direction)
    {
    case MOVE_UP:
        return {rect.x, zone.y, rect.dx, rect.y - zone.y};
    case MOVE_DOWN:
        return {rect.x, rect.GetBottom(), rect.dx, zone.GetBottom() - rect.GetBottom()};
    case MOVE_LEFT:
        return {zone.x, rect.y, rect.x - zone.x, rect.dy};
    default:
        return {rect.GetRight(), rect.y, zone.GetRight() - rect.GetRight(), rect.dy};
    }
}

float BattleControlsLayoutRectField::GetGap(const Rect& mover, const Rect& ahead, eMoveDirection direction)
{
    // Negative when the other control overlaps or lies behind, so the result means something only
    // for controls known to be ahead.
    const float gaps[] = {mover.y - ahead.GetBottom(), ahead.y - mover.GetBottom(), mover.x - ahead.GetRight(),
                          ahead.x - mover.GetRight()};
    return gaps[direction];
}

/// The side that something moving in that direction meets.
Segment BattleControlsLayoutRectField::GetRectSide(const Rect& rect, eMoveDirection direction)
{
    switch (direction)
    {
    case MOVE_UP:
        // y grows downwards, so an edge moving up meets the bottom side first.
        return {{rect.x, rect.GetBottom()}, {rect.GetRight(), rect.GetBottom()}};
    case MOVE_DOWN:
        return {{rect.x, rect.y}, {rect.GetRight(), rect.y}};
    case MOVE_LEFT:
        return {{rect.GetRight(), rect.y}, {rect.GetRight(), rect.GetBottom()}};
    default:
        return {{rect.x, rect.y}, {rect.x, rect.GetBottom()}};
    }
}

/// The diagonals of a growing control split the plane in four, and each edge pushes what lies in its own quarter.
bool BattleControlsLayoutRectField::IsSegmentInZone(const Rect& zone, eMoveDirection direction, const Segment& side)
{
    const Vector2 centre = zone.GetCenter();
    const Vector2& a = side.p0;
    const Vector2& b = side.p1;

    const bool vertical = direction == MOVE_UP || direction == MOVE_DOWN;
    const bool passedBy = vertical ? std::min(a.x, b.x) > zone.GetRight() || std::max(a.x, b.x) < zone.x
                                   : std::min(a.y, b.y) > zone.GetBottom() || std::max(a.y, b.y) < zone.y;
    // Testing one end is enough, since the side runs across the direction and both ends share this
    // coordinate.
    const bool behind[] = {a.y > centre.y, centre.y > a.y, a.x > centre.x, centre.x > a.x};

    // By direction: the side of each diagonal that belongs to other quarters.
    constexpr int kOutsideFalling[] = {1, -1, -1, 1};
    constexpr int kOutsideRising[] = {1, -1, 1, -1};
    const auto isWhollyOn = [&](const Line& diagonal, int outside) {
        return diagonal.PointSide(a) == outside && diagonal.PointSide(b) == outside;
    };

    // A side is dropped only if both its ends lie beyond the same diagonal; one that reaches into
    // the quarter counts. Distance sets no limit here, as the gap decides later whether the push
    // arrives.
    return !passedBy && !behind[direction] &&
           !isWhollyOn(Line(centre, {zone.dx, zone.dy}), kOutsideFalling[direction]) &&
           !isWhollyOn(Line(centre, {zone.dx, -zone.dy}), kOutsideRising[direction]);
}

BattleControlsLayoutRectField::ControlMask BattleControlsLayoutRectField::GetControlsInBand(std::size_t index,
                                                                                            const Rect& band) const
{
    ControlMask mask = 0;
    for (std::size_t other = 0; other < items.size(); ++other)
    {
        if (IsObstacleFor(index, other) && Overlap(band, GetControlRect(other)))
        {
            mask |= Bit(other);
        }
    }
    return mask;
}

BattleControlsLayoutRectField::ControlMask BattleControlsLayoutRectField::GetControlsInTriangleShadow(
    std::size_t index, const Rect& grown, eMoveDirection direction) const
{
    ControlMask mask = 0;
    for (std::size_t other = 0; other < items.size(); ++other)
    {
        if (IsObstacleFor(index, other) &&
            IsSegmentInZone(grown, direction, GetRectSide(GetControlRect(other), direction)))
        {
            mask |= Bit(other);
        }
    }
    return mask;
}

/// How far one edge can go when everything in front of it gives way. Records who pushes whom in `shadows`.
float BattleControlsLayoutRectField::GetMaxControlMove(std::size_t index, eMoveDirection direction,
                                                       ShadowMasks& shadows, eShadowType type, const Rect& grown) const
{
    if (!items[index].movable)
    {
        // Such a control acts as a wall: whoever pushes towards it gets just the gap in between.
        return 0.0f;
    }

    const Rect rect = GetControlRect(index);
    const Rect band = GetBand(rect, items[index].boundingRect, direction);
    ControlMask ahead = type == eShadowType::Wedge ? GetControlsInTriangleShadow(index, grown, direction)
                                                   : GetControlsInBand(index, band);

    std::vector<float> moves(items.size());
    for (std::size_t other = 0; other < items.size(); ++other)
    {
        if (ahead & Bit(other))
        {
            // A neighbour 10 away that can itself travel 25 allows 35. The recursion also fills
            // `shadows[other]`, which the next line needs.
            moves[other] = GetGap(rect, GetControlRect(other), direction) +
                           GetMaxControlMove(other, direction, shadows, eShadowType::Band, grown);
            ahead &= ~shadows[other]; // those are pushed by the other control
        }
    }

    float room = direction == MOVE_UP || direction == MOVE_DOWN ? band.dy : band.dx;
    // A separate loop, because a later control may strike an earlier one from `ahead` after its
    // move was computed. The tightest of those left limits the edge.
    for (std::size_t other = 0; other < items.size(); ++other)
    {
        if (ahead & Bit(other))
        {
            room = std::min(room, moves[other]);
        }
    }
    shadows[index] = ahead;
    return room;
}

void BattleControlsLayoutRectField::MoveControl(std::size_t index, eMoveDirection direction, const ShadowMasks& shadows,
                                                bool moveSelf, float distance, ControlMask pushers)
{
    // Controls that found no legal place overlap, and can then each be in front of the other.
    if (!items[index].movable || (pushers & Bit(index)))
    {
        return;
    }

    // Taken before the control moves, since `distance` counts from its old place.
    const Rect before = GetControlRect(index);
    if (moveSelf)
    {
        const Vector2 steps[] = {{0.0f, -distance}, {0.0f, distance}, {-distance, 0.0f}, {distance, 0.0f}};
        items[index].position += steps[direction];
    }
    for (std::size_t other = 0; other < items.size(); ++other)
    {
        const float gap = GetGap(before, GetControlRect(other), direction);
        // The mask is needed beside the gap, because controls behind have negative gaps and would
        // pass that test alone.
        if ((shadows[index] & Bit(other)) && gap < distance)
        {
            // The gap absorbs part of the push: 30 across a gap of 10 moves the neighbour by 20.
            // Gaps use the neighbour's present position, so one already shifted by another chain
            // moves only by what is still lacking.
            MoveControl(other, direction, shadows, true, distance - gap, pushers | Bit(index));
        }
    }
}
