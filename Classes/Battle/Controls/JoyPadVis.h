#pragma once

#include "Engine/UI/UIControl.h"

#include <array>
#include <string>

/// The touch joypad's picture: a base, a stick that follows the finger, eight direction indicators about the centre
/// and an arrow for the direction chosen. Its sprite's frames are the base, the stick, a straight arrow pointing up
/// and a turn arrow pointing left. The joypads drive it from their touches.
class JoyPadVis : public Pelma::UIControl
{
public:
    enum eFrame
    {
        FRAME_BASE = 0,
        FRAME_STICK = 1,
        FRAME_STRAIGHT_ARROW = 2,
        FRAME_TURN_ARROW = 3,
    };

    /// Sides 0 to 7, counter-clockwise from forward-left; `kNoSide` (and 8) for none.
    static constexpr int kSides = 8;
    static constexpr int kNoSide = 9;
    /// In units of the sprite; the visual scales them with its width.
    static constexpr float kStickReach = 76.0f;
    static constexpr float kSideDistance = 43.0f;
    /// Squared; the cruise circle keeps its 68 units whatever the scale.
    static constexpr float cruiseRadiusSq = 4624.0f;

    JoyPadVis(const Pelma::Rect& rect, const std::string& spritePath);

    void Reset();
    /// `point` is relative to the visual.
    void SetTouchPosition(const Pelma::Vector2& point);
    /// The state's (dirX, dirY), y down.
    void SetActiveDirection(const Pelma::Vector2& direction);
    void UpdateSelSideAnalogue(int side);
    bool IsInsideCruiseCircle() const;
    void Update(float timeElapsed) override;

    int GetSelectedSide() const { return selectedSide; }
    const Pelma::UIControl* GetStick() const { return stick.Get(); }
    const Pelma::UIControl* GetArrow() const { return arrow.Get(); }
    const Pelma::UIControl* GetSide(int side) const { return sides[side].Get(); }

private:
    Pelma::Vector2 Centre() const { return GetSize() / 2; }
    /// The visual's width over its sprite's.
    float Scale() const;
    void UpdateArrowAnalogue();
    void ShowArrowFor(int side);

    Pelma::RefPtr<Pelma::UIControl> stick;
    Pelma::RefPtr<Pelma::UIControl> arrow;
    Pelma::RefPtr<Pelma::UIControl> sidesContainer;
    std::array<Pelma::RefPtr<Pelma::UIControl>, kSides> sides;
    int selectedSide = kNoSide;
    bool firstTouch = true;
};
