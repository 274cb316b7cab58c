/*
 * Decides for each touch whether the controls below may have it: SystemProcessInput returns true
 * to swallow it and false to let it pass. Outside a wait for a tap, the input areas are consulted
 * as a touch begins, and the touch's locker carries a refusal through its drags to its end. The
 * area setters edit that list, while the hint text blinks through animations that restart one
 * another.
 */
#include "Classes/Hangar/Tutorial/Overlay/UITutorialTapHookControl.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UITutorialTapHookControl);

namespace
{
constexpr float kBlinkSeconds = 1.0f;
constexpr Color kHintShadow(0, 0, 0, 0.75f);

enum HintTrack
{
    TRACK_DELAY = 0,
    TRACK_TEXT = 1,
    TRACK_SHADOW = 2,
};

/// The touch that a control holds, as the standard input handling counts it.
bool HoldsTouch(const UIControl* control, const UIEvent* event)
{
    return event->locker == control;
}
} // namespace

UITutorialTapHookControl::UITutorialTapHookControl()
{
    inputAreas.push_back(GetRect());
}

UITutorialTapHookControl::~UITutorialTapHookControl() = default;

void UITutorialTapHookControl::LoadFromYamlNodeCompleted()
{
    description = dynamic_cast<UIStaticText*>(FindByPath("description"));
    if (description)
    {
        description->SetVisible(false);
    }
    // Replaces the area taken in the constructor, before loading had given the control its
    // rectangle.
    inputAreas.assign(1, GetRect(true));
}

void UITutorialTapHookControl::Unlock()
{
    inputAreas.assign(1, GetRect(true));
    menuArea = {};
    menuButtonArea = {};
    allowDrag = true;
}

void UITutorialTapHookControl::AddControlInputArea(const Rect& rect)
{
    if (!IsEmpty(rect))
    {
        inputAreas.push_back(rect);
    }
}

void UITutorialTapHookControl::ClearControlInputAreas()
{
    inputAreas.clear();
    // Rebuilds the list from the remembered slots. AddControlInputArea drops unset ones, so with
    // all three empty the result is the same as after Lock().
    for (const Rect* extra : {&menuArea, &menuButtonArea, &tankRotationArea})
    {
        AddControlInputArea(*extra);
    }
}

void UITutorialTapHookControl::UpdateInputArea(Rect& slot, const Rect& rect)
{
    // The slot's old rectangle is the key to its entry, so the search must come before the slot is
    // overwritten. After Lock() the entry is gone and the new rectangle is added afresh.
    const auto entry = std::ranges::find(inputAreas, slot);
    slot = rect;
    if (entry == inputAreas.end())
    {
        AddControlInputArea(rect);
    }
    else if (IsEmpty(rect))
    {
        inputAreas.erase(entry);
    }
    else
    {
        *entry = rect;
    }
}

bool UITutorialTapHookControl::IsInInputArea(const Vector2& point) const
{
    // Half open, so that two areas that abut never both take a point.
    return std::ranges::any_of(inputAreas, [&](const Rect& area) {
        return point.x >= area.x && point.x < area.GetRight() && point.y >= area.y && point.y < area.GetBottom();
    });
}

void UITutorialTapHookControl::WaitTap(bool showDescription)
{
    if (showDescription)
    {
        SetDescriptionVisible(true, kHintDelay);
    }
    waitingForTap = true;
}

void UITutorialTapHookControl::Show(UIControl* newParent)
{
    UIControlSystem::Instance()->CancelAllInputs();
    newParent->AddControl(this);
    newParent->BringChildBack(this);
}

bool UITutorialTapHookControl::SystemProcessInput(UIEvent* event)
{
    if (event->phase == UIEvent::PHASE_KEY)
    {
        return false;
    }
    if (waitingForTap)
    {
        if (event->phase == UIEvent::PHASE_ENDED && IsPointInside(event->point))
        {
            // Cleared before the event, so that a handler can call WaitTap again without its
            // request being undone here.
            waitingForTap = false;
            SetDescriptionVisible(false, 0);
            const RefPtr<UIControl> self(this);
            PerformEvent(EVENT_TAP);
        }
        return true;
    }

    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        if (event->locker || IsInInputArea(event->point))
        {
            return false;
        }
        // As the locker, this control keeps the touch refused even if the finger later slides into
        // an input area.
        event->locker = this;
        return true;
    case UIEvent::PHASE_DRAG:
        // With dragging off, even the drags of a touch that began in an input area are swallowed.
        return !(allowDrag && !HoldsTouch(this, event));
    case UIEvent::PHASE_ENDED:
        if (HoldsTouch(this, event))
        {
            // Only where the touch began counts: the refusal is reported wherever it ends.
            event->locker = nullptr;
            const RefPtr<UIControl> self(this);
            PerformEvent(EVENT_REFUSED);
            return true;
        }
        if (event->tapCount >= 2)
        {
            // A double tap would act twice on what the lesson allows once.
            UIControlSystem::Instance()->CancelInput(event);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void UITutorialTapHookControl::SetDescriptionVisible(bool visible, float delay)
{
    if (!description)
    {
        return;
    }
    // Drops a running blink or a pending delay, so that a repeated call starts the hint over.
    description->StopAnimations();
    if (!visible)
    {
        description->SetVisible(false);
        return;
    }
    description->SetVisible(true);
    description->SetTextColor(Color::Transparent);
    description->SetShadowColor(Color::Transparent);
    description->WaitAnimation(delay, TRACK_DELAY)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UITutorialTapHookControl::OnTextAnimationFinished});
}

void UITutorialTapHookControl::OnTextAnimationFinished()
{
    description->StopAnimations();
    description->SetTextColor(Color::Transparent);
    description->SetShadowColor(Color::Transparent);
    description->TextColorAnimation(Color::White, kBlinkSeconds, Interpolation::Linear, TRACK_TEXT);
    description->TextColorAnimation(Color::Transparent, kBlinkSeconds, Interpolation::Linear, TRACK_TEXT);
    description->ShadowColorAnimation(kHintShadow, kBlinkSeconds, Interpolation::Linear, TRACK_SHADOW);
    // The end of the last fade calls this method again, a cycle of 1 + 1 = 2 seconds that goes on
    // until StopAnimations.
    description->ShadowColorAnimation(Color::Transparent, kBlinkSeconds, Interpolation::Linear, TRACK_SHADOW)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UITutorialTapHookControl::OnTextAnimationFinished});
}
