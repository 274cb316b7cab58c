/*
 * Turns the placement of two tree nodes into an arrow, and a set of such arrows into one drawable
 * object. CreateArrow compares the two centres, picks one of eight routing methods through a
 * member pointer, and lets it fill a fresh arrow. The straight routes add a single line between
 * facing edges, while the diagonal ones pass their end points to CreateElbow. MergeArrows then
 * takes finished arrows, drops the overlapping lines and hands over the bodies before the heads,
 * because that is the order in which they are drawn.
 */
#include "Classes/Hangar/TechTree/TechTreeArrowManager.h"

#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"

#include <algorithm>

using namespace Pelma;

RefPtr<UITechTreeArrow> TechTreeArrowManager::CreateArrow(const Vector2& fromCentre, const Vector2& fromSize,
                                                          const Vector2& toCentre, const Vector2& toSize) const
{
    // Centres are compared in whole units, so that a rounding error does not turn a straight line into an elbow.
    const int fromX = static_cast<int>(fromCentre.x);
    const int fromY = static_cast<int>(fromCentre.y);
    const int toX = static_cast<int>(toCentre.x);
    const int toY = static_cast<int>(toCentre.y);

    // Stays null when the centres coincide, and the caller then gets an arrow with no lines, not a
    // null pointer.
    Route route = nullptr;
    if (fromX == toX)
    {
        if (fromY != toY)
        {
            // Y grows downwards, so a child with the larger y lies below its parent.
            route = fromY < toY ? &TechTreeArrowManager::CreateDownArrow : &TechTreeArrowManager::CreateUpArrow;
        }
    }
    else if (fromX < toX)
    {
        route = fromY == toY  ? &TechTreeArrowManager::CreateRightArrow
                : fromY < toY ? &TechTreeArrowManager::CreateRightDownArrow
                              : &TechTreeArrowManager::CreateRightUpArrow;
    }
    else
    {
        route = fromY == toY  ? &TechTreeArrowManager::CreateLeftArrow
                : fromY < toY ? &TechTreeArrowManager::CreateLeftDownArrow
                              : &TechTreeArrowManager::CreateLeftUpArrow;
    }

    const auto arrow = MakeRef<UITechTreeArrow>();
    if (route)
    {
        (this->*route)(fromCentre, fromSize, toCentre, toSize, *arrow);
    }
    return arrow;
}

void TechTreeArrowManager::CreateUpArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                         const Vector2& toSize, UITechTreeArrow& arrow) const
{
    // Leaves by the parent's top edge and enters by the child's bottom edge. With centres at y 200
    // and 100 and both heights 40, the line runs from 180 to 120.
    arrow.AddLine({from.x, from.y - fromSize.y / 2}, {to.x, to.y + toSize.y / 2}, true);
}

void TechTreeArrowManager::CreateDownArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                           const Vector2& toSize, UITechTreeArrow& arrow) const
{
    arrow.AddLine({from.x, from.y + fromSize.y / 2}, {to.x, to.y - toSize.y / 2}, true);
}

void TechTreeArrowManager::CreateRightArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                            const Vector2& toSize, UITechTreeArrow& arrow) const
{
    arrow.AddLine({from.x + fromSize.x / 2, from.y}, {to.x - toSize.x / 2, to.y}, true);
}

void TechTreeArrowManager::CreateLeftArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                           const Vector2& toSize, UITechTreeArrow& arrow) const
{
    arrow.AddLine({from.x - fromSize.x / 2, from.y}, {to.x + toSize.x / 2, to.y}, true);
}

// The body matches CreateRightDownArrow: whether the elbow climbs or falls follows from the two y
// values alone, so the horizontal direction is what decides the edges used.
void TechTreeArrowManager::CreateRightUpArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                              const Vector2& toSize, UITechTreeArrow& arrow) const
{
    CreateElbow({from.x + fromSize.x / 2, from.y}, {to.x - toSize.x / 2, to.y}, arrow);
}

void TechTreeArrowManager::CreateRightDownArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                                const Vector2& toSize, UITechTreeArrow& arrow) const
{
    CreateElbow({from.x + fromSize.x / 2, from.y}, {to.x - toSize.x / 2, to.y}, arrow);
}

void TechTreeArrowManager::CreateLeftUpArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                             const Vector2& toSize, UITechTreeArrow& arrow) const
{
    CreateElbow({from.x - fromSize.x / 2, from.y}, {to.x + toSize.x / 2, to.y}, arrow);
}

void TechTreeArrowManager::CreateLeftDownArrow(const Vector2& from, const Vector2& fromSize, const Vector2& to,
                                               const Vector2& toSize, UITechTreeArrow& arrow) const
{
    CreateElbow({from.x - fromSize.x / 2, from.y}, {to.x + toSize.x / 2, to.y}, arrow);
}

// For an exit at (120, 50) and an entry at (180, 90) the upright stands at x 150, giving (120, 50)
// to (150, 50), then down to (150, 90), then on to (180, 90). The headed piece must be added last,
// since MergeArrows takes the last line of an arrow as its head.
void TechTreeArrowManager::CreateElbow(const Vector2& exit, const Vector2& entry, UITechTreeArrow& arrow)
{
    const float middle = (exit.x + entry.x) / 2;
    arrow.AddLine(exit, {middle, exit.y}, false);
    arrow.AddLine({middle, exit.y}, {middle, entry.y}, false);
    arrow.AddLine({middle, entry.y}, entry, true);
}

// The pointers are read without a check, so the list must hold no null entries. Empty arrows are
// allowed and add nothing.
RefPtr<UITechTreeArrowObject> TechTreeArrowManager::MergeArrows(const std::vector<UITechTreeArrow*>& arrows) const
{
    std::vector<ArrowLine> bodies;
    std::vector<ArrowLine> heads;
    for (const UITechTreeArrow* arrow : arrows)
    {
        for (const ArrowLine& line : arrow->GetLines())
        {
            // Exact float comparison works for arrows of one node because their first lines start
            // from the same computed edge point, and level or upright lines get identical angles.
            auto same = std::find_if(bodies.begin(), bodies.end(), [&line](const ArrowLine& body) {
                return body.start.x == line.start.x && body.start.y == line.start.y && body.angle == line.angle;
            });
            if (same == bodies.end())
            {
                bodies.push_back(line);
            }
            else if (line.squaredLength > same->squaredLength)
            {
                *same = line;
            }
        }
        if (!arrow->GetLines().empty())
        {
            // Heads are gathered apart from the bodies and are not merged, so each child keeps its
            // arrowhead even where its line was absorbed into a longer one.
            heads.push_back(arrow->GetLines().back());
        }
    }
    if (bodies.empty() || heads.empty())
    {
        return {};
    }
    const auto object = MakeRef<UITechTreeArrowObject>();
    for (const ArrowLine& body : bodies)
    {
        object->AddLine(body);
    }
    for (const ArrowLine& head : heads)
    {
        object->AddHead(head);
    }
    return object;
}
