#pragma once

#include "Engine/Core/Math/Vector2.h"

#include <cstdint>

/// What every way of driving comes to: a direction, a strength and the word of movement flags that the server reads.
/// Angles are in degrees, counter-clockwise from "right", so 90 is forward (up on the screen).
struct JoypadAnalogState
{
    /// The bits of `flags`. Only the low 16 leave the client, in `vehicle_moveWith`.
    enum eFlags : std::uint32_t
    {
        FLAG_FORWARD = 1,
        FLAG_BACKWARD = 2,
        FLAG_LEFT = 4,
        FLAG_RIGHT = 8,
        /// Sixteenths of full speed, 1 to 15; 0 is full speed.
        SPEED_LEVEL_SHIFT = 4,
        /// Sixteenths of a full turn, 1 to 15; 0 is a full turn.
        TURN_LEVEL_SHIFT = 8,
        LEVEL_MASK = 0xF,
    };

    /// The length of a diagonal's components.
    static constexpr float kDiagonal = 0.70710677f;
    /// Levels are sixteenths; 16 and above is full.
    static constexpr int kLevels = 16;

    /// For a stick, with y up. Components below 0.05 count as 0.
    static JoypadAnalogState GetJoypadStateFromVector(const Pelma::Vector2& stick);
    /// Degrees in [0, 360) of a vector with y up; 0 for the zero vector.
    static float AngleOf(const Pelma::Vector2& vector);

    /// Fills the direction, flags and speed from `angle`, `strength` and `active` by angular sectors (degrees).
    void CalcJoyAndFlags(float forwardWidth, float backwardWidth, float sideWidth, float sideOffset, float turnScale);
    /// Fills the same from a touch's offset from the joypad's centre (y down) by rectangular zones: a central
    /// column `forwardWidth` wide, a row from `sideBottom` (upper edge) to `sideTop` (lower edge), side zones that
    /// slope away by `sideAngle` radians, and corners in which `turnRange` of the way to level is a partial turn.
    void CalcJoyAndFlags2(const Pelma::Vector2& offset, float forwardWidth, float sideTop, float sideBottom,
                          float sideAngle, float turnRange);

    /// The fields that the server and the listeners see; `strength` and `active` are not among them.
    bool SameMovement(const JoypadAnalogState& other) const
    {
        return speed == other.speed && flags == other.flags && angle == other.angle && dirX == other.dirX &&
               dirY == other.dirY;
    }

    float angle = 0.0f;
    float dirX = 0.0f; ///< turn: -1 left, +1 right
    float dirY = 0.0f; ///< move in screen terms: -1 forward, +1 backward
    std::uint32_t flags = 0;
    float speed = 0.0f;    ///< the speed level / 16
    float strength = 0.0f; ///< per cent; a stick pushed into a corner gives up to about 141
    bool active = false;   ///< there is an input outside the dead zone

private:
    /// `factor` scales the strength; 1 but in the corners of the rectangular zones.
    void SetSpeedLevel(float factor);
    void SetTurnLevel(float fraction);
    void SetDirection(std::uint32_t directionFlags, float x, float y);
};

/// Every on-screen joypad.
class JoypadAnalogStateProvider
{
public:
    virtual const JoypadAnalogState& GetJoypadAnalogState() = 0;

protected:
    ~JoypadAnalogStateProvider() = default;
};
