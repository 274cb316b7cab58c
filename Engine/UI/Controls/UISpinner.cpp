/*
 * Steps through an adapter's items by two buttons or a swipe. Step only asks the adapter to move;
 * the adapter then notifies its observers, and each spinner redraws and raises its event, so
 * spinners that share an adapter stay alike. A spinner holds a reference to its adapter, while the
 * adapter keeps plain pointers back, which SetAdapter and the destructor must remove.
 */
#include "Engine/UI/Controls/UISpinner.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
PELMA_REGISTER_CLASS(UISpinner);

namespace
{
constexpr char kPreviousName[] = "buttonPrevious";
constexpr char kNextName[] = "buttonNext";
/// How far a finger must travel across the spinner to step.
constexpr float kSwipeDistance = 40;
} // namespace

void SpinnerAdapter::DisplaySelectedData(UISpinner* spinner)
{
    if (UIControl* content = spinner->GetContent())
    {
        FillScrollableContent(content, CURRENT);
    }
}

void SpinnerAdapter::AddObserver(UISpinner* spinner)
{
    // A spinner is listed once, so that one change is reported to it once.
    if (std::ranges::find(observers, spinner) == observers.end())
    {
        observers.push_back(spinner);
    }
}

void SpinnerAdapter::RemoveObserver(UISpinner* spinner)
{
    std::erase(observers, spinner);
}

void SpinnerAdapter::NotifySelectionChanged()
{
    // A handler may set the index again, or drop the spinner: work on a copy, holding each.
    const std::vector<UISpinner*> current = observers;
    for (UISpinner* spinner : current)
    {
        // An earlier handler may have destroyed this spinner, which took it off the list. The
        // pointer is only compared until it is found there.
        if (std::ranges::find(observers, spinner) != observers.end())
        {
            const RefPtr<UISpinner> held(spinner);
            spinner->OnSelectedChanged();
        }
    }
}

UISpinner::UISpinner(const Rect& rect)
    : UIControl(rect)
{
}

UISpinner::~UISpinner()
{
    if (adapter)
    {
        adapter->RemoveObserver(this);
    }
}

void UISpinner::SetAdapter(SpinnerAdapter* newAdapter)
{
    if (adapter)
    {
        // Done before the assignment below, which may release the old adapter.
        adapter->RemoveObserver(this);
    }
    adapter = newAdapter;
    if (adapter)
    {
        adapter->AddObserver(this);
    }
    Redraw();
}

void UISpinner::OnSelectedChanged()
{
    // Redrawn first, so that handlers of the event find the new item and button states.
    Redraw();
    PerformEvent(EVENT_VALUE_CHANGED);
}

void UISpinner::Redraw()
{
    if (adapter)
    {
        adapter->DisplaySelectedData(this);
    }
    for (const auto& [name, atEnd] : {std::pair{kPreviousName, adapter && adapter->IsSelectedFirst()},
                                      std::pair{kNextName, adapter && adapter->IsSelectedLast()}})
    {
        if (UIControl* button = FindByName(name, false))
        {
            // With the first of three items chosen, only the previous button is disabled; without
            // an adapter, both are.
            button->SetDisabled(!adapter || atEnd);
        }
    }
}

void UISpinner::Step(bool forward)
{
    if (adapter && !GetDisabled())
    {
        // The result is not needed: at an end nothing changes, and otherwise the adapter's
        // notification brings the redraw.
        forward ? adapter->SelectNext() : adapter->SelectPrevious();
    }
}

void UISpinner::BindButtons()
{
    for (const auto& [name, forward] : {std::pair{kPreviousName, false}, std::pair{kNextName, true}})
    {
        if (UIControl* button = FindByName(name, false))
        {
            // Binding can happen more than once, and a second handler would make one tap step
            // twice. This also removes handlers that others put on the button.
            button->RemoveAllEvents();
            button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, [this, forward = forward] { Step(forward); }});
        }
    }
}

void UISpinner::Input(UIEvent* event)
{
    if (event->phase == UIEvent::PHASE_BEGAN)
    {
        touchStart = event->point;
    }
    else if (event->phase == UIEvent::PHASE_ENDED)
    {
        const float travel = event->point.x - touchStart.x;
        // The direction follows the content: a swipe from 200 to 150 travels -50 and steps
        // forward. At less than the limit, the event is left to others.
        if (std::abs(travel) >= kSwipeDistance)
        {
            event->RaiseHandledLevel(UIEvent::INPUT_HANDLED_HARD);
            Step(travel < 0);
        }
    }
}

void UISpinner::LoadFromYamlNodeCompleted()
{
    BindButtons();
    Redraw();
}

void UISpinner::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // The buttons now come from the source, and their handlers must step this spinner.
    BindButtons();
    if (const auto* other = dynamic_cast<UISpinner*>(source))
    {
        // The adapter is shared, not cloned, so the copy and its source move together.
        SetAdapter(other->adapter.Get());
    }
}

RefPtr<UIControl> UISpinner::CreateBlank() const
{
    return MakeRef<UISpinner>();
}
} // namespace Pelma
