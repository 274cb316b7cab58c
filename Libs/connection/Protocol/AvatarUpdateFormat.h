#pragma once

/// The routine position update comes in 24 messages with consecutive ids, one for each choice of what it holds. The
/// fields follow each other in this order: who, position, direction.
struct AvatarUpdateFormat
{
    enum class Who
    {
        NoAlias, // an EntityID
        Alias,   // an IDAlias
    };

    enum class Position
    {
        FullPos,  // a PackedXYZ
        OnGround, // a PackedXZ
        NoPos,
    };

    enum class Direction
    {
        YawPitchRoll,
        YawPitch,
        Yaw,
        NoDir,
    };

    static constexpr int NUM_DIRECTIONS = 4;
    static constexpr int NUM_POSITIONS = 3;

    /// `index` counts from the first of the 24 messages.
    static constexpr AvatarUpdateFormat fromIndex(int index)
    {
        return {static_cast<Who>(index / NUM_DIRECTIONS / NUM_POSITIONS),
                static_cast<Position>(index / NUM_DIRECTIONS % NUM_POSITIONS),
                static_cast<Direction>(index % NUM_DIRECTIONS)};
    }

    Who who;
    Position position;
    Direction direction;
};
