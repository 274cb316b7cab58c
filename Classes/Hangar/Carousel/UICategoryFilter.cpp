/*
 * Turns one drag across a row of toggles into a single change. The press takes the target state
 * from the first button, and each button the drag reaches gets that state while `touched` keeps
 * its earlier one. Leaving the row shows the earlier states, and coming back applies the target
 * again. Only the end of the touch sends the changed message; a cancel restores the buttons
 * silently to the listener.
 */
#include "Classes/Hangar/Carousel/UICategoryFilter.h"

#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/UIEvent.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UICategoryFilter);

namespace
{
void PlayClick(UIControl* source)
{
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CHOOSE, source, nullptr);
}
} // namespace

void UICategoryFilter::AddSelectedControl(UIControl* button)
{
    // Each button is recorded once per stroke. A second record would hold the target as the state
    // before, and taking the stroke back would no longer restore the button.
    if (!button || std::ranges::any_of(touched, [button](const TouchedButton& seen) { return seen.button == button; }))
    {
        return;
    }
    touched.push_back({button, button->GetState()});
    if (button->GetState() != targetState)
    {
        PlayClick(button);
    }
    button->SetState(targetState);
}

void UICategoryFilter::Input(UIEvent* event)
{
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        BeginStroke(event->point);
        break;
    case UIEvent::PHASE_DRAG:
        FollowStroke(event->point);
        break;
    case UIEvent::PHASE_ENDED:
        EndStroke();
        break;
    case UIEvent::PHASE_MOVE:
        InputCancelled(event);
        break;
    default:
        break;
    }
}

void UICategoryFilter::InputCancelled(UIEvent*)
{
    ShowStroke(false);
    touched.clear();
}

UIControl* UICategoryFilter::FindNearestButton(float x) const
{
    const auto distance = [x](const RefPtr<UIControl>& button) {
        const Rect rect = button->GetRect(true);
        // Negative inside a button and positive outside, so a touch in a gap still finds a
        // neighbour. For a button from 10 to 50, x = 30 gives -20 and x = 60 gives 10.
        return std::max(rect.x - x, x - rect.GetRight());
    };
    const auto nearest = std::ranges::min_element(GetChildren(), {}, distance);
    return nearest == GetChildren().end() ? nullptr : nearest->Get();
}

void UICategoryFilter::BeginStroke(const Vector2& point)
{
    touched.clear();
    inside = true;
    if (UIControl* first = FindNearestButton(point.x))
    {
        targetState = first->GetSelected() ? STATE_NORMAL : STATE_SELECTED;
        AddSelectedControl(first);
    }
}

void UICategoryFilter::FollowStroke(const Vector2& point)
{
    // The event that crosses the edge only switches the display; the button under it joins at the
    // next drag event.
    if (GetRect(true).PointInside(point) != inside)
    {
        inside = !inside;
        ShowStroke(inside);
    }
    else if (inside)
    {
        AddSelectedControl(FindNearestButton(point.x));
    }
}

void UICategoryFilter::EndStroke()
{
    const auto isSelected = [](const RefPtr<UIControl>& button) { return button->GetSelected(); };
    if (resetAllIfAllSelected && std::ranges::all_of(GetChildren(), isSelected))
    {
        for (const RefPtr<UIControl>& button : GetChildren())
        {
            button->SetState(STATE_NORMAL);
        }
        PlayClick(this);
    }
    touched.clear();
    // Sent even when the stroke ended outside the row and changed nothing.
    changedMessage(this);
}

void UICategoryFilter::ShowStroke(bool applied)
{
    for (const auto& [button, stateBefore] : touched)
    {
        button->SetState(applied ? targetState : stateBefore);
    }
    PlayClick(this);
}
