/*
 * Keeps two separate lists: delayed notifications, recorded as plain data, and progress
 * notifications, which are objects shared with the caller.
 */
#include "Engine/Services/LocalNotificationController.h"

namespace Pelma
{
void LocalNotificationController::PostDelayedNotification(const WideString& title, const WideString& text,
                                                          int32 delaySeconds)
{
    delayed.push_back({title, text, delaySeconds});
}

RefPtr<LocalNotificationProgress> LocalNotificationController::CreateNotificationProgress(const WideString& title,
                                                                                          const WideString& text,
                                                                                          uint32 total, uint32 current)
{
    auto notification = MakeRef<LocalNotificationProgress>();
    notification->SetTitle(title);
    notification->SetText(text);
    notification->SetProgressTotal(total);
    notification->SetProgressCurrent(current);
    // The setters fill only the pending content; without this call the notification would stay
    // invisible.
    notification->Update();
    notifications.push_back(notification);
    return notification;
}

bool LocalNotificationController::Remove(LocalNotification* notification)
{
    // This reference keeps the object alive when the list held the last other one, so that it can
    // still be hidden after the erase.
    const RefPtr<LocalNotification> removed = notification;
    if (std::erase(notifications, removed) == 0)
    {
        return false;
    }
    removed->Hide();
    return true;
}
} // namespace Pelma
