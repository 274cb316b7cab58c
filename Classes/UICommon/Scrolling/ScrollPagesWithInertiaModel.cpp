/*
 * Moves one offset along a row of pages as a small state machine. SystemInput passes the finger
 * that OnTouchDown recorded on to OnTouchMoved and OnTouchUp, and the release hands over to a
 * spring back, a glide or an eased animation. Update computes the first two and reports the
 * progress of the third, until SettleOnPage puts the offset exactly on the page. Update also runs
 * the clock that stamps the drag samples, so it has to be called during a touch as well.
 */
#include "Classes/UICommon/Scrolling/ScrollPagesWithInertiaModel.h"

#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
/// A finger that moves no further than this has only tapped.
constexpr float kDragThreshold = 10;
/// Only this much of the end of a drag counts towards its velocity.
constexpr float kSampleSeconds = 0.1f;
constexpr float kShortestSampleSpan = 0.00001f;
constexpr float kGlideAcceleration = 5000;
/// From this near, a spring back snaps onto its page.
constexpr float kSnapDistance = 0.5f;

// Fast at first and slow at the end: half of the time covers 0.9375 of the way.
float EaseOutQuartic(float fraction)
{
    return 1 - std::pow(1 - fraction, 4.0f);
}
} // namespace

ScrollPagesWithInertiaModel::ScrollPagesWithInertiaModel()
    : animationOwner(MakeRef<AnimatedObject>())
{
}

void ScrollPagesWithInertiaModel::Setup(int newPageCount, float newPageSize, Listener* newListener)
{
    pageCount = newPageCount;
    pageSize = newPageSize;
    listener = newListener;
    page = 0;
    // A running animation would go on writing to the offset after it has been settled.
    animationOwner->StopAnimations();
    SettleOnPage();
    Notify();
}

void ScrollPagesWithInertiaModel::ScrollToPage(int newPage)
{
    ScrollToPageWithTime(newPage, pageScrollTime);
}

void ScrollPagesWithInertiaModel::ScrollToPageWithTime(int newPage, float seconds)
{
    velocity = 0;
    samples.clear();
    dragging = false;
    state = State::Animating;
    // The page changes at once, so the listener hears the destination while the offset is still on
    // its way.
    page = newPage;

    animationOwner->StopAnimations();
    Animation* animation = animationOwner->Animate(&offset, GetPageStart(page), seconds);
    animation->SetCurve(&EaseOutQuartic);
    // Update reports nothing once the state is Idle, so the final offset has to be announced here.
    animation->AddEvent(Animation::EVENT_ANIMATION_END, [this] {
        SettleOnPage();
        Notify();
    });
}

bool ScrollPagesWithInertiaModel::SystemInput(UIControl* control, UIEvent* event)
{
    const UIControl* exclusiveLocker = UIControlSystem::Instance()->GetExclusiveInputLocker();
    const bool belongsToAnother =
        (event->locker && event->locker != control) || (exclusiveLocker && exclusiveLocker != control);
    if (belongsToAnother || event->phase == UIEvent::PHASE_MOVE)
    {
        // A touch lost to another control is given up, and the current page scrolls back into
        // place.
        if (state == State::Touching)
        {
            ScrollToPage(page);
        }
        return false;
    }

    // Read before the handlers claim the touch and before the locker is cleared below, so the
    // result tells who held it when the event came.
    const bool wasLocked = event->locker == control;
    if (event->phase == UIEvent::PHASE_BEGAN)
    {
        OnTouchDown(control, *event);
    }
    else if (event->phase == UIEvent::PHASE_DRAG && IsTracking(*event))
    {
        OnTouchMoved(control, *event);
    }
    else if (event->phase == UIEvent::PHASE_ENDED && wasLocked)
    {
        if (IsTracking(*event))
        {
            // This leaves the Touching state, so a cancellation that comes back to InputCancelled
            // finds nothing to end.
            OnTouchUp();
        }
        // The control will not see this event, and would go on believing that it is pressed.
        event->locker = nullptr;
        control->SystemInputCancelled(event);
    }
    return wasLocked;
}

void ScrollPagesWithInertiaModel::InputCancelled(const UIEvent* event)
{
    if (IsTracking(*event))
    {
        ScrollToPage(page);
    }
}

void ScrollPagesWithInertiaModel::Update(float timeElapsed)
{
    time += timeElapsed;
    switch (state)
    {
    case State::Idle:
        return;
    case State::Touching:
        // A finger that rests before it lets go loses its old samples, and its release then has no
        // velocity.
        std::erase_if(samples, [this](const Sample& sample) { return time - sample.time > kSampleSeconds; });
        return;
    case State::Inertia:
        Glide(timeElapsed);
        break;
    case State::SpringBack:
        SpringBack(timeElapsed);
        break;
    case State::Animating:
        break;
    }
    Notify();
}

void ScrollPagesWithInertiaModel::OnTouchDown(UIControl* control, const UIEvent& event)
{
    // While one finger is tracked, another cannot take over.
    if (state == State::Touching || !control->IsPointInside(event.point))
    {
        return;
    }

    // A touch catches the pages in mid-motion: the offset stays where the animation had brought
    // it.
    animationOwner->StopAnimations();
    UIControlSystem::Instance()->SwitchInputToControl(event.id, control);
    state = State::Touching;
    touchId = event.id;
    lastTouchX = event.point.x;
    samples = {{time, lastTouchX}};
    dragging = false;
}

void ScrollPagesWithInertiaModel::OnTouchMoved(UIControl* control, UIEvent& event)
{
    // Until the drag begins, lastTouchX stays at the point of the touch, so slow movement adds up
    // to the threshold. Going from 100 to 85 then shifts the offset by the whole 15.
    const float shift = lastTouchX - event.point.x;
    if (!dragging && std::abs(shift) <= kDragThreshold)
    {
        return;
    }

    UIControlSystem::Instance()->SwitchInputToControl(event.id, control);
    event.RaiseHandledLevel(UIEvent::INPUT_HANDLED_HARD);
    dragging = true;
    lastTouchX = event.point.x;
    samples.push_back({time, lastTouchX});
    // With three pages of 300 and an overscroll of 50, the offset stays between -50 and 650.
    offset = std::clamp(offset + ApplyRubberBand(shift), -overscroll, GetPageStart(GetLastPage()) + overscroll);
    Notify();
}

/// How much of a shift of the finger the offset follows.
float ScrollPagesWithInertiaModel::ApplyRubberBand(float shift) const
{
    const float excess = offset - std::clamp(offset, 0.0f, GetPageStart(GetLastPage()));
    if (excess == 0)
    {
        return shift;
    }

    // With an overscroll of 100 and a stiffness of 1, being 20 past the end leaves room for 80 and
    // gives 0.75, so a shift of 8 moves 6. At 50 past it nothing gives any more.
    const float room = overscroll - std::abs(excess);
    const float give = room > 0 ? 1 - std::abs(excess) * stiffness / room : 0;
    if (give > 0)
    {
        return shift * give;
    }
    // Stretched as far as it goes: only the way back is open.
    return (shift > 0) == (excess > 0) ? 0 : shift;
}

void ScrollPagesWithInertiaModel::OnTouchUp()
{
    const float nearestInside = std::clamp(offset, 0.0f, GetPageStart(GetLastPage()));
    if (!std::exchange(dragging, false))
    {
        // The touch may have stopped a scroll halfway, so even a tap has to bring the page home.
        ScrollToPage(page);
    }
    else if (offset != nearestInside)
    {
        velocity = (nearestInside - offset) * stiffness;
        state = State::SpringBack;
    }
    else
    {
        ReleaseBetweenEnds();
    }
    Notify();
}

void ScrollPagesWithInertiaModel::ReleaseBetweenEnds()
{
    const float span = samples.size() > 1 ? samples.back().time - samples.front().time : 0;
    if (samples.size() > 1 && span < kShortestSampleSpan)
    {
        // The whole end of the drag fell into one frame: there is no telling where the finger was heading.
        ScrollToPage(page);
        return;
    }
    // Moving from 100 to 50 in 0.1 seconds gives -500, which with the default flingVelocity leads
    // to the next page.
    velocity = samples.size() > 1 ? (samples.back().x - samples.front().x) / span : 0;
    samples.clear();

    ChoosePage();
    if (velocity != 0)
    {
        ScrollToPageWithTime(page, flingScrollTime);
    }
    else
    {
        // Without velocity the glide starts from rest.
        state = State::Inertia;
    }
}

/// The velocity is the finger's, so a positive one leads to the previous page.
void ScrollPagesWithInertiaModel::ChoosePage()
{
    // Past half a page the distance decides, whatever the velocity; short of it, a fling does.
    // Either way a release turns one page at most.
    const float moved = offset - GetPageStart(page);
    const float half = pageSize / 2;
    if (moved < -half || (moved < half && velocity > flingVelocity))
    {
        page = std::max(page - 1, 0);
    }
    else if (moved > half || (moved > -half && velocity < -flingVelocity))
    {
        page = std::min(page + 1, GetLastPage());
    }
}

void ScrollPagesWithInertiaModel::Glide(float timeElapsed)
{
    const float distance = GetPageStart(page) - offset;
    // The pull is always towards the page. From rest, a frame of 0.02 seconds gives a velocity of
    // 100 and a step of 2.
    velocity += std::copysign(kGlideAcceleration * timeElapsed, distance);
    const float step = velocity * timeElapsed;
    if (std::abs(step) >= std::abs(distance))
    {
        SettleOnPage();
    }
    else
    {
        offset += step;
    }
}

void ScrollPagesWithInertiaModel::SpringBack(float timeElapsed)
{
    const float distance = GetPageStart(page) - offset;
    if (std::abs(distance) <= kSnapDistance)
    {
        SettleOnPage();
        return;
    }

    const float step = velocity * timeElapsed;
    // The velocity grows by a share of itself: 40 over 0.1 seconds makes a step of 4 and becomes
    // 44. The clamp below keeps the step from passing the page.
    velocity += step;
    offset += std::clamp(step, std::min(distance, 0.0f), std::max(distance, 0.0f));
}

void ScrollPagesWithInertiaModel::SettleOnPage()
{
    state = State::Idle;
    velocity = 0;
    offset = GetPageStart(page);
}

void ScrollPagesWithInertiaModel::Notify()
{
    if (listener)
    {
        listener->OnUpdatePages(page, offset);
    }
}

bool ScrollPagesWithInertiaModel::IsTracking(const UIEvent& event) const
{
    // The id alone is not enough, since touchId keeps its value after the release.
    return state == State::Touching && event.id == touchId;
}

int ScrollPagesWithInertiaModel::GetLastPage() const
{
    // With no pages this is 0 and not -1, so the upper bound of the clamps does not fall below the
    // lower.
    return std::max(pageCount - 1, 0);
}
