#include "Libs/math/BoundingBox.h"

namespace NQ
{

bool BoundingBox::intersects(const BoundingBox& box) const
{
    return intervalsIntersect(min_.x, max_.x, box.min_.x, box.max_.x) &&
           intervalsIntersect(min_.y, max_.y, box.min_.y, box.max_.y) &&
           intervalsIntersect(min_.z, max_.z, box.min_.z, box.max_.z);
}

bool BoundingBox::intersects(const Vector3& point) const
{
    return min_.x <= point.x && point.x < max_.x && min_.y <= point.y && point.y < max_.y && min_.z <= point.z &&
           point.z < max_.z;
}

} // namespace NQ
