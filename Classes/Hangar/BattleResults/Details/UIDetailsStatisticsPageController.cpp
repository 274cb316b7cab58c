/*
 * Fills the statistics tab once, in Init: the layout is loaded, then each panel's table is found
 * and its rows are written by name. The static setters turn a number, a distance or a time into
 * the text of a row and leave the writing to StatisticsTable. Both panels read the battle result
 * stored by the base, so it has to be set before Init; without it the tables stay as the layout
 * draws them.
 */
#include "Classes/Hangar/BattleResults/Details/UIDetailsStatisticsPageController.h"

#include "Classes/Hangar/BattleResults/StatisticsTable.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <ctime>

using namespace Pelma;

namespace
{
// The death reason of a vehicle that survived.
constexpr int kNotDestroyed = -1;
constexpr float kMetresPerKilometre = 1000.0f;

// The root must not be null; a missing panel or table gives null, and the caller then skips that
// side.
UIControl* Table(UIControl* root, const char* panel)
{
    UIControl* found = root->FindByName(panel, false);
    return found ? found->FindByName("Table", false) : nullptr;
}
} // namespace

UIDetailsStatisticsPageController::UIDetailsStatisticsPageController(UIControl* control, HangarContext* context)
    : UIDetailsPageController(control, context)
{
}

UIDetailsStatisticsPageController::~UIDetailsStatisticsPageController()
{
    if (control)
    {
        control->RemoveAllControls();
    }
}

void UIDetailsStatisticsPageController::Init()
{
    // Both panels look up their tables in this layout, so it is loaded before them.
    UIYamlLoader::Load(control.Get(), GetPathToUIYaml("BattleResultsDetailsStatisticsPage.yaml"));
    InitLeftPanel();
    InitRightPanel();
    isInitialized = true;
}

void UIDetailsStatisticsPageController::InitLeftPanel()
{
    UIControl* table = Table(control.Get(), "LeftPanel");
    if (!table || !battleResultData)
    {
        return;
    }
    const BattleResultsStructs::PersonalInfo& info = battleResultData->personal;
    SetStatInfoIntValue(table, "Shots", info.shots);
    SetStatInfoIntValue(table, "HitsAndPierced", info.directHits, info.piercings);
    SetStatInfoIntValue(table, "HeHits", info.explosionHits);
    SetStatInfoIntValue(table, "DamagedAndKills", info.damaged, info.kills);
    SetStatInfoIntValue(table, "DamageDealt", info.damageDealt);
    SetStatInfoIntValue(table, "Spotted", info.spotted);
    // Assistance by radio and by track are shown as one sum.
    SetStatInfoIntValue(table, "DamageAssisted", info.damageAssistedRadio + info.damageAssistedTrack);
    SetStatInfoIntValue(table, "ShotsReceived", info.directHitsReceived);
    SetStatInfoIntValue(table, "PiercedReceived", info.piercingsReceived);
    SetStatInfoIntValue(table, "NoDamageShotsReceived", info.noDamageDirectHitsReceived);
    // Two figures share the row, as with the hits above: first the team kills, then the damage
    // dealt to the team.
    SetStatInfoIntValue(table, "TeamDamageDealt", info.tkills, info.tdamageDealt);
}

void UIDetailsStatisticsPageController::InitRightPanel()
{
    UIControl* table = Table(control.Get(), "RightPanel");
    if (!table || !battleResultData)
    {
        return;
    }
    const BattleResultsStructs::PersonalInfo& info = battleResultData->personal;
    const BattleResultsStructs::Common& common = battleResultData->common;
    SetStatInfoIntValue(table, "CapturePoints", info.capturePoints);
    SetStatInfoIntValue(table, "DroppedCapturePoints", info.droppedCapturePoints);
    // Driven metres become kilometres. The cast comes before the division, so the fraction
    // survives: 12340 is shown as 12.34.
    SetStatInfoFloatValue(table, "Mileage", static_cast<float>(info.mileage) / kMetresPerKilometre);
    SetStatInfoTime2Value(table, "ArenaCreationTime", common.arenaCreateTime);
    SetStatInfoTimeValue(table, "ArenaDuration", common.duration);

    // Only a destroyed vehicle has a time alive of its own. Its row is filled, and the table keeps
    // the length that the layout gives it.
    if (info.deathReason != kNotDestroyed)
    {
        SetStatInfoTimeValue(table, "LifeTime", info.lifeTime);
        return;
    }
    // A survivor has no time alive: the table closes under the duration.
    if (UIControl* lifeTime = table->FindByName("LifeTime", false))
    {
        // Hiding the row leaves a gap above the bottom line, which is closed below.
        lifeTime->SetVisible(false);
    }
    UIControl* duration = table->FindByName("ArenaDuration", false);
    UIControl* split = duration ? duration->FindByName("SplitLine") : nullptr;
    UIControl* bottom = table->FindByName("BottomLine", false);
    if (split && bottom)
    {
        // The split line's position counts from its row, so the row's own is added to get a place
        // in the table: a row at 240 with its line at 38 puts the bottom line at 278. The x stays.
        // If either line is missing, nothing moves.
        bottom->SetPosition(Vector2(bottom->GetPosition().x, duration->GetPosition().y + split->GetPosition().y));
    }
}

void UIDetailsStatisticsPageController::SetStatInfoIntValue(UIControl* table, const std::string& row, int value)
{
    // The setters are static and keep nothing, so other tables with such rows can use them too.
    StatisticsTable::SetRowValue(table, row, value);
}

void UIDetailsStatisticsPageController::SetStatInfoIntValue(UIControl* table, const std::string& row, int value1,
                                                            int value2)
{
    StatisticsTable::SetRowValue(table, row, value1, value2);
}

void UIDetailsStatisticsPageController::SetStatInfoFloatValue(UIControl* table, const std::string& row, double value)
{
    StatisticsTable::SetRowText(table, row, StringFormat(L"%(value)", "value:F.2", value));
}

void UIDetailsStatisticsPageController::SetStatInfoTime2Value(UIControl* table, const std::string& row, int time)
{
    const std::time_t moment = static_cast<std::time_t>(time);
    std::tm local{};
    // Converts to the time zone of the device and writes into the caller's own struct, where plain
    // localtime would share one static buffer between calls.
    localtime_r(&moment, &local);
    StatisticsTable::SetRowText(
        table, row, StringFormat(L"%(hour):%(minute)", "hour:%02d", local.tm_hour, "minute:%02d", local.tm_min));
}

void UIDetailsStatisticsPageController::SetStatInfoTimeValue(UIControl* table, const std::string& row, int seconds)
{
    // Minutes do not roll over into hours: 3725 seconds are shown as 62:05.
    StatisticsTable::SetRowText(
        table, row, StringFormat(L"%(minute):%(second)", "minute:%d", seconds / 60, "second:%02d", seconds % 60));
}
