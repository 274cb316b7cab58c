/*
 * Fills the panel with one of two lines, for a premium account that has ended or for one that soon
 * will, and leads its button to the shop. The hours left are worked out once, in Setup, against
 * the server's clock, so the figure does not count down while the panel is up.
 */
#include "Classes/Hangar/Notifications/UIPremiumAccountExpiryNotification.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIPremiumAccountExpiryNotification);

int UIPremiumAccountExpiryNotification::HoursLeft(double expiryTime, double now)
{
    // Both times are in seconds, and they are subtracted as doubles because a float would lose
    // whole seconds of a large timestamp. 5400 seconds left make 1.5 hours and so 2; a single
    // second still makes 1, and a time already past gives 0 or less.
    const float hours = static_cast<float>((expiryTime - now) / 3600.0);
    return static_cast<int>(std::ceil(hours));
}

void UIPremiumAccountExpiryNotification::LoadFromYamlNodeCompleted()
{
    OnButton("ProlongButton", {this, &UIPremiumAccountExpiryNotification::OnProlongButton});
}

void UIPremiumAccountExpiryNotification::CopyDataFrom(UIControl* source)
{
    UIHangarTextNotification::CopyDataFrom(source);
    LoadFromYamlNodeCompleted();
}

int UIPremiumAccountExpiryNotification::Setup(HangarNotification* notification)
{
    ClearContent();
    const auto& expiry = *static_cast<PremiumAccountExpiryNotification*>(notification);
    if (expiry.IsExpired())
    {
        CenterInContent(UITarvoFormat(LocalizedString("HANGAR_NOTIFICATION_PREMIUM_EXPIRIED")));
    }
    else
    {
        const int hours = HoursLeft(expiry.GetExpiryTime(), AccountSingleton::Instance()->GetServerUTCTime());
        CenterInContent(UITarvoFormat(LocalizedString("HANGAR_NOTIFICATION_PREMIUM_EXPIRE_SOON"), "time:%d", hours));
    }
    return SETUP_SHOW;
}

void UIPremiumAccountExpiryNotification::OnProlongButton()
{
    ShopScreen::Open(ShopScreen::RESOURCE_PREMIUM, -1, Screens::GetCurrentId());
    Close();
}
