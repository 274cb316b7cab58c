/*
 * Turns an input into a direction, a speed and a packed word of movement flags. CalcJoyAndFlags
 * sorts a stick's angle into sectors, while CalcJoyAndFlags2 sorts a touch's offset into
 * rectangles and corners. Both clear the flags and the direction, stop there unless `active` is
 * set, and then build the result through SetDirection, SetSpeedLevel and SetTurnLevel. These
 * helpers OR their bits into `flags`, so the clearing must come first and none of them may run
 * twice in one calculation. The caller sets `strength` and `active` beforehand, and `angle` too
 * for the sectors.
 */
#include "Classes/Battle/Controls/JoypadAnalogState.h"

#include "Classes/Options/GameOptions.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kRadiansToDegrees = 57.295776f;
/// A stick component nearer rest than this is at rest.
constexpr float kStickDeadZone = 0.05f;

/// A closed sector around `centre`, across 0 as well.
bool InSector(float angle, float centre, float width)
{
    const float lower = centre - width / 2;
    const float upper = centre + width / 2;
    // Expects angles from 0 up to 360. A sector 30 wide around 0 runs from -15 to 15, so it takes
    // 345 and above or 15 and below.
    if (lower < 0)
    {
        return angle >= lower + 360 || angle <= upper;
    }
    if (upper > 360)
    {
        return angle >= lower || angle <= upper - 360;
    }
    return angle >= lower && angle <= upper;
}

// Rounds to the nearest sixteenth: 0.5 gives 8, and 0.97 already gives 16. The result is at least
// 1, even for a zero or negative fraction, because level bits of 0 mean full. There is no upper
// limit, so the callers compare with kLevels.
int LevelOf(float fraction)
{
    return std::max(1, static_cast<int>(fraction * JoypadAnalogState::kLevels + 0.5f));
}

bool InvertBackZones()
{
    return GameOptions::Instance()->analogJoypad.invertBackZones;
}
} // namespace

float JoypadAnalogState::AngleOf(const Pelma::Vector2& vector)
{
    const float length = vector.Length();
    if (length == 0)
    {
        return 0.0f;
    }
    const float nx = vector.x / length;
    const float ny = vector.y / length;
    // The angle to the horizontal axis, 0 to 90 degrees; the signs then choose the quadrant. For
    // (-30, 40) it is 53.13, and the result 180 - 53.13 = 126.87. The min guards asin against a
    // rounding excess over 1.
    const float a = std::abs(nx) > std::abs(ny) ? std::acos(std::abs(nx)) : std::asin(std::min(std::abs(ny), 1.0f));
    float radians = 0;
    if (nx >= 0 && ny >= 0)
    {
        radians = a;
    }
    else if (nx > 0)
    {
        radians = 2 * static_cast<float>(M_PI) - a;
    }
    else if (ny >= 0)
    {
        radians = static_cast<float>(M_PI) - a;
    }
    else
    {
        // Takes straight down as well, where nx is 0: 180 + 90 = 270.
        radians = static_cast<float>(M_PI) + a;
    }
    const float degrees = radians * kRadiansToDegrees;
    // A vector a hair below "right" can round to a full 360, which has to become 0 to stay in
    // range.
    return degrees >= 360 ? degrees - 360 : degrees;
}

// A stick at rest leaves `active` false, so the result has no direction and no flags. With the
// widths passed below, forward is 70 to 110 degrees, backward 250 to 290, left 165 to 195, and
// right 345 to 15 across 0.
JoypadAnalogState JoypadAnalogState::GetJoypadStateFromVector(const Pelma::Vector2& stick)
{
    // Each component is tested alone, so a stick at (0.9, 0.03) becomes exactly right.
    const Pelma::Vector2 vector(std::abs(stick.x) < kStickDeadZone ? 0.0f : stick.x,
                                std::abs(stick.y) < kStickDeadZone ? 0.0f : stick.y);
    JoypadAnalogState state;
    if (vector.x != 0 || vector.y != 0)
    {
        state.active = true;
        state.strength = vector.Length() * 100;
        state.angle = AngleOf(vector);
    }
    // The keyboard's and the stick's sectors: 40 degrees each way forward and back, 30 to each side.
    state.CalcJoyAndFlags(40, 40, 30, 0, 1);
    return state;
}

void JoypadAnalogState::SetSpeedLevel(float factor)
{
    // A strength of 50 with factor 1 gives level 8, a speed of 0.5 and the bits 0x80. At level 16
    // or more the bits stay 0, which stands for full speed.
    const int level = LevelOf(factor * strength / 100);
    speed = static_cast<float>(level) / kLevels;
    if (level < kLevels)
    {
        flags |= static_cast<std::uint32_t>(level) << SPEED_LEVEL_SHIFT;
    }
}

void JoypadAnalogState::SetTurnLevel(float fraction)
{
    const int level = LevelOf(fraction);
    // A full turn is written as 0, so only levels 1 to 15 set bits.
    if (level < kLevels)
    {
        flags |= static_cast<std::uint32_t>(level) << TURN_LEVEL_SHIFT;
    }
}

void JoypadAnalogState::SetDirection(std::uint32_t directionFlags, float x, float y)
{
    flags |= directionFlags;
    dirX = x;
    dirY = y;
}

void JoypadAnalogState::CalcJoyAndFlags(float forwardWidth, float backwardWidth, float sideWidth, float sideOffset,
                                        float turnScale)
{
    flags = 0;
    dirX = 0;
    dirY = 0;
    if (!active)
    {
        return;
    }
    // Comes before the sector tests because those return early. They set no turn level, which
    // reads as a full turn.
    SetSpeedLevel(1);

    // Where sectors overlap the first match wins, so forward goes before the sides and backward.
    if (InSector(angle, 90, forwardWidth))
    {
        SetDirection(FLAG_FORWARD, 0, -1);
        return;
    }
    if (InSector(angle, sideOffset, sideWidth))
    {
        SetDirection(FLAG_RIGHT, 1, 0);
        return;
    }
    if (InSector(angle, 270, backwardWidth))
    {
        SetDirection(FLAG_BACKWARD, 0, 1);
        return;
    }
    if (InSector(angle, 180 - sideOffset, sideWidth))
    {
        SetDirection(FLAG_LEFT, -1, 0);
        return;
    }

    // Between a move sector and a side sector: the turn grows from the move sector's edge to the side sector's.
    const float halfSide = sideWidth / 2;
    float forwardLow = 90 - forwardWidth / 2;
    float backwardLow = 270 - backwardWidth / 2;
    forwardLow += forwardLow < 0 ? 360 : 0;
    backwardLow += backwardLow < 0 ? 360 : 0;
    const float forwardHigh = 90 + forwardWidth / 2;
    const float backwardHigh = 270 + backwardWidth / 2;
    const bool inverted = InvertBackZones();
    float turn = 0;
    if (angle > 0 && angle < 90)
    {
        SetDirection(FLAG_FORWARD | FLAG_RIGHT, kDiagonal, -kDiagonal);
        // Grows from 0 at the forward sector's edge to 1 at the side sector's. With the stick's
        // widths, 45 degrees gives 1 - (45 - 15) / (70 - 15) = 0.45, which is level 7.
        turn = 1 - (angle - halfSide) / (forwardLow - halfSide);
    }
    else if (angle > 270)
    {
        // Inverting swaps the turn flag and the sign of dirX together; the move stays backward and
        // the amount of turn is the same.
        SetDirection(FLAG_BACKWARD | (inverted ? FLAG_LEFT : FLAG_RIGHT), inverted ? -kDiagonal : kDiagonal, kDiagonal);
        turn = (angle - backwardHigh) / (360 - halfSide - backwardHigh);
    }
    else if (angle > 180 && angle < 270)
    {
        SetDirection(FLAG_BACKWARD | (inverted ? FLAG_RIGHT : FLAG_LEFT), inverted ? kDiagonal : -kDiagonal, kDiagonal);
        turn = 1 - (angle - (180 + halfSide)) / (backwardLow - (180 + halfSide));
    }
    else
    {
        SetDirection(FLAG_FORWARD | FLAG_LEFT, -kDiagonal, -kDiagonal);
        turn = (angle - forwardHigh) / (180 - halfSide - forwardHigh);
    }
    // A turnScale above 1 weakens the turn, and one below 1 reaches the full turn sooner.
    SetTurnLevel(turn / turnScale);
}

void JoypadAnalogState::CalcJoyAndFlags2(const Pelma::Vector2& offset, float forwardWidth, float sideTop,
                                         float sideBottom, float sideAngle, float turnRange)
{
    flags = 0;
    dirX = 0;
    dirY = 0;
    if (!active)
    {
        return;
    }
    const float x = offset.x;
    const float y = offset.y;
    const float halfColumn = forwardWidth / 2;
    // The central row runs from `sideBottom` (its upper edge, as y grows downwards) to `sideTop`.
    const float upper = sideBottom;
    const float lower = sideTop;

    bool corner = false;
    // Outside the column the choice is between a side zone and a corner; inside it, between the
    // central rectangle and plain forward or backward.
    if (x >= halfColumn || x <= -halfColumn)
    {
        // The side zones reach down to lines through the row's lower corners that slope away by `sideAngle`.
        const float sine = std::sin(sideAngle);
        const float cosine = std::cos(sideAngle);
        if (y <= upper)
        {
            corner = true;
        }
        else if (x > halfColumn && sine * (x - halfColumn) - cosine * (y - lower) > 0)
        {
            // Above the sloping line. With a half column of 20, a lower edge of 30 and 45 degrees,
            // (60, 50) passes because 40 exceeds 20, while (60, 80) fails because 40 is less than
            // 50 and so is a corner.
            SetDirection(FLAG_RIGHT, 1, 0);
        }
        else if (x < -halfColumn && sine * (x + halfColumn) + cosine * (y - lower) < 0)
        {
            SetDirection(FLAG_LEFT, -1, 0);
        }
        else
        {
            corner = true;
        }
    }
    else if (y > upper && y < lower)
    {
        // The central rectangle, cut by its diagonals into four triangles.
        const float p = (lower - upper) * x - forwardWidth * y;
        // The signs of p and q tell on which side of each diagonal the point lies. With a column
        // 40 wide and a row 40 high, (5, 10) gives p = -200 and q = 600, so it is backward.
        const float q = (lower - upper) * x + forwardWidth * y;
        if (p > 0 && q > 0)
        {
            SetDirection(FLAG_RIGHT, 1, 0);
        }
        else if (q > 0)
        {
            SetDirection(FLAG_BACKWARD, 0, 1);
        }
        else if (p > 0)
        {
            SetDirection(FLAG_FORWARD, 0, -1);
        }
        else
        {
            SetDirection(FLAG_LEFT, -1, 0);
        }
    }
    else if (y < upper)
    {
        SetDirection(FLAG_FORWARD, 0, -1);
    }
    else if (y > lower)
    {
        SetDirection(FLAG_BACKWARD, 0, 1);
    }
    else
    {
        corner = true;
    }

    float speedFactor = 1;
    if (corner)
    {
        // One diagonal zone. `reference` is the corner of the central rectangle from which the
        // finger's slant is measured, and `sign` mirrors the left zones onto the right.
        struct Corner
        {
            bool fits;
            std::uint32_t directionFlags;
            float x;
            float y;
            Pelma::Vector2 reference;
            float sign;
        };
        const bool inverted = InvertBackZones();
        const Corner corners[] = {
            {x > 0 && y > lower,
             FLAG_BACKWARD | (inverted ? FLAG_LEFT : FLAG_RIGHT),
             inverted ? -kDiagonal : kDiagonal,
             kDiagonal,
             {halfColumn, lower},
             1},
            {x < 0 && y > lower,
             FLAG_BACKWARD | (inverted ? FLAG_RIGHT : FLAG_LEFT),
             inverted ? kDiagonal : -kDiagonal,
             kDiagonal,
             {-halfColumn, lower},
             -1},
            {x > 0 && y < upper, FLAG_FORWARD | FLAG_RIGHT, kDiagonal, -kDiagonal, {halfColumn, upper}, 1},
            {x < 0 && y < upper, FLAG_FORWARD | FLAG_LEFT, -kDiagonal, -kDiagonal, {-halfColumn, upper}, -1},
        };
        for (const Corner& each : corners)
        {
            if (!each.fits)
            {
                continue;
            }
            SetDirection(each.directionFlags, each.x, each.y);
            // In a corner that fits, y lies strictly beyond the reference's, so the length divided
            // by below is not zero.
            const Pelma::Vector2 fromCorner = offset - each.reference;
            // 1 level with the corner, 0 straight above or below it.
            const float level = each.sign * fromCorner.x / fromCorner.Length();
            if (level < turnRange)
            {
                // From the reference (20, -10) to a finger at (50, -50) is (30, -40), so the level
                // is 30 / 50 = 0.6. With a turnRange of 0.8 that is 0.75 of a full turn, level 12.
                SetTurnLevel(level / turnRange);
            }
            else if (GameOptions::Instance()->analogJoypad.softPureTurn)
            {
                // Past turnRange the turn is full, and this option slows the vehicle as the finger
                // nears level: at 0.9 with a turnRange of 0.8 the factor is 0.1 / 0.2 = 0.5.
                speedFactor = (1 - level) / (1 - turnRange);
            }
            break;
        }
    }
    // Comes last because a corner may have lowered the factor; elsewhere it is still 1.
    SetSpeedLevel(speedFactor);
}
