/*
 * Fills the credits page from the player's personal results: income, quest rewards, contributions,
 * service costs and totals. Init loads the layout and then hands over to the shared reward page;
 * InitContent does the filling. Costs are stored as positive amounts and negated here, so that
 * they read as losses.
 */
#include "Classes/Hangar/BattleResults/Details/UIDetailsCreditsPageController.h"

#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;
using namespace UIBattleResultsHelpers;

UIDetailsCreditsPageController::UIDetailsCreditsPageController(UIControl* control, HangarContext* context)
    : UIDetailsRewardPageController(control, context)
{
}

UIDetailsCreditsPageController::~UIDetailsCreditsPageController()
{
    if (control)
    {
        // Takes out what Init loaded into the control, but leaves the control itself in place.
        control->RemoveAllControls();
    }
}

void UIDetailsCreditsPageController::Init()
{
    UIYamlLoader::Load(control.Get(), GetPathToUIYaml("BattleResultsDetailsCreditsPage.yaml"));
    // Follows the load, so that the named controls which InitContent fills exist by then.
    UIDetailsRewardPageController::Init();
}

void UIDetailsCreditsPageController::InitContent()
{
    BattleResultsStructs::PersonalInfo none;
    // With no battle result the reference binds to the default-constructed record, and the code
    // below needs no null checks.
    const BattleResultsStructs::PersonalInfo& info = battleResultData ? battleResultData->personal : none;
    constexpr bool kHide = true;
    constexpr bool kKeep = false;

    SetValue(Row("Earned"), CalculateBaseCredits(info, false), CalculateBaseCredits(info, true), kKeep);
    UIControl* quests = Row("Quests");
    const bool anyQuest = FillGroup("Quests", [&](UIControl* box) {
        SetValue(box->FindByName("Credit", false), CalculateEventCredits(info, false), kHide);
        SetValue(box->FindByName("Gold", false), CalculateEventGold(info, false), kHide);
    });
    // The row's visibility follows what FillGroup reports for the quest box.
    if (quests)
    {
        quests->SetVisible(anyQuest);
    }
    // Penalties share the row with outgoing contributions: 300 and 50 show as -350.
    SetValue(Row("ContributionOut"), -(info.creditsContributionOut + info.creditsPenalty), kKeep);
    SetValue(Row("ContributionIn"), info.creditsContributionIn, kKeep);
    SetValue(Row("AutoRepair"), -info.autoRepairCost, kKeep);
    FillGroup("AutoLoad", [&](UIControl* box) {
        // The first part of the pair is the cost in credits, the second the cost in gold.
        SetValue(box->FindByName("Credit", false), -info.autoLoadCost.first, kKeep);
        SetValue(box->FindByName("Gold", false), -info.autoLoadCost.second, kHide);
    });
    SetValue(Row("AutoEquip"), -info.autoEquipCost.first, kKeep);
    FillGroup("Total", [&](UIControl* box) {
        SetValue(box->FindByName("Credit", false), CalculateTotalEarnedCredits(info, false),
                 CalculateTotalEarnedCredits(info, true), kKeep);
        SetValue(box->FindByName("Gold", false), CalculateTotalEarnedGold(info, false),
                 CalculateTotalEarnedGold(info, true), kHide);
    });
}
