#pragma once

#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"

/// A panel of one formatted line in its child "Content", with at most a button or two. It clears "Content" when it
/// is set up and when it closes.
class UIHangarTextNotification : public UIHangarNotificationControl
{
public:
    using UIHangarNotificationControl::UIHangarNotificationControl;

    void OnClosed() override { ClearContent(); }

protected:
    ~UIHangarTextNotification() override = default;

    Pelma::UIControl* Content() const;
    void ClearContent() const;
    /// Puts the text in the middle of "Content".
    void CenterInContent(const Pelma::RefPtr<Pelma::UIControl>& text) const;
    /// Gives the button of that name this handler alone.
    void OnButton(std::string_view name, const Pelma::Message& handler) const;
};
