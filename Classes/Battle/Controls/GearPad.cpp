/*
 * Turns one finger's slide into a gear, a steering value and finally the angle and strength in the
 * shared analog state. Input follows a single touch and records its anchor, from which OnSlide
 * measures the slide. The first slide past the activation length picks driving or turning in
 * place; after that each drag may change gear, moves the pad, steers and classifies, in that
 * order, since each step reads what the earlier ones set. SetIdle ends the touch and clears the
 * gears. Points are measured from the control's top left corner with y growing downwards, so
 * forward is negative.
 */
#include "Classes/Battle/Controls/GearPad.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"

#include <algorithm>
#include <cmath>

using Pelma::UIEvent;
using Pelma::Vector2;

namespace
{
constexpr char kGroup[] = "Joypad dissected";
constexpr char kPadSprite[] = "~res:/Gfx/UI/BattleScreenHUD/CutJoyLeftRight";
constexpr char kRotateSprite[] = "~res:/Gfx/UI/BattleScreenHUD/CutJoyRotate";
constexpr char kArrowSprite[] = "~res:/Gfx/UI/BattleScreenHUD/CutJoyArrowControl";
/// The arrow stops this far short of the pad's ends.
constexpr float kArrowMargin = 13.0f;
constexpr float kMinPadScale = 0.5f;
/// The steering takes the heading from straight ahead (90) down to 21 degrees.
constexpr float kSteeringDegrees = 69.0f;
constexpr int kMirrorHorizontally = 1;
constexpr int kMirrorVertically = 2;

// The conversion to float matters to the callers: their divisions of these whole-number options
// must keep the fraction.
float ReadInt(const char* key)
{
    return static_cast<float>(GameOptions::GetOptionValue<std::int32_t>(kGroup, key));
}

float Sign(float value)
{
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

// Without a sprite the control keeps its former size, while the mirroring is still applied.
void ShowSprite(Pelma::UIControl& control, Pelma::Sprite* sprite, int frame, int modification)
{
    control.SetSprite(sprite, frame);
    if (sprite)
    {
        control.SetSize(sprite->GetSize());
    }
    control.GetBackground()->SetModification(modification);
}
} // namespace

GearPad::GearPad(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetInputEnabled(true);
    rotateSprite = Pelma::Sprite::Create(kRotateSprite);
    arrowSprite = Pelma::Sprite::Create(kArrowSprite);
    pad = Pelma::MakeRef<UIControl>();
    pad->SetSprite(kPadSprite, 0);
    if (Pelma::Sprite* sprite = pad->GetSprite())
    {
        pad->SetSize(sprite->GetSize());
    }
    pad->SetInputEnabled(false);
    pad->SetVisible(false);
    AddControl(pad.Get());
    arrow = Pelma::MakeRef<UIControl>();
    arrow->SetInputEnabled(false);
    ShowSprite(*arrow, arrowSprite.Get(), 0, 0);
    arrow->SetPivotPoint(arrow->GetSize() / 2);
    pad->AddControl(arrow.Get());

    maxScale = ReadInt("Max scale") / 100;
    shiftUp = ReadInt("Shift from finger up");
    shiftDown = ReadInt("Shift from finger down");
    switchLength = ReadInt("Hor slide length to switch");
    uTurnLength = ReadInt("Hor slide length for U-Turn");
    vertLimit = ReadInt("Vert movement limit");
    forwardSector = GameOptions::GetOptionValue<float>(kGroup, "Sector1 degr");
    sideSector = GameOptions::GetOptionValue<float>(kGroup, "Sector5_13 degr");
    backwardSector = GameOptions::GetOptionValue<float>(kGroup, "Sector9 degr");
    turnRange = GameOptions::GetOptionValue<float>(kGroup, "Turn range");
    const float activation = ReadInt("Activation slide length");
    activationLengthSquared = activation * activation;
    // Degrees become the steepest slope that still counts as shallow. At 45 degrees the slope is
    // 1, so a slide of 30 across and 20 along, at 0.67, turns in place.
    divisionSlope = std::tan(ReadInt("Sector division angle") / 57.295776f);
    // The share of the steering range that still drives straight: a width of 20 with a switch
    // length of 100 gives 0.2.
    centralFraction = switchLength != 0 ? ReadInt("Central sector width") / switchLength : 0.0f;
    fixedSpeed = GameOptions::GetOptionValue<bool>(kGroup, "Fixed speed");
    moveJoystick = GameOptions::GetOptionValue<bool>(kGroup, "Move joystick");
    drawSectors = GameOptions::GetOptionValue<bool>(kGroup, "Draw sectors");

    arrowTravel = pad->GetSize().x / 2 - kArrowMargin;
    centralTravel = centralFraction * arrowTravel;
    // The pad stands above the finger: the control reaches down by half that.
    Pelma::Rect own = GetRect();
    own.y += shiftUp / 2;
    own.dy -= shiftUp / 2;
    SetRect(own);
    // Expressed relative to the rectangle just set, because ClampPad compares it with the pad's
    // position inside this control.
    moveArea = Pelma::Rect(rect.x - own.x, rect.y - own.y + pad->GetSize().y - vertLimit, rect.dx, rect.dy - vertLimit);
    SetIdle();
}

void GearPad::SetIdle()
{
    touchId = kNoTouch;
    turnGear = 0;
    moveGear = 0;
    arrow->SetPosition({pad->GetSize().x / 2, arrow->GetPosition().y});
    activated = false;
    pad->SetVisible(false);
    state.active = false;
    // Run after `active` is cleared, so that the flags derived from the state follow the release.
    state.CalcJoyAndFlags(forwardSector, backwardSector, sideSector, 0, turnRange);
}

void GearPad::Input(UIEvent* event)
{
    const Vector2 point = event->point - GetPosition(true) + GetPivotPoint();
    if (touchId == kNoTouch && event->phase == UIEvent::PHASE_BEGAN)
    {
        touchId = event->id;
        anchor = point;
        pad->SetPosition({anchor.x, pad->GetPosition().y});
        return;
    }
    // A second finger changes nothing until the first one is lifted or cancelled.
    if (event->id != touchId)
    {
        return;
    }
    if (event->phase == UIEvent::PHASE_ENDED)
    {
        SetIdle();
    }
    else if (event->phase == UIEvent::PHASE_DRAG)
    {
        OnSlide(point);
    }
}

void GearPad::InputCancelled(UIEvent* /*event*/)
{
    SetIdle();
}

void GearPad::Activate(const Vector2& slide)
{
    activated = true;
    pad->SetVisible(true);
    pad->SetPosition(anchor);
    const Vector2 padSize = pad->GetSize();
    // A purely vertical slide has no slope to divide out and counts as steep.
    if (slide.x != 0 && std::abs(slide.y / slide.x) <= divisionSlope)
    {
        // Shallow: turning in place, the pad itself unseen.
        ShowSprite(*arrow, rotateSprite.Get(), 1, 0);
        arrow->SetScale({1, 1});
        arrow->SetPosition({padSize.x / 2 + Sign(slide.x) * arrowTravel, padSize.y / 2});
        pad->GetBackground()->SetColor({0, 0, 0, 0});
        pad->SetScale({1, 1});
        pad->SetPivotPoint({pad->GetPivotPoint().x, padSize.y / 2});
        // The gear for driving stays 0 here, and OnSlide cannot change a gear of 0, so this touch
        // can only turn in place until it ends. Steer runs in the same call and clears the turn
        // again if the finger is not yet the U-turn length away.
        turnGear = Sign(slide.x);
        return;
    }
    ShowSprite(*arrow, arrowSprite.Get(), 0, 0);
    arrow->SetScale({1, 1});
    arrow->SetPosition({arrow->GetPosition().x, arrow->GetSize().y / 2});
    pad->GetBackground()->SetColor({1, 1, 1, 1});
    ChangeGear(slide.y < 0);
}

void GearPad::ChangeGear(bool up)
{
    // The pivot decides how far the pad stands off the finger, and each direction has its own
    // shift.
    pad->SetPivotPoint({pad->GetPivotPoint().x, up ? shiftUp : shiftDown});
    const int mirror = up ? 0 : kMirrorVertically;
    pad->GetBackground()->SetModification(mirror);
    arrow->GetBackground()->SetModification(mirror);
    moveGear = up ? -1.0f : 1.0f;
}

void GearPad::ClampPad()
{
    const Vector2 position = pad->GetPosition();
    pad->SetPosition({std::clamp(position.x, moveArea.x, moveArea.x + moveArea.dx),
                      std::clamp(position.y, moveArea.y, moveArea.y + moveArea.dy)});
}

void GearPad::FollowWithPad(const Vector2& point, const Vector2& slide)
{
    // A limit of zero counts as full travel and avoids the division.
    const float share = vertLimit > 0 ? std::min(std::abs(slide.y) / vertLimit, 1.0f) : 1.0f;
    if (!fixedSpeed)
    {
        // With a largest scale of 1.2, half the travel gives 0.6, while a fifth would give 0.24
        // and is held at 0.5.
        const float scale = std::max(share * maxScale, kMinPadScale);
        pad->SetScale({scale, scale});
    }
    if (share < 1)
    {
        pad->SetPosition({pad->GetPosition().x, point.y});
    }
    else if (moveJoystick)
    {
        // At the end of its travel the finger drags the pad along.
        pad->SetPosition({pad->GetPosition().x, point.y});
        ClampPad();
        // The anchor follows at exactly the limit, so sliding back slows the vehicle at once
        // instead of first using up the overshoot. Forward, with the pad at 300 and a limit of
        // 100, it lands at 400.
        anchor.y = pad->GetPosition().y - Sign(slide.y) * vertLimit;
    }
}

// Returns the steering from -1 (left) to 1 (right) and sets `turnGear` only at the ends of that
// range. A length of zero gives no steering.
float GearPad::Steer(const Vector2& point)
{
    const bool inGear = moveGear != 0;
    const float along = point.x - pad->GetPosition().x;
    const float length = inGear ? switchLength : uTurnLength;
    float steering = length != 0 ? along / length : 0.0f;
    const float travel = steering * arrowTravel;
    float arrowX = travel;
    if (std::abs(travel) >= arrowTravel)
    {
        turnGear = Sign(travel);
        arrowX = turnGear * arrowTravel;
        if (moveJoystick)
        {
            // In gear, with a switch length of 100 and the finger 130 to the right, the pad moves
            // 30 right, so the finger is again 100 away unless ClampPad holds the pad back.
            pad->SetPosition({pad->GetPosition().x + (along > 0 ? along - switchLength : along + switchLength),
                              pad->GetPosition().y});
            ClampPad();
            anchor.x = pad->GetPosition().x;
        }
        if (inGear)
        {
            arrow->SetScale({1, 1});
        }
        else
        {
            ShowSprite(*arrow, rotateSprite.Get(), 0, travel > 0 ? kMirrorHorizontally : 0);
        }
        steering = turnGear;
    }
    else
    {
        turnGear = 0;
        if (inGear)
        {
            // The arrow shrinks once the steering leaves the central zone, where Classify begins
            // to bend the heading.
            const float scale = std::abs(travel) < centralTravel ? 1.0f : kSteeringArrowScale;
            arrow->SetScale({scale, scale});
        }
        else
        {
            ShowSprite(*arrow, rotateSprite.Get(), 1, travel > 0 ? kMirrorHorizontally : 0);
        }
    }
    const Vector2 padSize = pad->GetSize();
    float arrowY = arrow->GetPosition().y;
    if (inGear)
    {
        // For a pad 100 high and an arrow 20 high this runs from 10 when straight, over 50 at half
        // steering, to 90 at full. Forward counts it from the top and backward from the bottom.
        const float rise = arrow->GetSize().y / 2 + std::abs(steering) * (padSize.y - arrow->GetSize().y);
        arrowY = moveGear < 0 ? rise : padSize.y - rise;
        arrow->SetAngle(-(steering * moveGear * kMaxArrowRotation));
    }
    arrow->SetPosition({arrowX + padSize.x / 2, arrowY});
    return steering;
}

void GearPad::Classify(const Vector2& slide, float steering)
{
    if (moveGear == 0)
    {
        // Back in the middle of a turn on the spot, the last heading is kept.
        state.active = turnGear != 0;
        if (state.active)
        {
            state.angle = steering > 0 ? 0.0f : 180.0f;
            state.strength = 100;
        }
    }
    else
    {
        state.active = true;
        float heading = 90;
        // The rest of the range is stretched over the full 69 degrees, so the heading leaves 90
        // without a jump. With a central share of 0.2, steering of 0.6 gives 90 - 86.25 * 0.4 =
        // 55.5, and 304.5 in reverse. A share of 1 or more would spoil the division, so the
        // heading then stays straight.
        if (std::abs(steering) >= centralFraction && centralFraction < 1)
        {
            heading = 90 - kSteeringDegrees / (1 - centralFraction) * (steering - Sign(steering) * centralFraction);
        }
        state.angle = moveGear < 0 ? heading : 360 - heading;
        state.strength = fixedSpeed || vertLimit <= 0 ? 100.0f : std::abs(slide.y) / vertLimit * 100;
    }
    state.CalcJoyAndFlags(forwardSector, backwardSector, sideSector, 0, turnRange);
}

void GearPad::OnSlide(const Vector2& point)
{
    const Vector2 slide = point - anchor;
    bool engaged = false;
    if (!activated && moveGear == 0 && turnGear == 0 && (slide.x != 0 || slide.y != 0))
    {
        if (slide.SquareLength() > activationLengthSquared)
        {
            Activate(slide);
            engaged = moveGear != 0;
        }
    }
    if (!activated)
    {
        return;
    }
    // The product is negative only when the finger is on the other side of the anchor from the
    // engaged gear; with no gear it is 0.
    if (!engaged && slide.y * moveGear < 0)
    {
        // Sliding against the gear changes it.
        ChangeGear(slide.y < 0);
    }
    if (moveGear != 0)
    {
        FollowWithPad(point, slide);
    }
    // Steer is evaluated first, as Classify reads the `turnGear` it sets.
    Classify(slide, Steer(point));
}

void GearPad::Draw(const Pelma::UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    if (!drawSectors || touchId == kNoTouch)
    {
        return;
    }
    const Vector2 origin = GetPosition(true) - GetPivotPoint();
    Pelma::RenderManager::Instance()->SetColor({0, 0, 1, 1});
    Pelma::RenderHelper::DrawRect(Pelma::Rect(moveArea.GetPosition() + origin, moveArea.GetSize()));
    const Vector2 a = anchor + origin;
    // The crossing lines have the dividing slope, so the two triangles above and below the anchor
    // mark the slides that engage a gear.
    const Vector2 half(divisionSlope != 0 ? vertLimit / divisionSlope : 0.0f, vertLimit);
    Pelma::RenderManager::Instance()->SetColor({1, 0, 0, 1});
    Pelma::RenderHelper::DrawLine(a - half, a + half);
    Pelma::RenderHelper::DrawLine(a + Vector2(half.x, -half.y), a + Vector2(-half.x, half.y));
    Pelma::RenderHelper::DrawLine(a + Vector2(half.x, -half.y), a - half);
    Pelma::RenderHelper::DrawLine(a + Vector2(-half.x, half.y), a + half);
}
