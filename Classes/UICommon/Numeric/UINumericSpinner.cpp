/*
 * Turns taps, holds and drags on a control with a plus and a minus half into signed changes for a
 * delegate. A touch starts a press, which holds the state of the gesture until FinishPress clears
 * it. While the finger is held, Update repeats the change on a countdown; once the finger has
 * travelled past the drag threshold, the repeats stop and movement makes the steps. All three ways
 * go through ReportChange, between a start and an end call to the delegate.
 */
#include "Classes/UICommon/Numeric/UINumericSpinner.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UINumericSpinner);

namespace
{
constexpr char kSprite[] = "~res:/Gfx/UI/LobbyCommon/ButtonAmount";
constexpr int kPlusFrame = 0;
constexpr int kMinusFrame = 1;
constexpr Color kDimmed{1, 1, 1, 0.5f};

constexpr int kUp = 1;
constexpr int kDown = -1;
constexpr int kMaxMultiplier = 1000;
/// A drag that makes no step for this long has come to rest.
constexpr float kIdleSeconds = 0.1f;

RefPtr<UIControlBackground> CreateHalf(int frame)
{
    const RefPtr<UIControlBackground> half = MakeRef<UIControlBackground>();
    half->SetSprite(FilePath(kSprite), frame);
    half->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    return half;
}

/// Ten times as much for every threshold that the amount holds.
int GetMultiplier(float amount, float threshold)
{
    int multiplier = 1;
    // With a threshold of 5, an amount of 12 passes 5 and 10 and gives 100. The cap also ends the
    // loop when the threshold is 0.
    for (float limit = threshold; amount >= limit && multiplier < kMaxMultiplier; limit += threshold)
    {
        multiplier *= 10;
    }
    return multiplier;
}
} // namespace

UINumericSpinner::UINumericSpinner(const Rect& rect)
    : UIControl(rect)
    , plusBackground(CreateHalf(kPlusFrame))
    , minusBackground(CreateHalf(kMinusFrame))
{
    const OptionCatalogue::NumericSpinner& options = GameOptions::Instance()->numericSpinner;
    firstPressTimeout = options.firstPressTimeout;
    repeatedPressTimeout = options.repeatedPressTimeout;
    multiplierThreshold = options.multiplierThreshold;
    multiplierTimeThreshold = options.multiplierTimeThreshold;
    // It divides distances, and the developer dialogs can set it to 0.
    dragThreshold = std::max(options.dragThreshold, 1.0f);
    highlightMode = static_cast<HighlightMode>(options.highlightMode);

    GetBackground()->SetColor({1, 1, 1, 0});
}

void UINumericSpinner::Input(UIEvent* event)
{
    if (event->phase == UIEvent::PHASE_BEGAN)
    {
        OnTouchDown(event->point);
    }
    else if (press.direction == 0)
    {
        return;
    }
    else if (event->phase == UIEvent::PHASE_DRAG)
    {
        OnTouchMoved(event->point);
    }
    else if (event->phase == UIEvent::PHASE_ENDED)
    {
        // A press that repeated or dragged has made its reports elsewhere, so only a plain tap
        // reports here.
        if (!press.repeated && !press.dragging)
        {
            ReportChange(press.direction * press.multiplier, false);
        }
        FinishPress();
    }
}

void UINumericSpinner::InputCancelled(UIEvent*)
{
    FinishPress();
}

void UINumericSpinner::Update(float timeElapsed)
{
    // The start of a drag and each step clear the idle flag, so the delegate hears once for each
    // rest.
    if (!press.idle && (press.idleTime += timeElapsed) > kIdleSeconds)
    {
        press.idle = true;
        if (delegate)
        {
            delegate->SpinnerIdle(this);
        }
    }
    if (press.direction != 0 && !press.dragging)
    {
        RepeatWhileHeld(timeElapsed);
    }
}

void UINumericSpinner::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    minusBackground->SetColor(press.direction == kUp ? kDimmed : Color::White);
    plusBackground->SetColor(press.direction == kDown ? kDimmed : Color::White);
    minusBackground->Draw(geometry);
    plusBackground->Draw(geometry);
}

void UINumericSpinner::OnTouchDown(const Vector2& point)
{
    // Fields that are not named go back to their defaults, which drops what an earlier press left.
    press = {.direction = GetSideOf(point), .startPoint = point, .lastPoint = point, .countdown = firstPressTimeout};
    if (delegate)
    {
        delegate->SpinnerStartValueChange(this);
    }
}

void UINumericSpinner::OnTouchMoved(const Vector2& point)
{
    if (highlightMode == HighlightMode::FollowsFinger)
    {
        // Repeats read this direction too, so sliding to the other half before a drag begins
        // reverses them.
        press.direction = GetSideOf(point);
    }
    // Measured from the start of the press, so moving back lowers the multiplier again.
    const float distance = std::abs(GetDistanceUp(press.startPoint, point));
    press.multiplier = distance > multiplierThreshold ? GetMultiplier(distance, multiplierThreshold) : 1;

    const Vector2 lastPoint = std::exchange(press.lastPoint, point);
    if (press.dragging)
    {
        press.travel += GetDistanceUp(lastPoint, point);
        StepByDrag();
    }
    else if ((press.travel += (point - lastPoint).Length()) > dragThreshold)
    {
        press.dragging = true;
        // Until here the travel was the path in any direction; from now on it is the signed way
        // up, so it starts anew.
        press.travel = 0;
        press.idle = false;
    }
}

void UINumericSpinner::StepByDrag()
{
    if (std::abs(press.travel) <= dragThreshold)
    {
        return;
    }

    // A threshold of 10 and a travel of 25 make 2 steps and keep 5 for the next move; -25 makes -2
    // and keeps -5.
    const float steps = std::trunc(press.travel / dragThreshold);
    press.travel -= steps * dragThreshold;
    press.idle = false;
    press.idleTime = 0;
    ReportChange(static_cast<int>(steps) * press.multiplier, true);
}

void UINumericSpinner::RepeatWhileHeld(float timeElapsed)
{
    press.holdTime += timeElapsed;
    press.countdown -= timeElapsed;
    if (press.countdown < 0)
    {
        press.repeated = true;
        // The countdown restarts in full, so one update reports once at most, however long it
        // lasted.
        press.countdown = repeatedPressTimeout;
        ReportChange(press.direction * GetMultiplier(press.holdTime, multiplierTimeThreshold), false);
    }
}

void UINumericSpinner::FinishPress()
{
    // The press is cleared before the delegate is told, so the delegate finds it already over.
    if (std::exchange(press, {}).direction != 0 && delegate)
    {
        delegate->SpinnerEndValueChange(this);
    }
}

void UINumericSpinner::ReportChange(int value, bool isDrag)
{
    if (highlightMode == HighlightMode::FollowsChange)
    {
        press.direction = value > 0 ? kUp : kDown;
    }
    if (delegate)
    {
        delegate->SpinnerValueChanged(this, value, isDrag);
    }
}

int UINumericSpinner::GetSideOf(const Vector2& point) const
{
    // Local y grows downwards, so the upper half is plus; the exact middle counts as up.
    return GetGeometricData().ToLocal(point).y > GetSize().y / 2 ? kDown : kUp;
}

float UINumericSpinner::GetDistanceUp(const Vector2& from, const Vector2& to) const
{
    const UIGeometricData geometry = GetGeometricData();
    // Projects the movement on the control's own up direction, so that a rotated control works
    // alike. Unrotated, that direction is (0, -1): from y 50 to y 20 is 30.
    return (to - from).DotProduct({geometry.sinA, -geometry.cosA});
}
