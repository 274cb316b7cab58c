#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"

#include "Engine/UI/UIEvent.h"

#include <algorithm>

using namespace Pelma;

UIHangarNotificationControl::UIHangarNotificationControl(const Rect& rect)
    : UIControl(rect)
{
}

bool UIHangarNotificationControl::SystemInput(UIEvent* event)
{
    return active && UIControl::SystemInput(event);
}

void UIHangarNotificationControl::Input(UIEvent* event)
{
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
