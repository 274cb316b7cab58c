/*
 * Looks the named children up on each call and treats a missing one as nothing to do, so a layout
 * without "Content" or without a given button needs no special handling.
 */
#include "Classes/Hangar/Notifications/UIHangarTextNotification.h"

using namespace Pelma;

UIControl* UIHangarTextNotification::Content() const
{
    return FindByName("Content");
}

void UIHangarTextNotification::ClearContent() const
{
    if (UIControl* content = Content())
    {
        content->RemoveAllControls();
    }
}

void UIHangarTextNotification::CenterInContent(const RefPtr<UIControl>& text) const
{
    UIControl* content = Content();
    if (!content || !text)
    {
        return;
    }
    const Vector2 room = content->GetSize();
    const Vector2 size = text->GetSize();
    // A text 100 wide in a room 300 wide lands at x = 100; one wider than the room gets a negative
    // offset and overhangs both sides equally.
    text->SetPosition({(room.x - size.x) / 2, (room.y - size.y) / 2});
    content->AddControl(text.Get());
}

void UIHangarTextNotification::OnButton(std::string_view name, const Message& handler) const
{
    if (UIControl* button = FindByName(name))
    {
        // Subclasses bind from loading and again from copying, so the old handlers go first; this
        // drops the button's other events too.
        button->RemoveAllEvents();
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, handler);
    }
}
