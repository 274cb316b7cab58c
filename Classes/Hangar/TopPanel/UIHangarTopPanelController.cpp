/*
 * Binds the controls of a hangar header to the account and the tutorial: premium status on the
 * left, currency and shop button on the right. Account events and a repeating timer lead to the
 * premium status alone, while tutorial changes lead to the visibility of the parts on the right;
 * Refresh does both. A tap runs the caller's message if one was set, and otherwise opens the shop
 * at the matching resource.
 */
#include "Classes/Hangar/TopPanel/UIHangarTopPanelController.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/TopPanel/UIStatsInfoControl.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Layout/DefaultUIPackageBuilder.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

using namespace Pelma;

namespace
{
constexpr float kPremiumRefreshSeconds = 60;
constexpr Color kBaseAccountColor{0.63f, 0.73f, 0.8f, 1};
constexpr char kCurrencyPanel[] = "CurrencyPanel";

/// The header's own, or else the standard one.
RefPtr<UIStatsInfoControl> FindOrLoadCurrencyPanel(UIControl* area, UIPackagesCache* cache)
{
    if (!area->FindByName(kCurrencyPanel, false))
    {
        DefaultUIPackageBuilder builder(cache);
        if (const RefPtr<UIPackage> package =
                UIPackageLoader(&builder).LoadPackage("~res:/UI/Screens/Hangar/StatsInfo.yaml"))
        {
            area->AddControl(package->GetControl(kCurrencyPanel));
        }
    }
    return RefPtr<UIStatsInfoControl>(ControlBinder(area).Get<UIStatsInfoControl>(kCurrencyPanel));
}
} // namespace

UIHangarTopPanelController::UIHangarTopPanelController(UIControl* header, HangarContext* context)
    : TopPanelController(header)
    , context(context)
{
    const ControlBinder ui(header);
    accountBlock = ui.Get("leftContent/premium");
    // Stays hidden until the first SetPremiumExpiryTime, so no status is shown before one is
    // known.
    accountBlock->SetVisible(false);
    nameLabel = ControlBinder(accountBlock.Get()).Get<UIStaticText>("UserName");
    nameLabel->SetText(UTF8Utils::EncodeToWideString(AccountSingleton::Instance()->GetPlayerName()));
    if (UIControl* title = ui.Find("leftContent/label"))
    {
        title->RemoveFromParent();
    }

    UIControl* rightArea = ui.Get("rightContent");
    currencyPanel = FindOrLoadCurrencyPanel(rightArea, context->GetPackagesCache());
    currencyPanel->SetNumberTransformEnabled(false);
    // It would otherwise be empty until the screen has faded in.
    currencyPanel->RefreshStats();
    // Comes after the figures are written, so the layout is worked out with them in place.
    rightArea->UpdateChildrenLayout();

    SetTapHandler(currencyPanel->GetShopButton(), {}, Resource::Anything);
    SetPremiumButtonCallback({});
    SetGoldButtonCallback({});
    SetCreditsButtonCallback({});
    SetExperienceButtonCallback({});

    // From here the tutorial may call UpdateVisibleParts, which uses currencyPanel, so the panel
    // must be found before this.
    context->GetHangarTutorial()->AddListener(this);
    const AccountRepository& account = *context->GetAccountRepository();
    subscriptions.Add(account.GetStatsData(), STATS_EVENT_ACCOUNT_ATTRS,
                      {this, &UIHangarTopPanelController::OnAccountUpdated});
    premiumTimer.Start(kPremiumRefreshSeconds, true, {this, &UIHangarTopPanelController::OnPremiumStatusTimer});
    // Without synced data the account block stays hidden for now; the attributes event or the
    // timer fills it in later.
    if (account.GetAccountSyncData()->HasData())
    {
        Refresh();
    }
}

UIHangarTopPanelController::~UIHangarTopPanelController()
{
    // The tutorial holds a bare pointer to this object and would otherwise call it after its end.
    // The context is still held here, as members are destroyed only after this body.
    context->GetHangarTutorial()->RemoveListener(this);
}

void UIHangarTopPanelController::Refresh()
{
    UpdatePremiumStatus();
    UpdateVisibleParts();
}

void UIHangarTopPanelController::SetPremiumButtonCallback(const Message& message)
{
    SetTapHandler(accountBlock.Get(), message, Resource::Premium);
}

void UIHangarTopPanelController::SetGoldButtonCallback(const Message& message)
{
    SetTapHandler(currencyPanel->GetGoldContainer(), message, Resource::Gold);
}

void UIHangarTopPanelController::SetCreditsButtonCallback(const Message& message)
{
    SetTapHandler(currencyPanel->GetCreditsContainer(), message, Resource::Credits);
}

void UIHangarTopPanelController::SetExperienceButtonCallback(const Message& message)
{
    SetTapHandler(currencyPanel->GetExperienceContainer(), message, Resource::FreeExperience);
}

void UIHangarTopPanelController::SetTapHandler(UIControl* control, const Message& message, Resource byDefault)
{
    // Clears the earlier handler first, or one tap would run both. Other events of the control go
    // too, so handlers added elsewhere must come after this.
    control->RemoveAllEvents();
    control->AddEvent(
        UIControl::EVENT_TOUCH_UP_INSIDE,
        message ? message : Message(this, &UIHangarTopPanelController::OnShopButtonPressed, ToMessageData(byDefault)));
}

void UIHangarTopPanelController::SwitchRightContentToStats()
{
    SwitchRightContentToCustomControl(currencyPanel.Get());
}

void UIHangarTopPanelController::HideShopButton()
{
    mayShowShopButton = false;
    UpdateVisibleParts();
}

void UIHangarTopPanelController::HidePlayerNameAndAccountButton()
{
    // Both stay alive through the references held here, so later status updates still write to the
    // detached block. The name leaves the block separately and would be missing even if the block
    // were shown again.
    nameLabel->RemoveFromParent();
    accountBlock->RemoveFromParent();
}

void UIHangarTopPanelController::OnShopButtonPressed(BaseObject* caller, void* resource, void* callerData)
{
    HangarTutorial& tutorial = *context->GetHangarTutorial();
    // Default taps do nothing during a tutorial. A caller's own message does not pass through here
    // and still runs.
    if (tutorial.IsTutorialActive())
    {
        return;
    }
    // The cast goes by number, so the values of Resource must match those of
    // ShopScreen::eRequiredResource.
    ShopScreen::Open(static_cast<ShopScreen::eRequiredResource>(FromMessageData<Resource>(resource)), -1,
                     Screens::GetCurrentId());
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_OPEN, caller, callerData);
    tutorial.HandleAction(ACTION_SHOP_BUTTON);
}

void UIHangarTopPanelController::OnAccountUpdated()
{
    // The currency panel follows its own events, so only the premium status is rewritten.
    UpdatePremiumStatus();
}

/// So that the time left is never more than a minute old.
void UIHangarTopPanelController::OnPremiumStatusTimer()
{
    UpdatePremiumStatus();
}

void UIHangarTopPanelController::UpdatePremiumStatus()
{
    const StatsData& stats = *context->GetAccountRepository()->GetStatsData();
    SetPremiumExpiryTime(stats.IsPremiumAccount(), stats.GetPremiumExpiryTime());
}

void UIHangarTopPanelController::SetPremiumExpiryTime(bool isPremium, std::int64_t expiryTime)
{
    accountBlock->SetVisible(true);
    auto* status = ControlBinder(accountBlock.Get()).Get<UIStaticText>("text");
    // Subtracted in double and only then narrowed: floats near 1700000000 are 128 apart, so a
    // difference taken in float could be off by minutes.
    const auto left =
        static_cast<float>(static_cast<double>(expiryTime) - AccountSingleton::Instance()->GetServerUTCTime());
    // An account still marked premium shows as a base one once its time is up: an expiry of 1000
    // at server time 1000 leaves 0, which fails the test.
    if (isPremium && left > 0)
    {
        status->SetText(LocalizedString("hangar premium") + UIHangarHelpers::GetTimeString(left));
        status->SetTextColor(UIHangarHelpers::PREMIUM_COLOR);
    }
    else
    {
        status->SetText(LocalizedString("hangar base account"));
        status->SetTextColor(kBaseAccountColor);
    }
}

// Gold appears once the turret lesson is completed and experience while no tutorial is active; the
// shop button needs an inactive tutorial and no earlier HideShopButton.
void UIHangarTopPanelController::UpdateVisibleParts()
{
    const HangarTutorial& tutorial = *context->GetHangarTutorial();
    currencyPanel->ConfigureStats(tutorial.IsLessonCompleted(TutorialIds::LESSON_TURRET_UNLOCK),
                                  !tutorial.IsTutorialActive());
    currencyPanel->ShowShopButton(mayShowShopButton && !tutorial.IsTutorialActive());
}
