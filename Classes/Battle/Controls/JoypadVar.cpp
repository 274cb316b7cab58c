/*
 * Turns one finger's position into one of eight full-speed directions and moves the zones that
 * decide it. Input stores the touch and calls RecalcUpdateVis, which measures the offset from
 * zoneCentre, looks the direction up through GetDigitalPosition and, when it changed, starts a
 * slide of the centre and the sectors. The end of a slide runs the same path again, because a
 * still finger may by then lie in another sector. GetDigitalPosition caches its result, so code
 * that changes the offset or the spans has to set needsRecalc. With cruise on, the last offset can
 * outlive the touch.
 */
#include "Classes/Battle/Controls/JoypadVar.h"

#include "Classes/Battle/Controls/JoyPadVis.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"

#include <algorithm>
#include <cmath>

using Pelma::UIEvent;
using Pelma::Vector2;

namespace
{
constexpr float kPi = 3.14159265f;
constexpr float kTurn = 2 * kPi;

/// The screen angle of a vector, y down, in [0, 2 pi).
float ScreenAngle(const Vector2& vector)
{
    // As the joypad state measures it, with y taken as it is rather than negated.
    const float degrees = JoypadAnalogState::AngleOf(vector);
    const float radians = degrees / 57.295776f;
    return radians >= kTurn ? radians - kTurn : radians;
}

/// Digital: rounds a component away from 0 once it passes `sense`.
float Digit(float component, float sense)
{
    // With sense at 0.5, 0.6 gives trunc(1.1) = 1 and 0.4 gives trunc(0.9) = 0, while the sector
    // directions -1, 0 and 1 come through unchanged.
    return component >= 0 ? std::trunc(component + sense) : std::trunc(component - sense);
}
} // namespace

JoypadVar::JoypadVar(const Pelma::Rect& rect, const std::string& spritePath)
    : JoypadBase(rect)
{
    SetName("JoypadVar");
    zoneCentre = targetCentre = {rect.dx / 2, rect.dy / 2};
    CalcAnglesCommon(zoneCentre, false);
    vis = Pelma::MakeRef<JoyPadVis>(Pelma::Rect(0, 0, rect.dx, rect.dy), spritePath);
    AddControl(vis.Get());
    animTime = GameOptions::GetOptionValue<float>("Joypad 2_0", "Joypad3 anim time");
    cruiseEnabled = GameOptions::Instance()->joypad.cruise;
    vis->SetVisible(!GameOptions::Instance()->general.hideHud);
}

void JoypadVar::CalcAnglesCommon(const Vector2& centre, bool animate)
{
    const float w = GetSize().x;
    const float h = GetSize().y;
    const float column = w * (1 - topQuantifier) / 2;
    columnLeft = column;
    columnRight = w - column;
    const float row = h * (1 - sideQuantifier) / 2;
    rowTop = row;
    rowBottom = h - row;
    // At a height of 200 and the default multipliers, driving forward puts the centre at 117:
    // shift is 1.9 * 17 = 32.3, so rowTop goes from 20 to 52.3 and rowBottom from 180 to 196.15.
    const float shift = sideMoveMultiplier * (centre.y - h / 2);
    if (shift > 0)
    {
        rowTop += shift;
        rowBottom += shift / 2;
    }
    else if (shift < 0)
    {
        rowBottom += shift;
        rowTop += shift / 2;
    }
    else if (digital.x != 0)
    {
        // Turning widens the side sectors.
        rowTop -= h * rotateZonesMultiplier;
        rowBottom += h * rotateZonesMultiplier;
    }

    const struct
    {
        Vector2 from;
        Vector2 to;
        Vector2 direction;
    } borders[kSpans] = {
        {{0, rowTop}, {columnLeft, 0}, {-1, -1}},   {{columnLeft, 0}, {columnRight, 0}, {0, -1}},
        {{columnRight, 0}, {w, rowTop}, {1, -1}},   {{w, rowTop}, {w, rowBottom}, {1, 0}},
        {{w, rowBottom}, {columnRight, h}, {1, 1}}, {{columnRight, h}, {columnLeft, h}, {0, 1}},
        {{columnLeft, h}, {0, rowBottom}, {-1, 1}}, {{0, rowBottom}, {0, rowTop}, {-1, 0}},
    };
    for (int index = 0; index < kSpans; ++index)
    {
        AngleSpan target{ScreenAngle(borders[index].from - centre), ScreenAngle(borders[index].to - centre),
                         borders[index].direction.x, borders[index].direction.y};
        // The right-hand sector spans angle 0. In a square of 200 with its rows at 20 and 180 it
        // runs from 5.61 to 0.67; the added turn makes that 5.61 to 6.96, so its ends stay in
        // order.
        if (target.from > target.to)
        {
            target.to += kTurn;
        }
        if (!animate)
        {
            spans[index] = target;
            continue;
        }
        AngleSpan& current = spans[index];
        if (current.from > current.to)
        {
            current.to += kTurn;
        }
        // The short way round for each end.
        if (target.from - current.from > kPi)
        {
            target.from -= kTurn;
        }
        else if (current.from - target.from > kPi)
        {
            // An end at 6.2 whose target is 0.1 gets 0.1 + 6.28 = 6.38 and moves 0.18 forward
            // instead of 6.1 back. Stored angles may thus leave [0, 2 pi), which
            // GetDigitalPosition undoes.
            target.from += kTurn;
        }
        if (target.to - current.to > kPi)
        {
            target.to -= kTurn;
        }
        else if (current.to - target.to > kPi)
        {
            target.to += kTurn;
        }
        // Tracks 1 to 8 belong to the sectors, since track 0 is the centre's slide. The borders
        // set above have already jumped to their targets; the sectors get there over animTime.
        Animate(&current, target, animTime, Pelma::Interpolation::Linear, index + 1);
    }
    needsRecalc = true;
}

const JoypadAnalogState& JoypadVar::GetJoypadAnalogState()
{
    GetDigitalPosition();
    return state;
}

const Vector2& JoypadVar::GetDigitalPosition()
{
    if (offset.x == 0 && offset.y == 0)
    {
        digital = {};
        state.angle = 0;
        state.dirX = 0;
        state.dirY = 0;
        state.flags = 0;
        state.speed = 0;
        return digital;
    }
    if (!needsRecalc)
    {
        return digital;
    }
    const float angle = ScreenAngle(offset);
    Vector2 found;
    bool matched = false;
    for (const AngleSpan& span : spans)
    {
        float from = span.from;
        float to = span.to;
        // Shifts each end by at most one turn. The right-hand sector, 5.61 to 6.96, becomes 5.61
        // to 0.67, and the second half of the test below accepts angles on either side of 0.
        from += from < 0 ? kTurn : from > kTurn ? -kTurn : 0.0f;
        to += to < 0 ? kTurn : to > kTurn ? -kTurn : 0.0f;
        if ((from <= angle && angle < to) || (from > to && (angle >= from || angle < to)))
        {
            found = {span.x, span.y};
            matched = true;
            break;
        }
    }
    if (!matched)
    {
        // Between sectors while they move.
        found = offset / offset.Length();
    }
    digital = {Digit(found.x, sense), Digit(found.y, sense)};

    state.dirX = digital.x;
    state.dirY = digital.y;
    state.speed = 1;
    state.flags = 0;
    float horizontal = 0;
    if (digital.x < 0)
    {
        state.flags = JoypadAnalogState::FLAG_LEFT;
        horizontal = 180;
    }
    else if (digital.x > 0)
    {
        state.flags = JoypadAnalogState::FLAG_RIGHT;
        horizontal = 0;
    }
    state.angle = horizontal;
    if (digital.y < 0)
    {
        state.flags |= JoypadAnalogState::FLAG_FORWARD;
        // State angles run the other way from screen angles: 0 right, 90 forward, 180 left, 270
        // backward. Diagonals take the mean, so forward left is (180 + 90) / 2 = 135.
        state.angle = digital.x != 0 ? (horizontal + 90) / 2 : 90;
    }
    else if (digital.y > 0)
    {
        state.flags |= JoypadAnalogState::FLAG_BACKWARD;
        // Right counts as 360 here, giving (360 + 270) / 2 = 315; with 0 the mean would be 135,
        // which is forward left.
        const float from = digital.x > 0 ? 360.0f : horizontal;
        state.angle = digital.x != 0 ? (from + 270) / 2 : 270;
    }
    needsRecalc = false;
    return digital;
}

bool JoypadVar::IsMovingOnCruise()
{
    const Vector2& position = GetDigitalPosition();
    return cruiseEnabled && (position.x != 0 || position.y != 0);
}

void JoypadVar::UpdateOffset()
{
    offset = touchPos - zoneCentre;
    // Both components must be small: with a dead area of 10, an offset of (12, 3) is kept whole.
    // While the centre slides the offset is not refreshed until a touch event or OnAnimEnd.
    if (std::abs(offset.x) < deadArea && std::abs(offset.y) < deadArea)
    {
        offset = {};
    }
}

void JoypadVar::RecalcUpdateVis()
{
    needsRecalc = true;
    UpdateOffset();
    // Saved before GetDigitalPosition overwrites it; the comparison below keeps a steady direction
    // from restarting the slide at each touch event.
    prevDigital = digital;
    GetDigitalPosition();
    const float half = GetSize().y / 2;
    float targetY = half;
    if (digital.y > 0)
    {
        targetY -= half * centerMovePercent;
    }
    else if (digital.y < 0)
    {
        targetY += half * centerMovePercent;
    }
    if (digital != prevDigital)
    {
        targetCentre.y = targetY;
        StartNewAnim();
    }
    vis->SetActiveDirection(digital);
}

void JoypadVar::StartNewAnim()
{
    StopAnimations();
    animating = true;
    Pelma::Animation* slide =
        Animate(&zoneCentre.y, targetCentre.y, animTime, Pelma::Interpolation::Linear, kCentreTrack);
    slide->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, [this] { OnAnimEnd(); }});
    CalcAnglesCommon(targetCentre, true);
}

void JoypadVar::OnAnimEnd()
{
    animating = false;
    RecalcUpdateVis();
}

void JoypadVar::FullReset()
{
    vis->Reset();
    zoneCentre = {GetSize().x / 2, GetSize().y / 2};
    animating = false;
    // A slide left running would end in OnAnimEnd, which measures the offset from the old touchPos
    // again and could set the vehicle moving.
    StopAnimations();
    offset = {};
    touchId = kNoTouch;
    needsRecalc = true;
    // Cleared before CalcAnglesCommon, which widens the side sectors when digital.x is not 0 and
    // the centre is in the middle.
    digital = prevDigital = {};
    CalcAnglesCommon(zoneCentre, false);
}

void JoypadVar::Input(UIEvent* event)
{
    if (touchId == kNoTouch && event->phase == UIEvent::PHASE_BEGAN)
    {
        touchId = event->id;
    }
    if (event->id != touchId)
    {
        return;
    }
    if (event->phase != UIEvent::PHASE_ENDED)
    {
        // The point is brought into the control's own coordinates; the clamp then treats a finger
        // dragged past the edge as lying on it.
        const Vector2 inside = event->point - GetPosition(true) + GetPivotPoint();
        touchPos = {std::clamp(inside.x, 0.0f, GetSize().x), std::clamp(inside.y, 0.0f, GetSize().y)};
        UpdateOffset();
        needsRecalc = true;
        RecalcUpdateVis();
        vis->SetTouchPosition(touchPos);
        return;
    }
    if (!cruiseEnabled || vis->IsInsideCruiseCircle())
    {
        FullReset();
        if (listener)
        {
            listener->OnCruiseStop();
        }
        return;
    }
    // Lifted outside the cruise circle: the vehicle keeps driving while there is a direction.
    touchId = kNoTouch;
    const Vector2& position = GetDigitalPosition();
    if (position.x == 0 && position.y == 0)
    {
        vis->Reset();
        if (listener)
        {
            listener->OnCruiseStop();
        }
    }
}

void JoypadVar::InputCancelled(UIEvent* event)
{
    // After a lift that leaves the vehicle cruising touchId is kNoTouch, so a late cancellation of
    // that finger does not stop it.
    if (event->id == touchId)
    {
        FullReset();
    }
}

void JoypadVar::Update(float /*timeElapsed*/)
{
    if (animating)
    {
        // The sectors move under a finger that stays put.
        needsRecalc = true;
    }
    CalcJoyPoly();
}

void JoypadVar::CalcJoyPoly()
{
    if (!drawZones)
    {
        return;
    }
    const Vector2 origin = GetPosition(true) - GetPivotPoint();
    const float w = GetSize().x;
    const float h = GetSize().y;
    const Vector2 z = origin + zoneCentre;
    // Four triangles from the centre, one per edge, drawn as a single line of 13 points; the
    // corner sectors are the gaps between them.
    const Vector2 points[] = {z, {origin.x + columnLeft, origin.y},      {origin.x + columnRight, origin.y},
                              z, {origin.x + w, origin.y + rowTop},      {origin.x + w, origin.y + rowBottom},
                              z, {origin.x + columnRight, origin.y + h}, {origin.x + columnLeft, origin.y + h},
                              z, {origin.x, origin.y + rowBottom},       {origin.x, origin.y + rowTop},
                              z};
    zonesOutline.SetPointCount(static_cast<Pelma::int32>(std::size(points)));
    for (int index = 0; index < static_cast<int>(std::size(points)); ++index)
    {
        zonesOutline.SetPoint(index, points[index]);
    }
}

void JoypadVar::Draw(const Pelma::UIGeometricData& geometry)
{
    JoypadBase::Draw(geometry);
    if (!drawZones)
    {
        return;
    }
    Pelma::RenderManager::Instance()->SetColor({1, 1, 0, 1});
    Pelma::RenderHelper::DrawRect(GetRect(true));
    Pelma::RenderManager::Instance()->SetColor({1, 0, 0, 1});
    Pelma::RenderHelper::DrawPolygon(zonesOutline, false);
}
