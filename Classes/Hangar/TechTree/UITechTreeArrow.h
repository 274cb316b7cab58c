#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Vector2.h"

#include <vector>

/// One straight piece of a tree's arrow.
struct ArrowLine
{
    Pelma::Vector2 start;
    Pelma::Vector2 end;
    float angle = 0; ///< from start to end, radians in [0, 2π), y downwards
    float squaredLength = 0;
    bool hasHead = false; ///< the piece that ends at the child
};

/// A routed arrow from a parent node to a child node: one line, or three for an elbow.
class UITechTreeArrow final : public Pelma::BaseObject
{
public:
    void AddLine(const Pelma::Vector2& start, const Pelma::Vector2& end, bool head);
    const std::vector<ArrowLine>& GetLines() const { return lines; }

private:
    std::vector<ArrowLine> lines;
};
