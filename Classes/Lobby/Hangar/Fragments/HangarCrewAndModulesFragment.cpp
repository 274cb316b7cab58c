/*
 * Writes the selected vehicle's crew mastery and experience beside the buttons that lead to its
 * crew and modules. Both numbers are read afresh on each update, so a new selection, an inventory
 * event and an experience event need to pass no value along. An empty vehicle list disables the
 * buttons, and the tutorial decides whether the crew part is seen.
 */
#include "Classes/Lobby/Hangar/Fragments/HangarCrewAndModulesFragment.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

HangarCrewAndModulesFragment::HangarCrewAndModulesFragment(UIControl* root, HangarContext* hangarContext)
    : HangarFragment(hangarContext)
{
    const ControlBinder ui(root);
    crewContainer = ui.Get("crewContainer");
    crewButton = ui.Get("crewButton");
    modulesButton = ui.Get("modulesTreeButton");
    crewMastery = ui.Get<UIStaticText>("crewMastery");
    tankXp = ui.Get<UIStaticText>("tankXp");

    OnTap(crewButton, {this, &HangarCrewAndModulesFragment::OnShowCrewScreen});
    OnTap(modulesButton, {this, &HangarCrewAndModulesFragment::OnShowModulesTechTree});
    subscriptions.Add(hangarContext->GetAccountRepository()->GetInventoryData(), INVENTORY_EVENT_AVATAR,
                      {this, &HangarCrewAndModulesFragment::UpdateCrewMastery});
    // A battle's results, a research or a conversion change the vehicle's experience while the garage is shown.
    subscriptions.Add(hangarContext->GetAccountRepository()->GetStatsData(), STATS_EVENT_VEH_TYPE_XP,
                      {this, &HangarCrewAndModulesFragment::UpdateTankXp});
    // `crewContainer` must be set by now, because the listener call uses it.
    FollowTutorial();
}

void HangarCrewAndModulesFragment::OnTankSelected(HangarTank* /*tank*/)
{
    UpdateCrewMastery();
    UpdateTankXp();
}

void HangarCrewAndModulesFragment::OnTankListRefreshed()
{
    const bool isEmpty = hangarContext->GetAccountRepository()->GetHangarVoduvList()->GetCount() == 0;
    modulesButton->SetDisabled(isEmpty);
    crewButton->SetDisabled(isEmpty);
}

void HangarCrewAndModulesFragment::OnCompletedTutorialsChanged(HangarTutorial* tutorial)
{
    crewContainer->SetVisible(tutorial->IsLessonCompleted(TutorialIds::LESSON_MASTERY));
}

void HangarCrewAndModulesFragment::UpdateCrewMastery()
{
    const HangarTank* tank = hangarContext->GetHangarTank();
    // Without a vehicle the label reads 0%. The cast drops any fraction, so a level of 99.9 would
    // show as 99%.
    crewMastery->SetText(Format(L"%i%%", tank ? int(tank->GetMasteryLevel()) : 0));
}

void HangarCrewAndModulesFragment::UpdateTankXp()
{
    const HangarTank* tank = hangarContext->GetHangarTank();
    const StatsData& stats = *hangarContext->GetAccountRepository()->GetStatsData();
    tankXp->SetText(ConversionUtils::CurrencyFormat(tank ? stats.GetVehicleXP(tank->GetItemCompactDescr()) : 0));
    tankXp->SetVisible(true);

    // The star is placed by the width of the text, so the text has to be set first: a text 48 wide
    // puts it at x = 48, and its y stays as it was.
    UIControl* star = ControlBinder(tankXp).Get("star");
    star->SetPosition({tankXp->GetTextSize().x, star->GetPosition().y});
}

void HangarCrewAndModulesFragment::OnShowCrewScreen()
{
    LobbyBaseScreen::Open(SCREEN_CREW, SCREEN_GARAGE);
}

void HangarCrewAndModulesFragment::OnShowModulesTechTree()
{
    // The vehicle is looked up at the moment of the tap; with none selected the tap opens nothing.
    if (const HangarTank* tank = hangarContext->GetHangarTank())
    {
        ModulesTreeScreen::ShowModulesForVehicle(tank->GetItemCompactDescr(), SCREEN_GARAGE, hangarContext.Get());
    }
}
