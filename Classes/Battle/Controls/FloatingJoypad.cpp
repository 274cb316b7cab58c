/*
 * Places a joypad under a new touch and lets it trail the finger. SystemInput turns drags into a
 * target position and a follow factor, and Update moves the joypad towards that target frame by
 * frame. The touch id ties drags and the lift to the touch that placed the joypad. When the joypad
 * is set to disappear, being shown means being a child of this control, and it leaves on the lift
 * or, if it is cruising then, when the cruise stops.
 */
#include "Classes/Battle/Controls/FloatingJoypad.h"

#include "Classes/Options/GameOptions.h"

#include <algorithm>

using Pelma::UIEvent;
using Pelma::Vector2;

FloatingJoypad::FloatingJoypad(const Pelma::Rect& area, JoypadBase* floated)
    : UIControl(area)
    , joypad(floated)
{
    // The joypad's position is its top left corner here.
    joypad->SetPivotPoint({});
    joypad->SetPosition({0, area.dy - joypad->GetSize().y});
    // An equal target keeps Update still until a drag sets another one.
    target = joypad->GetPosition();
    SetInputEnabled(true);
    disappear = GameOptions::Instance()->joypad.floatingDisappear;
    if (!disappear)
    {
        AddControl(joypad.Get());
    }
    if (GameOptions::Instance()->joypad.showFloatingArea)
    {
        GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_FILL);
        GetBackground()->SetColor({0.8f, 1.0f, 0.8f, 0.3f});
    }
    joypad->SetListener(this);
}

FloatingJoypad::~FloatingJoypad()
{
    // The joypad is reference counted and may outlive this area, so it must not keep a pointer to
    // it.
    joypad->SetListener(nullptr);
}

Vector2 FloatingJoypad::Clamped(const Vector2& position) const
{
    // For a joypad 100 wide in an area 300 wide, x runs from -50 to 250, so its centre never
    // leaves the area.
    const Vector2 half = joypad->GetSize() / 2;
    return {std::clamp(position.x, -half.x, GetSize().x - half.x),
            std::clamp(position.y, -half.y, GetSize().y - half.y)};
}

bool FloatingJoypad::SystemInput(UIEvent* event)
{
    const Vector2 point = event->point - GetPosition(true) + GetPivotPoint();
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < GetSize().x && point.y < GetSize().y;
    if (event->phase == UIEvent::PHASE_BEGAN && inside && GetVisible())
    {
        if (!IsJoypadShown())
        {
            AddControl(joypad.Get());
        }
        joypad->SetPosition(Clamped(point - joypad->GetSize() / 2));
        target = joypad->GetPosition();
        followFactor = moveSpeed;
        touchId = event->id;
    }
    else if (event->phase == UIEvent::PHASE_DRAG && event->id == touchId && IsJoypadShown())
    {
        joypad->SystemInput(event);
        const Pelma::Rect rect = joypad->GetRect();
        const auto outside = [](float value, float low, float high) {
            return value < low ? value - low : value > high ? value - high : 0.0f;
        };
        const Vector2 beyond(outside(point.x, rect.x, rect.x + rect.dx), outside(point.y, rect.y, rect.y + rect.dy));
        // Inside the joypad it stays; outside it follows, the faster the farther.
        target = rect.GetPosition() + beyond;
        // With the finger 30 points past the edge and a speed of 0.001 the factor is 0.9, so a
        // frame of 0.1 s covers 0.09 of the way, 2.7 points. The step shrinks as the joypad nears
        // its target.
        followFactor = beyond.SquareLength() * moveSpeed;
        return true;
    }
    else if (event->phase == UIEvent::PHASE_ENDED && event->id == touchId)
    {
        touchId = kNoTouch;
        // Stops Update from carrying a joypad that stays shown on towards the last target.
        followFactor = 0;
        // The joypad hears the lift first, which stops the vehicle unless it cruises.
        const bool handled = UIControl::SystemInput(event);
        if (disappear && !joypad->IsMovingOnCruise() && IsJoypadShown())
        {
            RemoveControl(joypad.Get());
        }
        return handled;
    }
    return UIControl::SystemInput(event);
}

void FloatingJoypad::Update(float timeElapsed)
{
    if (!IsJoypadShown() || joypad->GetPosition() == target)
    {
        return;
    }
    const Vector2 position = joypad->GetPosition();
    joypad->SetPosition(Clamped(position + (target - position) * followFactor * timeElapsed));
}

void FloatingJoypad::OnCruiseStop()
{
    if (disappear && IsJoypadShown())
    {
        RemoveControl(joypad.Get());
    }
}
