/*
 * Draws the touch joypad and turns a touch point and a direction into the places of its stick,
 * indicators and arrow. A touch comes in through SetTouchPosition, which moves the stick, and then
 * SetActiveDirection, which reduces the direction to a side number. That choice sets the arrow's
 * sprite; its angle and place follow in Update, from the stick's position. Reset returns the parts
 * to rest, and the constructor ends with it, so the resting layout is defined in one place.
 * Positions run with y down.
 */
#include "Classes/Battle/Controls/JoyPadVis.h"

#include "Classes/Options/GameOptions.h"

#include <algorithm>
#include <cmath>

using Pelma::UIControl;
using Pelma::UIControlBackground;
using Pelma::Vector2;

namespace
{
constexpr float kDiagonal = 0.70710677f;
/// The directions of the sides, y down.
constexpr Vector2 kSideDirections[JoyPadVis::kSides] = {
    {-kDiagonal, -kDiagonal}, {-1, 0}, {-kDiagonal, kDiagonal}, {0, 1},
    {kDiagonal, kDiagonal},   {1, 0},  {kDiagonal, -kDiagonal}, {0, -1},
};
constexpr int kLeftSide = 1;
constexpr int kRightSide = 5;
constexpr int kBackSide = 3;
constexpr int kForwardSide = 7;
constexpr float kSideScale = 0.85f;
constexpr float kSpreadSeconds = 0.2f;
// 45 degrees in radians, the step between neighbouring sides.
constexpr float kQuarterTurn = 0.7853982f;
constexpr int kMirrorHorizontally = 1;

// Makes a part as large as its sprite, or leaves the size alone when there is no sprite. Input is
// off because touches reach the picture as calls to SetTouchPosition.
Pelma::RefPtr<UIControl> MakePart(const std::string& path, int frame)
{
    auto part = Pelma::MakeRef<UIControl>();
    part->SetSprite(path, frame);
    if (Pelma::Sprite* sprite = part->GetSprite())
    {
        part->SetSize(sprite->GetSize());
    }
    part->SetInputEnabled(false);
    part->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    return part;
}
} // namespace

JoyPadVis::JoyPadVis(const Pelma::Rect& rect, const std::string& spritePath)
    : UIControl(rect)
{
    SetName("JoyPadVis");
    SetInputEnabled(false);
    SetSprite(spritePath, FRAME_BASE);
    GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);

    // The container sits at the centre, so a side's position is simply its direction times a
    // distance.
    sidesContainer = Pelma::MakeRef<UIControl>(Pelma::Rect(Centre(), {}));
    sidesContainer->SetInputEnabled(false);
    AddControl(sidesContainer.Get());
    for (int side = 0; side < kSides; ++side)
    {
        // Left and right share the turn arrow, which points left as drawn, so the right one is
        // mirrored and neither is rotated.
        const bool turn = side == kLeftSide || side == kRightSide;
        sides[side] = MakePart(spritePath, turn ? FRAME_TURN_ARROW : FRAME_STRAIGHT_ARROW);
        sides[side]->SetPivotPoint(sides[side]->GetSize() / 2);
        sides[side]->SetScale({kSideScale, kSideScale});
        if (side == kRightSide)
        {
            sides[side]->GetBackground()->SetModification(kMirrorHorizontally);
        }
        else if (!turn)
        {
            // Positive angles turn clockwise and the straight arrow points up: side 0 gets -45
            // degrees (forward-left), side 3 gets -180 (back), side 7 a whole turn (forward).
            sides[side]->SetAngle(-(side + 1) * kQuarterTurn);
        }
        sidesContainer->AddControl(sides[side].Get());
    }

    stick = MakePart(spritePath, FRAME_STICK);
    stick->SetPivotPoint(stick->GetSize() / 2);
    AddControl(stick.Get());
    arrow = MakePart(spritePath, FRAME_STRAIGHT_ARROW);
    arrow->SetPivotPoint(arrow->GetSize() / 2);
    AddControl(arrow.Get());
    // Comes last, since Reset uses the stick, the arrow and every side.
    Reset();
}

// Falls back to 1 without a sprite or with one of no width, which would divide by zero. A visual
// 240 wide over a sprite 200 wide gives 1.2, and so a stick reach of 91.2.
float JoyPadVis::Scale() const
{
    const Pelma::Sprite* sprite = GetSprite();
    return sprite && sprite->GetWidth() > 0 ? GetSize().x / sprite->GetWidth() : 1.0f;
}

void JoyPadVis::Reset()
{
    selectedSide = kNoSide;
    stick->SetPosition(Centre());
    arrow->SetVisible(false);
    arrow->SetPosition(stick->GetPosition());
    sidesContainer->SetPosition(Centre());
    for (int side = 0; side < kSides; ++side)
    {
        UIControl& control = *sides[side];
        control.GetBackground()->SetColor({1, 1, 1, 1});
        // Ends a spread still running, which would otherwise go on moving the side after it is put
        // back.
        control.StopAnimations();
        control.SetPosition(kSideDirections[side] * kSideDistance);
        control.SetScale({kSideScale, kSideScale});
    }
    // Lets the next touch spread the indicators again.
    firstTouch = true;
}

void JoyPadVis::SetTouchPosition(const Vector2& point)
{
    const float scale = Scale();
    const Vector2 fromCentre = point - Centre();
    const float reach = kStickReach * scale;
    const float length = fromCentre.Length();
    // Beyond the reach the stick stays on the circle, in the finger's direction: at scale 1 a
    // finger 152 to the right puts it 76 to the right. The division happens only for a length
    // above the reach, so not for zero.
    stick->SetPosition(length > reach ? Centre() + fromCentre / length * reach : point);

    if (firstTouch)
    {
        firstTouch = false;
        // The indicators spread out to the stick's reach.
        for (int side = 0; side < kSides; ++side)
        {
            if (side == selectedSide)
            {
                continue;
            }
            sides[side]->PositionAnimation(kSideDirections[side] * (kStickReach * scale), kSpreadSeconds);
        }
    }
    // Provisional: a SetActiveDirection that follows hides the arrow again when there is no
    // direction.
    if (GameOptions::Instance()->joypad.analogue)
    {
        arrow->SetVisible(true);
    }
}

// Only the signs count, so (0.7, -0.7) and (1, -1) both give side 6, forward-right.
void JoyPadVis::SetActiveDirection(const Vector2& direction)
{
    if (direction.x == 0 && direction.y == 0)
    {
        UpdateSelSideAnalogue(kNoSide);
        return;
    }
    int side = 0;
    if (direction.y < 0)
    {
        side = direction.x < 0 ? 0 : direction.x > 0 ? 6 : kForwardSide;
    }
    else if (direction.y > 0)
    {
        side = direction.x < 0 ? 2 : direction.x > 0 ? 4 : kBackSide;
    }
    else
    {
        side = direction.x < 0 ? kLeftSide : kRightSide;
    }
    UpdateSelSideAnalogue(side);
}

void JoyPadVis::UpdateSelSideAnalogue(int side)
{
    selectedSide = side;
    const bool none = side < 0 || side >= kSides;
    arrow->SetVisible(!none);
    for (const auto& each : sides)
    {
        // Once a direction is chosen, the arrow alone shows it.
        each->GetBackground()->SetColor({1, 1, 1, none ? 1.0f : 0.0f});
    }
    if (!none)
    {
        ShowArrowFor(side);
    }
}

// Must agree with UpdateArrowAnalogue, which leaves the arrow unrotated for left and right because
// the turn sprite and its mirror already point there.
void JoyPadVis::ShowArrowFor(int side)
{
    const bool turn = side == kLeftSide || side == kRightSide;
    arrow->SetSpriteFrame(turn ? FRAME_TURN_ARROW : FRAME_STRAIGHT_ARROW);
    arrow->GetBackground()->SetModification(side == kRightSide ? kMirrorHorizontally : 0);
}

void JoyPadVis::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    // Placing the arrow here, not when a side is chosen, keeps it beside the stick on every
    // update.
    UpdateArrowAnalogue();
}

void JoyPadVis::UpdateArrowAnalogue()
{
    if (selectedSide < 0 || selectedSide >= kSides)
    {
        arrow->SetVisible(false);
        return;
    }
    Vector2 along;
    float angle = 0;
    switch (selectedSide)
    {
    case kLeftSide:
        along = {-1, 0};
        break;
    case kRightSide:
        along = {1, 0};
        break;
    case kBackSide:
        along = {0, 1};
        angle = static_cast<float>(M_PI);
        break;
    case kForwardSide:
        along = {0, -1};
        angle = 2 * static_cast<float>(M_PI);
        break;
    default:
    {
        // A diagonal points from the centre to the stick.
        const Vector2 fromCentre = stick->GetPosition() - Centre();
        const float length = fromCentre.Length();
        // A stick exactly at the centre has no direction, so the side's fixed one is used and
        // nothing is divided by zero.
        along = length > 0 ? fromCentre / length : kSideDirections[selectedSide];
        // The angle from straight up; the clamp stops a rounding excess over 1 from making acos
        // return NaN. Clockwise is positive, so on the left the angle is taken from a full turn:
        // an offset of (30, -40) gives 0.64, (-30, -40) gives 5.64.
        const float up = std::acos(std::clamp(-along.y, -1.0f, 1.0f));
        angle = along.x > 0 ? up : 2 * static_cast<float>(M_PI) - up;
        break;
    }
    }
    arrow->SetAngle(angle);
    arrow->SetPosition(stick->GetPosition() + along * kSideDistance);
}

bool JoyPadVis::IsInsideCruiseCircle() const
{
    // Compares squares to save a root. It measures the stick, not the finger, so ask before Reset
    // recentres it.
    return (stick->GetPosition() - Centre()).SquareLength() < cruiseRadiusSq;
}
