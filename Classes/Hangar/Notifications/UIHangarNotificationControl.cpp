#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"

#include "Engine/UI/UIEvent.h"

#include <algorithm>

using namespace Pelma;

UIHangarNotificationControl::UIHangarNotificationControl(const Rect& rect)
    : UIControl(rect)
{
}

void UIHangarNotificationControl::SetActive(bool isActive)
{
    active = isActive;
    if (active)
    {
        heldTouch.reset(); // a finger of its last showing
    }
}

bool UIHangarNotificationControl::SystemInput(UIEvent* event)
{
    if (heldTouch == event->id && (event->phase == UIEvent::PHASE_ENDED || event->phase == UIEvent::PHASE_CANCELLED))
    {
        heldTouch.reset();
    }
    if (active)
    {
        const bool taken = UIControl::SystemInput(event);
        if (taken && event->phase == UIEvent::PHASE_BEGAN)
        {
            heldTouch = event->id;
        }
        return taken;
    }
    // Sliding out, the panel and its buttons act on nothing; but a touch on its card, which is still in sight, is the
    // panel's own, and must not reach the header that lies under the card.
    const UIControl* card = FindByName("Card", false);
    const bool onCard = card && card->IsPointInside(event->point);
    return (onCard || event->locker == this) && UIControl::SystemProcessInput(event);
}

void UIHangarNotificationControl::Input(UIEvent* event)
{
    if (!active)
    {
        return;
    }
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        lastTouch = event->point;
        break;
    case UIEvent::PHASE_DRAG:
    {
        const float y = std::clamp(position.y + event->point.y - lastTouch.y, -GetSize().y, 0.0f);
        lastTouch = event->point;
        SetPosition({position.x, y});
        break;
    }
    case UIEvent::PHASE_ENDED:
        if (position.y < 0.0f)
        {
            Close();
        }
        break;
    default:
        break;
    }
}

void UIHangarNotificationControl::Close()
{
    if (closeCallback)
    {
        closeCallback(this);
    }
}
