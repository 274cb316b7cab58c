/*
 * Lets the player choose a school for the crew of the current vehicle, compares the vehicle's
 * figures before and after, and orders the training. Activate records the vehicle and clears the
 * selection; choosing a school stores its mastery, which the footer price, the comparison and the
 * order all build on. Prices are looked up in the shop data by mastery and vehicle level, and
 * shown again when the shop synchronises. The response to an order either redraws the page or, at
 * full mastery, replaces it with the next one.
 */
#include "Classes/Hangar/Crew/Mastery/CrewMasteryController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/Crew/CrewScreen.h"
#include "Classes/Hangar/Crew/Distribution/CrewXpDistributionController.h"
#include "Classes/Hangar/Crew/Skills/CrewSkillsController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Tutorial/HangarAction.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;

namespace
{
// Degrees in one radian, for showing the rotation speeds.
constexpr float kDegrees = 57.295776f;
// Given to the control in place of a mastery while a training request is under way.
constexpr int kUpgrading = -1;
} // namespace

float CrewMasteryController::CrewFactor(int mastery)
{
    // Linear in the mastery: 0 gives 0.57, 50 gives 0.785, 75 gives 0.8925 and 100 gives 1.
    return float(mastery) * 0.43f / 100.0f + 0.57f;
}

CrewMasteryController::CrewMasteryController(CrewScreen* screen)
    : CrewController(screen)
{
}

CrewMasteryController::~CrewMasteryController()
{
    subscriptions.Clear();
}

const Price* CrewMasteryController::SchoolPrice(int mastery) const
{
    const ShopData* shop = GetHangarContext()->GetAccountRepository()->GetShopData();
    const auto found = shop->setMasteryCosts.find(mastery);
    const int level = VehicleLevel();
    // Prices are listed by vehicle level from 1, so level 1 reads index 0, and a level of 0 or one
    // past the end of the list has no price.
    if (found == shop->setMasteryCosts.end() || level < 1 || level > int(found->second.prices.size()))
    {
        return nullptr;
    }
    // Points into the shop's own data, so use it at once or copy it rather than keep it.
    return &found->second.prices[std::size_t(level - 1)];
}

int CrewMasteryController::VehicleLevel() const
{
    const VehicleType* type = VehicleCache::Instance() ? VehicleCache::Instance()->GetVehicle(vehicle) : nullptr;
    // 0 stands for an unknown vehicle, which SchoolPrice answers with null.
    return type && type->tank ? type->tank->level : 0;
}

void CrewMasteryController::Activate(UIControl* contentControl)
{
    SetHeaderTitleLocalizeKey("#crew:mastery/header");
    // The screen is loaded on each activation, because Deactivate releases it.
    if (const RefPtr<UIPackage> package = LoadPackage("~res:/UI/Screens/Hangar/Crew/MasteryScreen.yaml"))
    {
        control = package->GetControl<UICrewMasteryControl>("Screen");
    }
    if (control && contentControl)
    {
        control->SetDelegate(this);
        contentControl->AddControl(control.Get());
        control->UpdateLayout();
    }
    const HangarTank* tank = GetHangarContext()->GetHangarTank();
    // The vehicle is fixed here for as long as the page is active; the prices and the training
    // request go by this value.
    vehicle = tank ? tank->GetItemCompactDescr() : ItemCompactDescr::INVALID_VALUE;
    selection = 0;
    ShowVehicle();
    subscriptions.Add(GetHangarContext()->GetAccountRepository()->GetShopData(), SHOP_EVENT_SYNCED,
                      {this, &CrewMasteryController::OnShopSynced});
    ReportTutorialAction(ACTION_MASTERY_OPENED);
}

void CrewMasteryController::ShowVehicle()
{
    const HangarTank* tank = GetHangarContext()->GetHangarTank();
    if (!control)
    {
        return;
    }
    if (vehicle == ItemCompactDescr::INVALID_VALUE || !tank)
    {
        control->HideInterface();
        return;
    }
    control->SetHeaderTank(tank->GetName());
    control->SetCrewMastery(GetCurrentVehicleMastery());
    UpdatePrices();
}

void CrewMasteryController::Deactivate()
{
    // Ended before the control is released, so a shop event can't arrive halfway. A training
    // response still can come later, which is why OnUpgradeFinished tests the control.
    subscriptions.Clear();
    if (control)
    {
        control->SetDelegate(nullptr);
        control->RemoveFromParent();
        control.Reset();
    }
}

void CrewMasteryController::UpdatePrices()
{
    if (!control || vehicle == ItemCompactDescr::INVALID_VALUE)
    {
        return;
    }
    const ShopData* shop = GetHangarContext()->GetAccountRepository()->GetShopData();
    const int level = VehicleLevel();
    for (const auto& [mastery, entry] : shop->setMasteryCosts)
    {
        // A school without a price for this level is skipped, and the control keeps what it showed
        // for it.
        if (const Price* price = SchoolPrice(mastery))
        {
            control->SetSchoolPrice(mastery, *price, shop->GetMasteryDiscount(mastery, level));
        }
    }
}

void CrewMasteryController::OnShopSynced()
{
    UpdatePrices();
    // The footer shows what the training of the chosen school takes, which the new shop data may have changed.
    if (const Price* price = selection > 0 ? SchoolPrice(selection) : nullptr; price && control)
    {
        control->SetSelectedSchoolPrice(*price);
    }
}

void CrewMasteryController::SchoolWithMasterySelected(int mastery)
{
    if (vehicle == ItemCompactDescr::INVALID_VALUE)
    {
        selection = 0;
        return;
    }
    if (const Price* price = SchoolPrice(mastery); price && control)
    {
        control->SetSelectedSchoolPrice(*price);
    }
    // Stored before UpdateParams, which reads it. It is stored even when no price was found;
    // UpgradeMastery then finds none either and sends nothing.
    selection = mastery;
    UpdateParams();
    ReportTutorialAction(ACTION_MASTERY_SCHOOL_SELECTED);
}

void CrewMasteryController::UpdateParams()
{
    if (!control)
    {
        return;
    }
    // Old rows go first, so without a tank or a selection the comparison is left empty.
    control->RemoveAllParams();
    const HangarTank* tank = GetHangarContext()->GetHangarTank();
    const VehicleDescr* descr = tank ? tank->GetDescriptor() : nullptr;
    if (!descr || selection <= 0)
    {
        return;
    }
    // Figures that grow with the crew are multiplied by the factor, and those that shrink are
    // divided by it. An aiming time of 2.3 is about 2.93 at mastery 50 (2.3 / 0.785) and 2.3 at
    // 100. The last argument of AddParam is false for the two divided figures and true for the
    // others.
    const float now = CrewFactor(GetCurrentVehicleMastery());
    const float next = CrewFactor(selection);
    const Chassi& chassis = *descr->chassis;
    const Turret& turret = *descr->turret;
    const Gun& gun = *descr->gun;
    control->AddParam("tank descr chassi rotation speed", chassis.rotationSpeed * now * kDegrees,
                      chassis.rotationSpeed * next * kDegrees, 0, true);
    // A hull with entries in fakeTurrets.battle gets no row for turret rotation.
    if (descr->hull->fakeTurrets.battle.empty())
    {
        control->AddParam("tank descr turret rotation speed", turret.rotationSpeed * now * kDegrees,
                          turret.rotationSpeed * next * kDegrees, 0, true);
    }
    // The gun takes the inverse of the factor: at mastery 50 it gets 1 / 0.785, about 1.27, and at
    // 100 exactly 1.
    control->AddParam("tank descr fire rate", gun.GetShotsPerMinute(1 / now), gun.GetShotsPerMinute(1 / next), 2, true);
    control->AddParam("gun aiming time", gun.aimingTime / now, gun.aimingTime / next, 1, false);
    control->AddParam("gun shot dispersion angle", gun.shotDispersionAngle / now * 100,
                      gun.shotDispersionAngle / next * 100, 2, false);
    control->AddParam("tank descr circular vision radius", turret.circularVisionRadius * now,
                      turret.circularVisionRadius * next, 0, true);
    control->ArrangeParams();
}

void CrewMasteryController::UpgradeMastery()
{
    if (vehicle == ItemCompactDescr::INVALID_VALUE || selection < 1 || !control)
    {
        return;
    }
    const Price* found = SchoolPrice(selection);
    if (!found)
    {
        // No price is known for this school, so nothing can be asked for it.
        return;
    }
    // A copy, so the rest of the method doesn't depend on an entry that the shop data owns.
    const Price price = *found;
    if (!GameplayUtils::MayAffordPrice(price))
    {
        control->ShowNotEnoughMoneyDialog(price);
        return;
    }
    // The lookup can't throw, since SchoolPrice has just found an entry for this mastery. The
    // request names the school by its id, not by the mastery.
    const int school = GetHangarContext()->GetAccountRepository()->GetShopData()->setMasteryCosts.at(selection).id;
    // Disabled before the request goes out and enabled again in OnUpgradeFinished, whether the
    // training succeeded or not.
    control->Disable();
    control->SelectSchoolWithMastery(kUpgrading);
    // The gold price is bound to the callback, so the amount logged is the one that held when the
    // training was ordered, even if the shop changes meanwhile.
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->SetAvatarMastery(
        vehicle, school, {this, &CrewMasteryController::OnUpgradeFinished, price.gold});
    ShowLoadingControl();
}

void CrewMasteryController::OnUpgradeFinished(int gold, const CommandResponse* response)
{
    // ShowSkillsScreen may replace this page and release its last reference, so one is held to the
    // end.
    const RefPtr<CrewMasteryController> keepAlive(this);
    HideLoadingControl();
    // A refused training spent nothing; either way the page shows the account as it now is.
    if (response->result >= AccountResults::RES_SUCCESS && Price(0, gold).HasGold())
    {
        AnalyticsBridge::Instance()->LogMonetization("crew", "academy", gold, 0);
    }
    if (control)
    {
        control->Enable();
    }
    ReportTutorialAction(ACTION_MASTERY_UPGRADED);
    if (IsMasteryFull())
    {
        // With experience still waiting, the distribution page comes next and the notification is
        // left out.
        if (!HasCrewUndistributedXp(GetAvatarDescr()))
        {
            GetHangarContext()->GetNotificationSystem()->AddAndReleaseNotification(new MaxMasteryNotification(vehicle));
        }
        ShowSkillsScreen(false);
        return;
    }
    // The crew has more to learn, so the page starts over with no school chosen and shows the
    // mastery and prices as they are now.
    selection = 0;
    ShowVehicle();
}

void CrewMasteryController::ShowSkillsScreen(bool push)
{
    // Holds the new controller until it has been handed to the navigation call below.
    RefPtr<CrewController> next;
    if (HasCrewUndistributedXp(GetAvatarDescr()))
    {
        next = MakeRef<CrewXpDistributionController>(GetCrewScreen(), !push);
    }
    else
    {
        next = MakeRef<CrewSkillsController>(GetCrewScreen());
    }
    // Replacing gives up this page, so a caller that passes false should hold a reference, as
    // OnUpgradeFinished does.
    push ? PushController(next.Get()) : ReplaceController(next.Get());
}
