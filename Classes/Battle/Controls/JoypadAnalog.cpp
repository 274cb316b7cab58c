/*
 * Turns one finger on the on-screen joypad into a JoypadAnalogState and keeps the JoyPadVis
 * picture in step with it. Input claims a finger, UpdateCurrentPosFromTouch measures its offset
 * from the centre and lets CalcJoyAndFlags2 pick the zone, and the resulting direction goes to the
 * picture. Lifting the finger clears the state, or leaves it standing when cruise applies. The
 * camera's mode and the player's options change the zone sizes between touches; the state picks up
 * a new size at its next calculation.
 */
#include "Classes/Battle/Controls/JoypadAnalog.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Controls/JoyPadVis.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"

#include <algorithm>
#include <cmath>

using Pelma::UIEvent;
using Pelma::Vector2;

namespace
{
constexpr float kRadians = 0.017453292f;

const GameOptions::AnalogJoypad& Zones()
{
    return GameOptions::Instance()->analogJoypad;
}

void DrawOutline(const Pelma::Rect& rect, const Pelma::Color& colour)
{
    Pelma::RenderManager::Instance()->SetColor(colour);
    Pelma::RenderHelper::DrawRect(rect);
}
} // namespace

JoypadAnalog::JoypadAnalog(const Pelma::Rect& rect, const std::string& spritePath)
    : JoypadBase(rect)
    , baseRect(rect)
{
    SetName("JoypadAnalog");
    GetBackground()->SetColorInheritType(Pelma::UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    const float width = rect.dx;
    const float height = rect.dy;
    vis = Pelma::MakeRef<JoyPadVis>(Pelma::Rect(0, 0, width, height), spritePath);
    for (const Anchor edge : {Anchor::Left, Anchor::Right, Anchor::Top, Anchor::Bottom})
    {
        vis->SetAnchor(edge, 0);
    }
    vis->SetVisible(!GameOptions::Instance()->general.hideHud);
    AddControl(vis.Get());

    centre = {width / 2, height / 2};
    cruiseEnabled = GameOptions::Instance()->joypad.cruise;
    // The options hold fractions: the dead zone and the forward column are parts of the width, the
    // side edges parts of the height. A dead zone of 0.1 on a joypad 200 wide is 20. The fields
    // stay unscaled, and the sensitivity is applied where they are read.
    deadZone = Zones().deadZone * width;
    displayZones = Zones().displayZones;
    forwardWidth = Zones().forwardWidth * width;
    sideTop = Zones().sideTop * height;
    sideBottom = Zones().sideBottom * height;
    // Degrees in the options, radians for the sines and tangents.
    sideAngle = Zones().sideAdditionalAngle * kRadians;
    turnRange = Zones().turnRange;
    RebuildZones();
    GameOptions::Instance()->GetPlayerOptions()->AddDelegate(this);
    SetFocusEnabled(false);
}

JoypadAnalog::~JoypadAnalog()
{
    // Undoes the constructor's AddDelegate, so that no option change reaches a destroyed joypad.
    GameOptions::Instance()->GetPlayerOptions()->RemoveDelegate(this);
}

// Also true while a finger is still steering, since it looks at the direction and not at the
// touch.
bool JoypadAnalog::IsMovingOnCruise()
{
    return cruiseEnabled && (state.dirX != 0 || state.dirY != 0);
}

void JoypadAnalog::OnPlayerOptionsChanged()
{
    const float sensitivity =
        GameOptions::Instance()->GetPlayerOptions()->Get<float>(PLAYER_OPTIONS_JOYPAD_SENSITIVITY);
    // A linear blend: with scales of 0.5 and 1.5, a sensitivity of 0.25 gives 0.75.
    sensitivityScale = (1 - sensitivity) * Zones().minSensitivityScale + sensitivity * Zones().maxSensitivityScale;
    RebuildZones();
}

void JoypadAnalog::OnArcadeMode()
{
    // Starts from the width at construction, not from the current column, so repeated changes of
    // mode do not add up.
    forwardWidth = Zones().forwardWidth * baseRect.dx;
    RebuildZones();
}

void JoypadAnalog::OnSniperMode()
{
    forwardWidth = Zones().sniperForwardWidth * baseRect.dx;
    RebuildZones();
}

void JoypadAnalog::OnGameLogicComes()
{
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &JoypadAnalog::OnArcadeMode});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &JoypadAnalog::OnSniperMode});
    }
}

void JoypadAnalog::OnGameLogicLeaves()
{
    // Removes the same pairs of event and handler that OnGameLogicComes adds; keep the two lists
    // alike.
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE, {this, &JoypadAnalog::OnArcadeMode});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &JoypadAnalog::OnSniperMode});
    }
}

// The dead zone and the sides follow the sensitivity only if the options say so, while the forward
// column is scaled in any case.
float JoypadAnalog::ScaledDeadZone() const
{
    return deadZone * (Zones().sensitivityAffectsDeadZone ? sensitivityScale : 1.0f);
}

float JoypadAnalog::ScaledSide(float side) const
{
    return side * (Zones().sensitivityAffectsSide ? sensitivityScale : 1.0f);
}

// `active` and the strength have to be set before CalcJoyAndFlags2, which stops early when
// inactive and derives the speed from the strength.
void JoypadAnalog::UpdateCurrentPosFromTouch()
{
    offset = touchPos - centre;
    const float dead = ScaledDeadZone();
    // A square, not a circle: both components must be inside. The zeroed offset also lets Input
    // recognise, on lifting, a finger that rested here.
    if (std::abs(offset.x) < dead && std::abs(offset.y) < dead)
    {
        offset = {};
        state.active = false;
        state.strength = 0;
    }
    else
    {
        state.active = true;
        // With a half width of 100 and a dead zone of 20, a finger 60 away gives (60 - 20) * 100 /
        // 80 = 50. Capping the length at the half width holds the corners to 100, and a dead zone
        // that fills the joypad gives 100 instead of a division by zero.
        const float half = GetSize().x / 2;
        // The unscaled dead zone: strength is measured from its edge to the joypad's.
        state.strength = Zones().fullThrottle || half <= deadZone
                             ? 100.0f
                             : (std::min(offset.Length(), half) - deadZone) * 100 / (half - deadZone);
    }
    // AngleOf wants y up, while touches have y down.
    state.angle = JoypadAnalogState::AngleOf({offset.x, -offset.y});
    state.CalcJoyAndFlags2(offset, ScaledForwardWidth(), ScaledSide(sideTop), ScaledSide(sideBottom), sideAngle,
                           turnRange);
}

void JoypadAnalog::ReleaseTouch()
{
    touchId = kNoTouch;
    offset = {};
    // Once inactive, CalcJoyAndFlags2 just zeroes the flags and the direction, so the sizes passed
    // to it have no effect here.
    state.active = false;
    state.CalcJoyAndFlags2(offset, ScaledForwardWidth(), ScaledSide(sideTop), ScaledSide(sideBottom), sideAngle,
                           turnRange);
}

void JoypadAnalog::Input(UIEvent* event)
{
    const bool known = event->phase == UIEvent::PHASE_BEGAN || event->phase == UIEvent::PHASE_DRAG ||
                       event->phase == UIEvent::PHASE_ENDED || event->phase == UIEvent::PHASE_MOVE;
    if (!known)
    {
        return;
    }
    // The first finger to begin is claimed by its id; events from other fingers are dropped until
    // it is lifted or cancelled.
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
        // Converts to the joypad's own coordinates. The clamp makes a finger dragged off the
        // joypad steer as if at its edge: on a width of 200, x = 260 counts as 200.
        const Vector2 inside = event->point - GetPosition(true) + GetPivotPoint();
        touchPos = {std::clamp(inside.x, 0.0f, GetSize().x), std::clamp(inside.y, 0.0f, GetSize().y)};
        UpdateCurrentPosFromTouch();
        // The direction goes second, because SetTouchPosition may show the arrow and
        // SetActiveDirection has the last word on it.
        vis->SetTouchPosition(touchPos);
        vis->SetActiveDirection({state.dirX, state.dirY});
        return;
    }

    // The end event's own point is not used: the test goes by the stick's last position, and so
    // must run before Reset recentres it.
    if (!cruiseEnabled || vis->IsInsideCruiseCircle())
    {
        vis->Reset();
        ReleaseTouch();
        if (listener)
        {
            listener->OnCruiseStop();
        }
        return;
    }
    // Lifted outside the cruise circle: the vehicle keeps driving.
    touchId = kNoTouch;
    // Outside the cruise circle a finger can still rest in the dead zone, if that is large enough.
    // Its offset and direction were zeroed on the way in, so only the picture and the listener are
    // told of the stop.
    const float dead = ScaledDeadZone();
    if (std::abs(offset.x) < dead && std::abs(offset.y) < dead)
    {
        vis->Reset();
        if (listener)
        {
            listener->OnCruiseStop();
        }
    }
}

void JoypadAnalog::InputCancelled(UIEvent* event)
{
    if (event->id != touchId)
    {
        return;
    }
    // A cancelled touch stops the driving even outside the cruise circle, unlike a lifted one.
    vis->Reset();
    ReleaseTouch();
}

// Builds only the outline that Draw shows. Steering works from the size fields directly, so
// returning early does not affect it.
void JoypadAnalog::RebuildZones()
{
    if (!displayZones)
    {
        return;
    }
    const Vector2 origin = GetPosition(true) - GetPivotPoint();
    const float w = GetSize().x;
    const float h = GetSize().y;
    const Vector2 c = origin + Vector2(w / 2, h / 2);
    const float f = ScaledForwardWidth() / 2;
    const float top = ScaledSide(sideTop);
    const float bottom = ScaledSide(sideBottom);
    const float slope = w / 2 * std::tan(sideAngle);
    // One continuous line: right side zone, forward column, left side zone, backward column, back
    // through the centre after each. The order matters, since each point is joined to the one
    // before.
    const Vector2 points[] = {
        c,
        {c.x + f, c.y + top},
        {origin.x + w, c.y + top + slope},
        {origin.x + w, c.y + bottom},
        {c.x + f, c.y + bottom},
        c,
        {c.x + f, c.y + bottom},
        {c.x + f, origin.y},
        {c.x - f, origin.y},
        {c.x - f, c.y + bottom},
        c,
        {c.x - f, c.y + top},
        {origin.x, c.y + top + slope},
        {origin.x, c.y + bottom},
        {c.x - f, c.y + bottom},
        c,
        {c.x + f, c.y + top},
        {c.x + f, origin.y + h},
        {c.x - f, origin.y + h},
        {c.x - f, c.y + top},
        c,
    };
    zonesOutline.Clear();
    for (const Vector2& point : points)
    {
        zonesOutline.AddPoint(point);
    }
}

void JoypadAnalog::Draw(const Pelma::UIGeometricData& geometry)
{
    JoypadBase::Draw(geometry);
    if (!displayZones)
    {
        return;
    }
    // Yellow is the joypad's rectangle, red the zones and green the dead square, drawn with the
    // sensitivity applied as the touch test has it.
    DrawOutline(GetRect(true), {1, 1, 0, 1});
    Pelma::RenderManager::Instance()->SetColor({1, 0, 0, 1});
    Pelma::RenderHelper::DrawPolygon(zonesOutline, false);
    const float dead = ScaledDeadZone();
    const Vector2 middle = GetPosition(true) - GetPivotPoint() + centre;
    DrawOutline(Pelma::Rect(middle.x - dead, middle.y - dead, 2 * dead, 2 * dead), {0, 1, 0, 1});
}
