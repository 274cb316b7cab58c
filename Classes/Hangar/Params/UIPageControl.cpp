/*
 * Holds a list of pages and shows one of them, with a row of bullets that marks which, and lets a
 * finger drag the row of pages sideways. SystemInput takes a touch from Idle to Held, to Moving
 * once it has gone far enough, and to Settling on release, when EndDrag picks the page to come to
 * rest. Update then moves the pages home frame by frame until CancelDragging returns to Idle. The
 * pages in view are children of pageContainer, and the position of the current page is itself the
 * offset of the drag, so there is no separate record of it.
 */
#include "Classes/Hangar/Params/UIPageControl.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIPageControl);

namespace
{
constexpr char kBulletSprite[] = "~res:/Gfx/UI/Hangar/Bullets";
constexpr int kCurrentBulletFrame = 0;
constexpr int kOtherBulletFrame = 1;
constexpr float kBulletGap = 5;
/// How much of the free room lies to the left of the bullets, and above them.
constexpr Vector2 kBulletsPlace{0.5f, 0.99f};

constexpr float kDragThreshold = 10;
/// The speed of a release is measured over the last so many seconds.
constexpr double kSampleWindow = 0.1;
// Keeps EndDrag from dividing by a span of zero, as when all samples were taken between two calls
// of Update.
constexpr double kShortestSampleSpan = 0.00001;
/// A release that is faster turns the page from anywhere.
constexpr float kFlickSpeed = 400;
// A page still drifting away from its place is turned round once it is slower than this.
constexpr float kTurnBackSpeed = 100;
constexpr float kSettleAcceleration = 5000;

/// Less and less, the further the page is from where it belongs.
float Resist(float amount, float offset)
{
    // A step of 20 at an offset of 50 becomes 0.4. The floor of 1 avoids a division by zero and
    // keeps small offsets from enlarging the amount.
    return amount / std::max(std::abs(offset), 1.0f);
}
} // namespace

UIPageControl::UIPageControl(const Rect& rect)
    : UIControl(rect)
{
    SetClipContents(true);
    CreateParts();
}

void UIPageControl::CreateParts()
{
    pageContainer = AddControl(MakeRef<UIControl>(Rect({}, GetSize())));
    // CopyDataFrom finds the parts by these names, so both need one.
    pageContainer->SetName("pageContainer");
    pageContainer->SetInputEnabled(false);
    bullets = AddControl(MakeRef<UIControl>());
    bullets->SetName("bullets");
    bullets->SetInputEnabled(false);
}

void UIPageControl::AddPage(UIControl* page)
{
    AddPage(GetPageCount(), page);
}

void UIPageControl::AddPage(int index, UIControl* page)
{
    // Each page must be in the list once, since there is one bullet for each entry and RemovePage
    // takes out a single one.
    if (std::ranges::count(pages, RefPtr(page)) > 0)
    {
        return;
    }
    // The index must lie between 0 and the page count; nothing here clamps it.
    pages.emplace(pages.begin() + index, page);
    // Input stays off until ShowOnlyCurrentPage makes this the page at rest.
    page->SetInputEnabled(false);
    page->SetRect({{}, GetSize()});

    UIControl* bullet = bullets->AddControl(MakeRef<UIControl>());
    bullet->SetInputEnabled(false);
    bullet->SetSprite(kBulletSprite);
    bullet->SetSizeFromBg(false);

    // Keeps the same page current: with page 1 showing, an insertion at 0 makes it page 2. For the
    // first page of all, the index of -1 is clamped to 0, so that page is shown.
    SetCurrentPage(currentIndex >= index ? currentIndex + 1 : currentIndex);
}

void UIPageControl::RemovePage(UIControl* page)
{
    const auto found = std::ranges::find(pages, RefPtr(page));
    if (found == pages.end())
    {
        return;
    }
    const auto index = found - pages.begin();
    pages.erase(found);
    // The bullets are alike, so the last can go whichever page was removed; LayoutBullets marks
    // the right one again.
    bullets->RemoveControl(bullets->GetChildren().back().Get());
    // If the current page itself goes, the index stays and the following page takes over, or the
    // new last one after clamping.
    SetCurrentPage(currentIndex > index ? currentIndex - 1 : currentIndex);
}

void UIPageControl::SetCurrentPage(int index)
{
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    currentIndex = pages.empty() ? -1 : std::clamp(index, 0, GetPageCount() - 1);
    CancelDragging();
}

void UIPageControl::CancelDragging()
{
    // touchId keeps its value, but in Idle further moves of that finger are ignored.
    dragState = DragState::Idle;
    velocity = 0;
    samples.clear();
    ShowOnlyCurrentPage();
    LayoutBullets();
}

void UIPageControl::SetSize(const Vector2& newSize)
{
    UIControl::SetSize(newSize);
    pageContainer->SetRect({{}, newSize});
    for (const RefPtr<UIControl>& page : pages)
    {
        // Pages outside the container are resized as well, because PlacePages attaches them later
        // without setting a size.
        page->SetSize(newSize);
    }
    LayoutBullets();
}

void UIPageControl::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    for (const UIControl* part : {pageContainer.Get(), bullets.Get()})
    {
        // Children of these names that are here after the base copy make way for new parts, to
        // which the members will point.
        if (UIControl* copy = FindByName(part->GetName(), false))
        {
            RemoveControl(copy);
        }
    }
    CreateParts();
    pages.clear();
    // The list is empty by now, so this sets the index to -1 and lays out the new, empty parts.
    SetCurrentPage(0);
}

UIControl* UIPageControl::GetPage(int index) const
{
    // Callers may ask for a neighbour beyond either end and get null.
    return index >= 0 && index < GetPageCount() ? pages[index].Get() : nullptr;
}

/// Shows the current page at this offset, with its neighbours on either side.
void UIPageControl::PlacePages(float offset)
{
    for (const int side : {-1, 0, 1})
    {
        if (UIControl* page = GetPage(currentIndex + side))
        {
            // With a width of 300 and an offset of 30, the three pages stand at -270, 30 and 330.
            page->SetPosition({offset + static_cast<float>(side) * GetSize().x, 0});
            if (page->GetParent() != pageContainer.Get())
            {
                pageContainer->AddControl(page);
            }
        }
    }
}

void UIPageControl::DetachPage(UIControl* page)
{
    if (page && page->GetParent() == pageContainer.Get())
    {
        pageContainer->RemoveControl(page);
    }
}

void UIPageControl::ShowOnlyCurrentPage()
{
    UIControl* current = GetCurrentPage();
    // Goes through a copy, since RemoveControl changes the container's own list.
    for (const RefPtr<UIControl>& page : Children(pageContainer->GetChildren()))
    {
        if (page != current)
        {
            pageContainer->RemoveControl(page.Get());
        }
    }
    if (current)
    {
        current->SetPosition({});
        // A page that is taller than this control must scroll.
        current->SetInputEnabled(true);
        if (current->GetParent() != pageContainer.Get())
        {
            pageContainer->AddControl(current);
        }
    }
}

void UIPageControl::LayoutBullets()
{
    Vector2 extent;
    int index = 0;
    for (const RefPtr<UIControl>& bullet : bullets->GetChildren())
    {
        bullet->SetPosition({extent.x, 0});
        bullet->SetSpriteFrame(index++ == currentIndex ? kCurrentBulletFrame : kOtherBulletFrame);
        extent = {extent.x + bullet->GetSize().x + kBulletGap, std::max(extent.y, bullet->GetSize().y)};
    }
    // Three bullets 10 wide stand at 0, 15 and 30 and give an extent of 45; in a control 345 wide
    // the row starts at 150.
    bullets->SetRect({(GetSize() - extent) * kBulletsPlace, extent});
}

bool UIPageControl::SystemInput(UIEvent* event)
{
    // Handlers called below may let go of the last reference to this control, whose members are
    // still needed afterwards.
    const RefPtr<UIControl> self(this);
    // The page goes first, so that it can claim an upright drag for its own scrolling.
    const bool consumed = UIControl::SystemInput(event);
    // The drag methods use the current page without a null check and rely on this return.
    if (pages.empty() || !GetVisible() || !GetInputEnabled() || GetDisabled())
    {
        return consumed;
    }

    const bool followed = event->id == touchId;
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        // A second finger cannot take over a drag, nor can a new touch start one while the pages
        // settle.
        if (consumed && dragState == DragState::Idle && !IsTouchElsewhere(*event))
        {
            BeginDrag(*event);
        }
        break;

    case UIEvent::PHASE_DRAG:
        if (followed && (dragState == DragState::Held || dragState == DragState::Moving))
        {
            IsTouchElsewhere(*event) ? CancelDragging() : FollowDrag(*event);
        }
        break;

    case UIEvent::PHASE_ENDED:
        // Whichever finger it is, a touch that ends while the pages settle puts them where they belong.
        if (followed || dragState == DragState::Settling)
        {
            // A touch that never passed the threshold is still Held here, so a tap leaves the page
            // where it was.
            dragState == DragState::Moving ? EndDrag() : CancelDragging();
        }
        break;

    default:
        break;
    }
    return consumed || event->locker == this;
}

bool UIPageControl::IsTouchElsewhere(const UIEvent& event) const
{
    const UIControl* exclusive = UIControlSystem::Instance()->GetExclusiveInputLocker();
    return !Contains(event.locker) || event.handledLevel == UIEvent::INPUT_HANDLED_HARD ||
           (exclusive && exclusive != this);
}

void UIPageControl::BeginDrag(const UIEvent& event)
{
    dragState = DragState::Held;
    touchId = event.id;
    lastTouchX = event.point.x;
    samples = {{clock, event.point.x}};
}

void UIPageControl::FollowDrag(UIEvent& event)
{
    // lastTouchX stands still while Held, so small moves add up: 6 and 6 more make 12, which
    // passes the threshold, and the page then catches up by all 12.
    float step = event.point.x - lastTouchX;
    if (dragState == DragState::Held && std::abs(step) <= kDragThreshold)
    {
        return;
    }
    // Until now a control inside the page may have owned the touch; from here on this one does.
    if (event.locker != this)
    {
        UIControlSystem::Instance()->SwitchInputToControl(event.id, this);
    }
    event.RaiseHandledLevel(UIEvent::INPUT_HANDLED_HARD);
    dragState = DragState::Moving;
    lastTouchX = event.point.x;
    samples.push_back({clock, event.point.x});

    const float offset = GetCurrentPage()->GetPosition().x;
    // A finger moving left uncovers the next page, one moving right the previous.
    const int side = step < 0 ? 1 : -1;
    const float outermost = offset + (GetPage(currentIndex + side) ? static_cast<float>(side) * GetSize().x : 0);
    // True when nothing is left to uncover on that side. On the first page at offset 40, a step of
    // 10 shrinks to 0.25; with a previous page and a width of 300, outermost is -260 and the step
    // stays whole.
    if (outermost * step > 0)
    {
        step = Resist(step, outermost);
    }
    PlacePages(offset + step);
}

void UIPageControl::EndDrag()
{
    velocity = 0;
    // Update drops old samples, so a finger that rested before release leaves none and the pages
    // settle from a standstill.
    if (samples.size() > 1)
    {
        const double span = samples.back().time - samples.front().time;
        if (span < kShortestSampleSpan)
        {
            CancelDragging();
            return;
        }
        // From 300 to 250 within 0.1 seconds gives -500, a flick to the left.
        velocity = static_cast<float>((samples.back().x - samples.front().x) / span);
    }
    samples.clear();
    dragState = DragState::Settling;
    GetCurrentPage()->SetInputEnabled(false);

    const float offset = GetCurrentPage()->GetPosition().x;
    const float half = GetSize().x / 2;
    // With a width of 300, an offset of -160 turns to the next page at any speed, and an offset of
    // 100 does so at a velocity of -500.
    if (GetPage(currentIndex + 1) && (offset < -half || (offset < half && velocity < -kFlickSpeed)))
    {
        // The new current page already stands one width beyond the old one, so Settle carries on
        // from there without a jump.
        ++currentIndex;
        // The page that was on the other side is no longer placed while the pages settle.
        DetachPage(GetPage(currentIndex - 2));
    }
    else if (GetPage(currentIndex - 1) && (offset > half || (offset > -half && velocity > kFlickSpeed)))
    {
        --currentIndex;
        DetachPage(GetPage(currentIndex + 2));
    }
    LayoutBullets();
}

void UIPageControl::Update(float timeElapsed)
{
    clock += timeElapsed;
    if (dragState == DragState::Settling)
    {
        Settle(timeElapsed);
    }
    else if (dragState != DragState::Idle)
    {
        // This also empties the list when the finger stops moving, as FollowDrag adds samples on
        // drag events alone.
        std::erase_if(samples, [this](const Sample& sample) { return clock - sample.time > kSampleWindow; });

        // A touch that is cancelled, or taken away, may never come by here again.
        const auto isFollowed = [this](const UIEvent& touch) { return touch.id == touchId && Contains(touch.locker); };
        if (std::ranges::none_of(UIControlSystem::Instance()->GetAllInputs(), isFollowed))
        {
            CancelDragging();
        }
    }
}

void UIPageControl::Settle(float timeElapsed)
{
    const float offset = GetCurrentPage()->GetPosition().x;
    const float homewards = offset < 0 ? 1.0f : -1.0f;
    if (offset * velocity > 0)
    {
        // Divided anew in each frame, so the drift soon dies: at offset 50 a velocity of 1000
        // falls to 20, which is below the limit and becomes -100.
        velocity = Resist(velocity, offset);
        if (std::abs(velocity) < kTurnBackSpeed)
        {
            velocity = homewards * kTurnBackSpeed;
        }
    }
    else
    {
        // From rest at -240, a frame of 0.02 seconds gives a velocity of 100 and moves the page to
        // -238.
        velocity += homewards * kSettleAcceleration * timeElapsed;
    }

    const float next = offset + velocity * timeElapsed;
    // The page has reached or crossed its place, or was there from the start.
    if (offset * next <= 0)
    {
        CancelDragging();
    }
    else
    {
        PlacePages(next);
    }
}
