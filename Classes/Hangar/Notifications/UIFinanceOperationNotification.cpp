/*
 * Turns a finance notification into one centred line, whose words and icon depend on the kind of
 * asset received. Setup also decides whether the details button is seen, and the handler tests the
 * same two conditions again before it opens the news screen and closes the panel.
 */
#include "Classes/Hangar/Notifications/UIFinanceOperationNotification.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/News/NewsScreen.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/ScreenId.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIFinanceOperationNotification);

void UIFinanceOperationNotification::LoadFromYamlNodeCompleted()
{
    OnButton("DetailsButton", {this, &UIFinanceOperationNotification::OnDetailsButton});
}

void UIFinanceOperationNotification::CopyDataFrom(UIControl* source)
{
    UIHangarTextNotification::CopyDataFrom(source);
    // The button is bound again after the base copy, with this object as the target, so that a
    // press on the copy acts on the copy and not on its source.
    LoadFromYamlNodeCompleted();
}

int UIFinanceOperationNotification::Setup(HangarNotification* notification)
{
    ClearContent();
    if (UIControl* details = FindByName("DetailsButton"))
    {
        // The button has nowhere to lead when the news screen does not exist or is already the
        // current one.
        details->SetVisible(Screens::Get(SCREEN_NEWS) != nullptr && Screens::GetCurrentId() != SCREEN_NEWS);
    }
    const auto& finance = *static_cast<FinanceOperationNotification*>(notification);
    const int amount = finance.GetAmount();
    const std::wstring received = LocalizedString("HANGAR_NOTIFICATION_RECEIVED");
    switch (finance.GetOperation())
    {
    case FinanceOperationNotification::OP_GOLD:
        CenterInContent(UITarvoFormat(received, "value:Gold", amount));
        break;
    case FinanceOperationNotification::OP_CREDITS:
        CenterInContent(UITarvoFormat(received, "value:Credits", amount));
        break;
    case FinanceOperationNotification::OP_PREMIUM_DAYS:
        // The same words serve the congratulations as plain text, so the days go into them as one text rather
        // than as a part apart from the words.
        CenterInContent(UITarvoFormat(
            StringFormat(LocalizedPlural("HANGAR_NOTIFICATION_RECEIVED_PREMIUM", amount), "value:%d", amount)));
        break;
    case FinanceOperationNotification::OP_FREE_XP:
        CenterInContent(UITarvoFormat(received, "value:FreeXP", amount));
        break;
    }
    return SETUP_SHOW;
}

void UIFinanceOperationNotification::OnDetailsButton()
{
    // The current screen may have changed since Setup set the button's visibility, so both
    // conditions are tested afresh.
    auto* news = Screens::Get<NewsScreen>(SCREEN_NEWS);
    if (Screens::GetCurrentId() == SCREEN_NEWS || news == nullptr)
    {
        return;
    }
    // Tab and group are set before the switch is requested, so the screen opens with them in
    // place.
    news->SetInitialTab(NewsScreen::TAB_NOTIFICATIONS);
    news->AddToGroup(Screens::Get(SCREEN_GARAGE)->GetGroupId());
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_NEWS);
    Close();
}
