#include "Classes/Hangar/TechTree/UITechTreeArrow.h"

#include <cmath>
#include <numbers>

using namespace Pelma;

void UITechTreeArrow::AddLine(const Vector2& start, const Vector2& end, bool head)
{
    ArrowLine line;
    line.start = start;
    line.end = end;
    line.hasHead = head;
    const Vector2 delta = end - start;
    line.squaredLength = delta.x * delta.x + delta.y * delta.y;
    // The polar angle of the line. Routed lines are upright or level, so each lands on a quarter turn exactly.
    const float length = std::sqrt(line.squaredLength);
    const float ux = length > 0 ? delta.x / length : 0;
    const float uy = length > 0 ? delta.y / length : 0;
    const float base = std::fabs(ux) > std::fabs(uy) ? std::acos(std::fabs(ux)) : std::asin(std::fabs(uy));
    constexpr float pi = std::numbers::pi_v<float>;
    if (ux >= 0 && uy >= 0)
    {
        line.angle = base;
    }
    else if (ux > 0)
    {
        line.angle = 2 * pi - base;
    }
    else if (uy >= 0)
    {
        line.angle = pi - base;
    }
    else
    {
        line.angle = pi + base;
    }
    lines.push_back(line);
}
