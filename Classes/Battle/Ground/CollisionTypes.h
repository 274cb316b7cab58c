#pragma once

/// The int32 custom property of map nodes that says what they are to the battle. A solid mesh inherits it from its
/// nearest ancestor that has it.
inline constexpr char kCollisionTypeKey[] = "CollisionType";

namespace CollisionType
{
enum : int
{
    None = 0,
    Tree = 1,
    TreeToo = 2,
    Solid = 3,
    SolidToo = 6,
    HiddenAtLoad = 7,
    Bush = 8,
    Water = 9,
};
} // namespace CollisionType
