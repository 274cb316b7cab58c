#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"

#include <vector>

class UITechTreeArrow;
class UITechTreeArrowObject;

/// Routes the arrows of a research tree and merges those of one node into one drawable object. It keeps nothing
/// between calls, so one serves every tree of a screen.
class TechTreeArrowManager final : public Pelma::BaseObject
{
public:
    /// From the parent node to the child node, given each one's centre and size: a straight line when they share a
    /// row or a column, otherwise an elbow out of the parent's side, along the upright halfway between them, and into
    /// the child's side. Empty when both centres fall on one point.
    Pelma::RefPtr<UITechTreeArrow> CreateArrow(const Pelma::Vector2& fromCentre, const Pelma::Vector2& fromSize,
                                               const Pelma::Vector2& toCentre, const Pelma::Vector2& toSize) const;
    /// Lines that start at one point in one direction are drawn once, at the longest length. Null when there is no
    /// line to draw.
    Pelma::RefPtr<UITechTreeArrowObject> MergeArrows(const std::vector<UITechTreeArrow*>& arrows) const;

private:
    using Route = void (TechTreeArrowManager::*)(const Pelma::Vector2&, const Pelma::Vector2&, const Pelma::Vector2&,
                                                 const Pelma::Vector2&, UITechTreeArrow&) const;

    void CreateUpArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                       const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    void CreateDownArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                         const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    void CreateRightArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                          const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    void CreateRightUpArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                            const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    void CreateRightDownArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                              const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    void CreateLeftArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                         const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    void CreateLeftUpArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                           const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    void CreateLeftDownArrow(const Pelma::Vector2& from, const Pelma::Vector2& fromSize, const Pelma::Vector2& to,
                             const Pelma::Vector2& toSize, UITechTreeArrow& arrow) const;
    static void CreateElbow(const Pelma::Vector2& exit, const Pelma::Vector2& entry, UITechTreeArrow& arrow);
};
