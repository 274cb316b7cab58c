#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Services/LocalNotification.h"

namespace Pelma
{
/// The notifications that the application raises itself. The desktop shows none: they are only kept, where tests
/// can read them. Main thread only.
class LocalNotificationController final : public Singleton<LocalNotificationController>
{
public:
    struct Delayed
    {
        WideString title;
        WideString text;
        int32 delaySeconds = 0;
    };

    void PostDelayedNotification(const WideString& title, const WideString& text, int32 delaySeconds);
    void RemoveAllDelayedNotifications() { delayed.clear(); }
    const Vector<Delayed>& GetDelayedNotifications() const { return delayed; }

    /// Shown at once.
    RefPtr<LocalNotificationProgress> CreateNotificationProgress(const WideString& title, const WideString& text,
                                                                 uint32 total = 100, uint32 current = 0);
    /// False when it is not one of this controller's.
    bool Remove(LocalNotification* notification);
    const Vector<RefPtr<LocalNotification>>& GetNotifications() const { return notifications; }

private:
    Vector<Delayed> delayed;
    Vector<RefPtr<LocalNotification>> notifications;
};
} // namespace Pelma
