/*
 * Shows how long is left until the daily experience bonus resets, and by what factor it
 * multiplies. A resume, a change of the factor, the tutorial and the countdown's own end lead to
 * the same update, which decides on visibility and restarts the countdown if it is shown. The
 * control is built from its own layout once and takes the place of a placeholder; later fragments
 * find it by name and tag.
 */
#include "Classes/Lobby/Hangar/Fragments/HangarXPBonusTimerFragment.h"

#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/TopPanel/UIStrangeHMTimer.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/VehiclesXPBonusObserver.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

using namespace Pelma;

namespace
{
/// Tells the real control from the layout's placeholder, whose name it takes.
constexpr int kBuiltTag = 1;

// Copies the name too, so that a later search by name finds the new control. The placeholder goes
// last, because its parent and its place among the children are needed for the insertion.
void TakePlaceOf(UIControl* placeholder, UIControl* control)
{
    using enum UIControl::Anchor;
    for (const UIControl::Anchor anchor : {Top, Bottom, Left, Right})
    {
        control->SetAnchorDistance(anchor, placeholder->GetAnchorDistance(anchor), false);
        control->SetAnchorEnabled(anchor, placeholder->IsAnchorEnabled(anchor), false);
    }
    control->SetName(placeholder->GetName());
    placeholder->GetParent()->InsertChildAbove(control, placeholder);
    control->UpdateLayout();
    placeholder->RemoveFromParent();
}
} // namespace

HangarXPBonusTimerFragment::HangarXPBonusTimerFragment(UIControl* root, HangarContext* hangarContext)
    : HangarFragment(hangarContext)
    , control(FindOrInitXpBonusResetControl(root))
{
    const Message update(this, &HangarXPBonusTimerFragment::UpdateControlVisibility);
    subscriptions.Add(GameCore::GetCore(), GameCore::EVENT_RESUME, update);
    subscriptions.Add(hangarContext->GetAccountRepository()->GetShopData(), SHOP_EVENT_DAILY_XP_FACTOR, update);
    OnTap(control.Get(), Message([] { OnShowHelp(); }));
    FollowTutorial();
}

HangarXPBonusTimerFragment::~HangarXPBonusTimerFragment()
{
    // The control stays in the tree, hidden, for a later fragment to find and show.
    control->SetVisible(false);
}

UIControl* HangarXPBonusTimerFragment::FindOrInitXpBonusResetControl(UIControl* root) const
{
    UIControl* found = ControlBinder(root).Get("xpBonusResetTimer");
    if (found->GetTag() == kBuiltTag)
    {
        return found;
    }

    DefaultUIPackageBuilder builder(hangarContext->GetPackagesCache());
    const RefPtr<UIPackage> package =
        UIPackageLoader(&builder).LoadPackage("~res:/UI/Screens/Hangar/XpBonusResetTimer.yaml");
    // The package is still held when the control goes into the tree below. If the package or the
    // control is missing, the placeholder itself serves.
    UIControl* built = package ? package->GetControl("XpBonusResetTimer") : nullptr;
    if (!built)
    {
        return found;
    }
    built->SetTag(kBuiltTag);
    TakePlaceOf(found, built);
    return built;
}

void HangarXPBonusTimerFragment::UpdateControlVisibility()
{
    const ShopData& shop = *hangarContext->GetAccountRepository()->GetShopData();
    const bool isShown = !shop.GetDailyXPTimes().empty() && !hangarContext->GetHangarTutorial()->IsTutorialActive();
    control->SetVisible(isShown);
    control->GetParent()->UpdateLayout();
    if (isShown)
    {
        ControlBinder(control.Get()).SetText("xpMultiplier", Format(L"x%d", static_cast<int>(shop.dailyXPFactor)));
        StartCountdown();
    }
}

void HangarXPBonusTimerFragment::OnShowHelp()
{
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_XP_TIMER_HELP);
}

void HangarXPBonusTimerFragment::StartCountdown()
{
    const VehiclesXPBonusObserver& bonus = *hangarContext->GetXPBonusObserver();
    auto* countdown = ControlBinder(control.Get()).Get<UIStrangeHMTimer>("Timer");
    // The countdown may still be running from an earlier update, so it is stopped before it gets a
    // new end.
    countdown->Stop();
    countdown->SetBlinkInterval(
        GameOptions::GetOptionValue<float>(LOCAL_NOTIFICATIONS_GROUP, LOCAL_NOTIFICATIONS_XP_TIMER_BLINK_INTERVAL));
    countdown->Start(bonus.GetNearestXPResetLocalTime());
    // Runs once and then leads back to the update, which starts the next countdown if the control
    // is still to be shown.
    resetTimer.Start(static_cast<float>(bonus.GetSecondsToNearestXPReset()), false,
                     {this, &HangarXPBonusTimerFragment::OnBonusXPRefresh});
}
