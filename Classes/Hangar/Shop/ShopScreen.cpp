/*
 * Runs the shop screen: three content panels share one screen, a controller object is made for
 * each, and ShowTab keeps at most one visible. A request for a resource and an amount is stored
 * first and applied by ProcessResourceRequest, at once when the layout is loaded, otherwise in
 * DidAppear. Layout controls live from LoadResources to UnloadResources, while the gold dialog and
 * the stats subscriptions live from WillAppear to WillDisappear. The tabs call back into the
 * screen for the progress indicator and for the dialog shown when gold runs short.
 */
#include "Classes/Hangar/Shop/ShopScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Shop/BuyPremiumTab.h"
#include "Classes/Hangar/Shop/GoldConversionTab.h"
#include "Classes/Hangar/Shop/XpConversionTab.h"
#include "Classes/Hangar/TopPanel/UIHangarTopPanelController.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Wait/LoadingControl.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

ShopScreen::ShopScreen()
    : screenTimer(MakeRef<ScreenTimer>())
{
}

// Defined here because the header only forward-declares the tab, timer and indicator classes that
// the RefPtr members release.
ShopScreen::~ShopScreen() = default;

// The request is handed over before the screen is asked for, so a shop that is not loaded yet
// finds it waiting in DidAppear. A `returnTo` that names a screen which does not exist still
// becomes the previous screen; just the grouping is left out.
void ShopScreen::Open(eRequiredResource resource, int amount, ScreenId returnTo)
{
    auto* shop = Screens::Get<ShopScreen>(SCREEN_ID);
    if (!shop)
    {
        return;
    }
    if (UIScreen* current = Screens::Get(returnTo); current && returnTo != SCREEN_ID)
    {
        shop->AddToGroup(current->GetGroupId());
    }
    shop->SetRequiredResource(resource, amount);
    // The shop must not become its own previous screen, or going back would lead to the shop
    // again.
    if (returnTo != SCREEN_ID)
    {
        shop->SetPrevScreenId(returnTo);
    }
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_ID);
}

UIControl* ShopScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "ShopDialog.yaml").Get("header");
}

// The base class comes first, as the top panel and the layout's controls are used right after it.
// The three tab objects take their content controls as found here, so the lookups have to precede
// them.
void ShopScreen::LoadResources()
{
    LobbyBaseScreen::LoadResources();
    UIHangarTopPanelController& topPanel = *GetTopPanel();
    topPanel.HideShopButton();
    topPanel.SetPremiumButtonCallback({this, &ShopScreen::OnTopPanelPremiumInfoButtonPressed});
    topPanel.SetCreditsButtonCallback({this, &ShopScreen::OnTopPanelCreditsButtonPressed});
    topPanel.SetExperienceButtonCallback({this, &ShopScreen::OnTopPanelExperienceButtonPressed});
    topPanel.Refresh();

    const ControlBinder ui(this);
    goldConversion = ui.Get("goldConversion");
    xpConversion = ui.Get("xpConversion");
    buyPremium = ui.Get("buyPremium");
    goldConversionTab = MakeRef<GoldConversionTab>(this, goldConversion.Get());
    xpConversionTab = MakeRef<XpConversionTab>(this, xpConversion.Get());
    buyPremiumTab = MakeRef<BuyPremiumTab>(this, buyPremium.Get());
    // All panels start hidden; the first ShowTab reveals one, and from then on hides just the
    // panel in `shownContent`.
    for (UIControl* content : {goldConversion.Get(), xpConversion.Get(), buyPremium.Get()})
    {
        content->SetVisible(false);
    }
    tabs = ui.Get<UITabSwitcher>("tabsContainer");
    tabs->SetDelegate(this);
    loading = MakeRef<LoadingControl>();
}

void ShopScreen::UnloadResources()
{
    goldConversion.Reset();
    xpConversion.Reset();
    buyPremium.Reset();
    goldConversionTab.Reset();
    xpConversionTab.Reset();
    buyPremiumTab.Reset();
    if (tabs)
    {
        // The switcher holds this screen as its delegate, so the link is cut before the reference
        // is dropped.
        tabs->SetDelegate(nullptr);
    }
    tabs.Reset();
    // A plain pointer into the layout that is being released. Null also tells
    // ProcessResourceRequest that no tab is open, so a reloaded shop without a request starts on
    // premium time.
    shownContent = nullptr;
    if (loading)
    {
        loading->Hide();
    }
    loading.Reset();
    LobbyBaseScreen::UnloadResources();
}

void ShopScreen::WillAppear()
{
    LobbyBaseScreen::WillAppear();
    // Every appearance starts counting commands afresh, so a count left from an earlier one cannot
    // keep the indicator up.
    busyCount = 0;
    const Rect rect = GetRect();
    // Built for each appearance but not yet added to the screen; ShowNotEnoughGoldDialog adds it,
    // and having a parent is what marks it as open.
    notEnoughGoldDialog = MakeRef<UIControl>(Rect(0, 0, rect.dx, rect.dy));
    const ControlBinder dialog = ControlBinder::Load(notEnoughGoldDialog.Get(), "ShopNotEnoughGoldDialog.yaml");
    UIControl* cancel = dialog.Get("CancelButton");
    cancel->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &ShopScreen::OnCancelPurchaseGoldPressed});
    cancel->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CLOSE));

    StatsData* stats = GetHangarContext()->GetAccountRepository()->GetStatsData();
    statsSubscriptions.Add(stats, STATS_EVENT_MONEY, {this, &ShopScreen::OnMoneyUpdated});
    statsSubscriptions.Add(stats, STATS_EVENT_FREE_XP, {this, &ShopScreen::OnFreeXpUpdated});
}

void ShopScreen::DidAppear()
{
    LobbyBaseScreen::DidAppear();
    screenTimer->Start(0);
    // Picks up a request that SetRequiredResource could not apply because the screen was not
    // loaded. If it was applied already, the fields are back at RESOURCE_NONE and the open tab
    // stays.
    ProcessResourceRequest();
}

void ShopScreen::WillDisappear()
{
    LobbyBaseScreen::WillDisappear();
    if (notEnoughGoldDialog)
    {
        ControlBinder(notEnoughGoldDialog.Get()).Get("CancelButton")->RemoveAllEvents();
    }
    statsSubscriptions.Clear();
    // The dialog is still open when it has a parent. The text fields taken out for it must then go
    // back, as the cancel button will no longer do it.
    if (notEnoughGoldDialog && notEnoughGoldDialog->GetParent())
    {
        PutTextFieldsBack();
        notEnoughGoldDialog->RemoveFromParent();
    }
    notEnoughGoldDialog.Reset();
    // The seconds are read before the timer is stopped.
    AnalyticsBridge::Instance()->LogScreen("screen_store", static_cast<int>(screenTimer->GetSeconds()));
    screenTimer->Stop();
}

void ShopScreen::SetRequiredResource(eRequiredResource resource, int amount)
{
    requiredResource = resource;
    requiredAmount = amount;
    ProcessResourceRequest();
}

void ShopScreen::ProcessResourceRequest()
{
    // Leaves the stored request untouched, so that DidAppear can apply it later.
    if (!IsLoaded() || !tabs)
    {
        return;
    }
    switch (requiredResource)
    {
    case RESOURCE_CREDITS:
        ShowTab(TAB_CREDITS);
        // The tab is shown before its amount is set. An amount of 0 counts as a request and is
        // passed on; -1, the resting value, leaves the tab's amount as it is.
        if (requiredAmount >= 0)
        {
            goldConversionTab->SetCreditsAmount(requiredAmount);
        }
        break;
    case RESOURCE_FREE_XP:
        ShowTab(TAB_FREE_XP);
        if (requiredAmount >= 0)
        {
            xpConversionTab->SetEliteXpAmount(requiredAmount);
        }
        break;
    case RESOURCE_NONE:
        // Coming back to the screen keeps the tab that was open.
        if (!shownContent)
        {
            ShowTab(TAB_PREMIUM);
        }
        break;
    // RESOURCE_GOLD, RESOURCE_PREMIUM and RESOURCE_ANY end up here.
    default:
        ShowTab(TAB_PREMIUM);
        break;
    }
    // A request is used once. Without this, the next DidAppear would apply it again and overwrite
    // the tab and amount the player has chosen since.
    requiredResource = RESOURCE_NONE;
    requiredAmount = -1;
}

// Needs a loaded layout. Hiding the old panel before showing the new one also makes it work for
// the tab that is already open: the same panel is hidden, then shown. A tag outside eTab leaves no
// panel visible.
void ShopScreen::ShowTab(int tag)
{
    tabs->SelectTabByTag(tag, false);
    if (shownContent)
    {
        shownContent->SetVisible(false);
    }
    shownContent = tag == TAB_PREMIUM   ? buyPremium.Get()
                   : tag == TAB_CREDITS ? goldConversion.Get()
                   : tag == TAB_FREE_XP ? xpConversion.Get()
                                        : nullptr;
    if (shownContent)
    {
        shownContent->SetVisible(true);
    }
}

void ShopScreen::TabSwitcherSelectTab(UIControl* tab)
{
    ShowTab(tab->GetTag());
}

void ShopScreen::OnTopPanelPremiumInfoButtonPressed(BaseObject* caller)
{
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CHOOSE, caller, nullptr);
    ShowTab(TAB_PREMIUM);
}

void ShopScreen::OnTopPanelCreditsButtonPressed(BaseObject* caller)
{
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CHOOSE, caller, nullptr);
    ShowTab(TAB_CREDITS);
}

void ShopScreen::OnTopPanelExperienceButtonPressed(BaseObject* caller)
{
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CHOOSE, caller, nullptr);
    ShowTab(TAB_FREE_XP);
}

void ShopScreen::StartProgress()
{
    if (busyCount++ >= 0 && loading)
    {
        loading->Show(this, false);
    }
}

// Commands may overlap: two calls of StartProgress take the count to 2, the first EndProgress
// leaves 1 and the indicator stays, the second reaches 0 and hides it. An extra call cannot push
// the count below 0.
void ShopScreen::EndProgress()
{
    if (busyCount > 0)
    {
        --busyCount;
    }
    if (busyCount == 0 && loading)
    {
        loading->Hide();
    }
}

bool ShopScreen::IsBusy() const
{
    return loading && loading->IsShown();
}

void ShopScreen::HandleBackKey()
{
    // A running command still has to report back to its tab and to EndProgress, so the back key is
    // ignored until the indicator is gone.
    if (IsBusy())
    {
        return;
    }
    LobbyBaseScreen::HandleBackKey();
}

void ShopScreen::ShowNotEnoughGoldDialog(int offset)
{
    // The dialog exists just between WillAppear and WillDisappear.
    if (!notEnoughGoldDialog)
    {
        return;
    }
    UIControl* dialog = ControlBinder(notEnoughGoldDialog.Get()).Get("DialogControl");
    dialog->SetAnchor(UIControl::Anchor::HCenter, static_cast<float>(offset));
    // The size is taken again, since the dialog was sized in WillAppear and the screen may have
    // changed since.
    notEnoughGoldDialog->SetSize(GetSize());
    AddControl(notEnoughGoldDialog.Get());
}

void ShopScreen::OnCancelPurchaseGoldPressed()
{
    PutTextFieldsBack();
    notEnoughGoldDialog->RemoveFromParent();
}

// The dialog does not record which tab opened it, so both are asked. XpConversionTab does nothing
// when its fields are still in place.
void ShopScreen::PutTextFieldsBack()
{
    if (xpConversionTab)
    {
        xpConversionTab->ShowTextFieldsKostil();
    }
    if (goldConversionTab)
    {
        goldConversionTab->ShowTextFieldsKostil();
    }
}

void ShopScreen::OnMoneyUpdated()
{
    const StatsData& stats = *GetHangarContext()->GetAccountRepository()->GetStatsData();
    if (requiredResource == RESOURCE_CREDITS && requiredAmount >= 0 && stats.GetCredits() >= requiredAmount)
    {
        SwitchToPreviousScreen();
    }
}

void ShopScreen::OnFreeXpUpdated()
{
    const StatsData& stats = *GetHangarContext()->GetAccountRepository()->GetStatsData();
    if (requiredResource == RESOURCE_FREE_XP && requiredAmount >= 0 && stats.GetFreeXP() >= requiredAmount)
    {
        SwitchToPreviousScreen();
    }
}
