#pragma once

#include "Engine/Core/Base/BaseObject.h"

namespace Pelma
{
/// An entry in the system's notification area. What is set appears there with the next `Update`.
class LocalNotification : public BaseObject
{
public:
    struct Content
    {
        WideString title;
        WideString text;
        uint32 total = 0; ///< 0 when there is no progress bar
        uint32 current = 0;
    };

    void SetTitle(const WideString& title) { pending.title = title; }
    void SetText(const WideString& text) { pending.text = text; }

    void Update()
    {
        shown = pending;
        visible = true;
    }
    void Hide() { visible = false; }

    bool IsVisible() const { return visible; }
    const Content& GetShownContent() const { return shown; }

protected:
    Content pending;

private:
    Content shown;
    bool visible = false;
};

class LocalNotificationProgress final : public LocalNotification
{
public:
    void SetProgressTotal(uint32 total) { pending.total = total; }
    void SetProgressCurrent(uint32 current) { pending.current = current; }
};
} // namespace Pelma
