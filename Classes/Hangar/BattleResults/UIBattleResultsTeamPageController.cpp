/*
 * Fills the two team tables of a battle result and keeps them sorted. Init loads the layout,
 * creates a header for each table and builds the rows, then a first sort gives the rows their
 * positions. Rows of both teams sit in one list, so a press on either header goes through
 * OrderTable, which sorts that list, lays out both tables and marks the column in both headers.
 * Headers keep a plain pointer to the page and rows a plain pointer to their control, so Deinit
 * has to drop them together with the controls.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsTeamPageController.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsVehicleInfoDialog.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Gameplay/SquadIndexer.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>

using namespace Pelma;
using UIBattleResultsHelpers::SetLabelText;

// Channels run from 0 to 1, hence the division: 164 becomes about 0.64 and 37 about 0.15.
const Color UIBattleResultsTeamPageController::kOwnRowColor(1.0f, 164.0f / 255.0f, 37.0f / 255.0f, 1.0f);

UITeamPageHeaderController::UITeamPageHeaderController(UIBattleResultsTeamPageController* page, UIControl* header)
    : header(header)
    , page(page)
{
    // A heading that the layout lacks stays null and gets no event. The index travels as message
    // data and comes back in OnColumnPressed as the column number, so kColumnNames must keep the
    // order of eTeamColumns.
    for (size_t index = 0; index < columns.size(); ++index)
    {
        columns[index] = RefPtr(
            header ? header->FindByName(UIBattleResultsTeamPageController::kColumnNames[index], false) : nullptr);
        if (columns[index])
        {
            columns[index]->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                                     Message(this, &UITeamPageHeaderController::OnColumnPressed,
                                             ToMessageData(static_cast<int32_t>(index))));
        }
    }
}

// The events carry a plain pointer to this header, and a column control may be referenced
// elsewhere and outlive it, so they are removed before the header goes.
UITeamPageHeaderController::~UITeamPageHeaderController()
{
    for (const RefPtr<UIControl>& column : columns)
    {
        if (column)
        {
            column->RemoveAllEvents();
        }
    }
}

void UITeamPageHeaderController::OnColumnPressed(BaseObject*, void* data, void*)
{
    if (UISounds* sounds = UISounds::Instance())
    {
        sounds->PlayButtonChoose();
    }
    const auto column = FromMessageData<int32_t>(data);
    // Pressing the current column flips its direction. A newly chosen one starts ascending for the
    // two text columns and descending for the numeric ones: Vehicle gives 1 < 2, ascending; Kills
    // gives 3 < 2, descending, so the best come first.
    if (column == page->GetSortColumn())
    {
        page->OrderTable(column, !page->IsSortAscending());
    }
    else
    {
        page->OrderTable(column, column < UIBattleResultsTeamPageController::COLUMN_DAMAGE);
    }
}

// Unmarks the previous heading before marking the new one, so the same column with a new direction
// passes through both halves and ends with just one arrow. A column outside 0 to 5, or one without
// a control, leaves nothing marked.
void UITeamPageHeaderController::SelectColumn(int32_t column, bool ascending)
{
    if (selected)
    {
        // The arrow goes with the lit text: a heading that no longer sorts must not show an order.
        const ControlBinder previous(selected);
        previous.SetVisible("Selected", false);
        previous.SetVisible("Unselected", true);
        previous.SetVisible("DirectionUp", false);
        previous.SetVisible("DirectionDown", false);
    }
    selected = column >= 0 && column < static_cast<int32_t>(columns.size()) ? columns[column].Get() : nullptr;
    if (!selected)
    {
        return;
    }
    const ControlBinder ui(selected);
    ui.SetVisible("Selected", true);
    ui.SetVisible("Unselected", false);
    ui.SetVisible("DirectionUp", ascending);
    ui.SetVisible("DirectionDown", !ascending);
}

// Orders strictly by the smaller value, as std::sort requires; descending order comes from the
// caller's iterators. An unknown column makes all rows equal, which is still a valid ordering.
bool UIBattleResultsTeamPageController::TeamCellComparator::operator()(const std::unique_ptr<TeamCell>& a,
                                                                       const std::unique_ptr<TeamCell>& b) const
{
    switch (column)
    {
    case COLUMN_NAME:
        return a->playerName < b->playerName;
    case COLUMN_VEHICLE:
        return a->vehicleName < b->vehicleName;
    case COLUMN_DAMAGE:
        return a->damage < b->damage;
    case COLUMN_KILLS:
        return a->kills < b->kills;
    case COLUMN_EXPERIENCE:
        return a->experience < b->experience;
    case COLUMN_ACHIEVEMENTS:
        return a->medals < b->medals;
    default:
        return false;
    }
}

UIBattleResultsTeamPageController::UIBattleResultsTeamPageController(BattleResultsScreen* screen,
                                                                     UIControl* pageControl)
    : UIBattleResultsPageController(screen, pageControl)
{
    if (screen)
    {
        // Position includes the pivot, so subtracting the pivot gives the screen's top left
        // corner. The dialog is created once and survives Refresh; without a screen it stays null
        // and row presses open nothing.
        playerDialog = MakeRef<UIBattleResultsVehicleInfoDialog>(
            Rect(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize()), GetHangarContext());
    }
}

UIBattleResultsTeamPageController::~UIBattleResultsTeamPageController()
{
    Deinit();
    playerDialog.Reset();
    rowPrototype.Reset();
}

// Frames run backwards: squads 1, 2 and 3 give frames 2, 1 and 0. Anything from 4 up shares frame
// 0, and zero or a negative number gives 3.
int UIBattleResultsTeamPageController::SquadFrame(int32_t squad)
{
    return squad >= 4 ? 0 : 3 - std::max(squad, 0);
}

// The layout must be loaded first, since the headers look up their controls in it, and the headers
// must exist before the rows, since filling the tables ends by marking the sorted column.
void UIBattleResultsTeamPageController::Init()
{
    UIYamlLoader::Load(control.Get(), GetPathToUIYaml("BattleResultsTeamPage.yaml"));
    const ControlBinder ui(control.Get());
    leftHeader = std::make_unique<UITeamPageHeaderController>(this, ui.Get("LeftPanel")->FindByName("TableHeader"));
    rightHeader = std::make_unique<UITeamPageHeaderController>(this, ui.Get("RightPanel")->FindByName("TableHeader"));
    InitTableContent();
    isInitialized = true;
}

void UIBattleResultsTeamPageController::InitTableContent()
{
    const ControlBinder ui(control.Get());
    auto* ownTable = ui.Get("LeftPanel")->FindByName<UIScrollView>("TableContent");
    auto* otherTable = ui.Get("RightPanel")->FindByName<UIScrollView>("TableContent");
    if (!ownTable || !otherTable)
    {
        return;
    }
    {
        // The holder is only a temporary parent for loading; rowPrototype keeps its own reference,
        // so the row outlives this block.
        const RefPtr<UIControl> holder = MakeRef<UIControl>();
        UIYamlLoader::Load(holder.Get(), GetPathToUIYaml("BattleResultTeamCell.yaml"));
        rowPrototype = RefPtr(holder->FindByName("Content"));
    }
    if (!rowPrototype)
    {
        return;
    }
    // Rows of both tables take the width of the own table. The height stays as laid out and later
    // serves as the distance between rows.
    rowPrototype->SetSize(Vector2(ownTable->GetSize().x, rowPrototype->GetSize().y));

    const BattleResultsStructs::FullResultData* data = battleResultData.Get();
    if (!data)
    {
        return;
    }
    const int64_t ownAccount = data->personal.accountDBID;
    // The personal record's own team: the player table may lack the player when its shared part did not decode.
    const int32_t ownTeam = data->personal.team;
    SquadIndexer squads;
    squads.playerTeam = ownTeam;
    // Every player is registered before the index is finalized, so the returned numbers are
    // ignored here and asked for again when the rows are built.
    for (const auto& [account, player] : data->players)
    {
        squads.GetPrebattleIndex(static_cast<uint32_t>(player.prebattleID), player.team);
    }
    const auto own = data->players.find(ownAccount);
    // Zero stands in for the own prebattle when the player is not in the table.
    squads.FinalizeIndex(own != data->players.end() ? static_cast<uint32_t>(own->second.prebattleID) : 0);

    for (const auto& [vehicleId, vehicle] : data->vehicles)
    {
        // A vehicle without a matching player still gets a row, with squad 0 and so no badge.
        const auto found = data->players.find(vehicle.accountDBID);
        const BattleResultsStructs::PlayerInfo* player = found != data->players.end() ? &found->second : nullptr;
        const bool isOwn = vehicle.accountDBID == ownAccount;

        auto cell = std::make_unique<TeamCell>();
        cell->playerName = UIBattleResultsHelpers::GetPlayerName(player);
        cell->vehicleName = UIBattleResultsHelpers::GetVehicleShortName(&vehicle);
        cell->team = vehicle.team;
        cell->squad = player ? squads.GetPrebattleIndex(static_cast<uint32_t>(player->prebattleID), player->team) : 0;
        cell->damage = vehicle.damageDealt;
        // Can fall below zero: 1 kill and 2 tkills give -1, which sorts under 0.
        cell->kills = vehicle.kills - vehicle.tkills;
        cell->experience = vehicle.xp;
        // The own medal count comes from the list the screen already holds; for other vehicles it
        // is extracted from their record.
        if (isOwn && screen)
        {
            cell->medals = static_cast<int32_t>(screen->earnedVehicleAchievements.size());
        }
        else
        {
            std::vector<BattleResultsStructs::AchievementData> medals;
            UIBattleResultsHelpers::ExtractEarnedAchievements(vehicle, medals);
            cell->medals = static_cast<int32_t>(medals.size());
        }

        const RefPtr<UIControl> row = rowPrototype->Clone();
        const ControlBinder rowUi(row.Get());
        if (UIControl* destroyed = row->FindByName("AliveBackground", false))
        {
            destroyed->SetVisible(vehicle.deathReason != -1);
        }
        UIControl* squad = row->FindByName("Squad", false);
        if (isOwn)
        {
            if (squad)
            {
                squad->GetBackground()->SetColor(kOwnRowColor);
            }
            for (const char* name : kColumnNames)
            {
                if (auto* label = row->FindByName<UIStaticText>(name, false))
                {
                    label->SetTextColor(kOwnRowColor);
                }
            }
        }
        if (squad)
        {
            squad->SetVisible(cell->squad > 0);
            squad->GetBackground()->SetFrame(SquadFrame(cell->squad));
        }
        SetLabelText(row->FindByName("Name", false), cell->playerName);
        SetLabelText(row->FindByName("Vehicle", false), cell->vehicleName);
        SetLabelText(row->FindByName("Damage", false), StringFormat(L"%(damage)", "damage:C", cell->damage));
        // For zero or less, the label keeps whatever the prototype shows, though sorting still
        // uses the number.
        if (cell->kills > 0)
        {
            SetLabelText(row->FindByName("Kills", false), StringFormat(L"%(kills)", "kills:%d", cell->kills));
        }
        SetLabelText(row->FindByName("Experience", false), StringFormat(L"%(exp)", "exp:C", cell->experience));
        SetLabelText(row->FindByName("Achievements", false), StringFormat(L"%(medals)", "medals:%d", cell->medals));

        (vehicle.team == ownTeam ? ownTable : otherTable)->AddControl(row.Get());
        // The table keeps the row alive once the local reference ends, so this pointer is valid
        // only until the table's controls are removed.
        cell->control = row.Get();
        row->AddEvent(
            UIControl::EVENT_TOUCH_UP_INSIDE,
            Message(this, &UIBattleResultsTeamPageController::OnShowPlayerResultsInfo, ToMessageData(vehicleId)));
        rows.push_back(std::move(cell));
    }
    ownTable->RecalculateContentSize();
    otherTable->RecalculateContentSize();
    // Clones all start at the prototype's position; this call spreads them out.
    OrderTable(COLUMN_EXPERIENCE, false);
}

// Sorting through reverse iterators gives descending order with the same comparator; negating it
// would make equal rows compare true both ways, which std::sort forbids. Rows with equal values
// may change places between sorts.
void UIBattleResultsTeamPageController::OrderTable(int32_t column, bool ascending)
{
    const TeamCellComparator comparator{column};
    if (ascending)
    {
        std::sort(rows.begin(), rows.end(), comparator);
    }
    else
    {
        std::sort(rows.rbegin(), rows.rend(), comparator);
    }
    const int32_t ownTeam = battleResultData ? battleResultData->personal.team : 0;
    const float height = rowPrototype ? rowPrototype->GetSize().y : 0.0f;
    float ownCount = 0.0f;
    float otherCount = 0.0f;
    // Each team counts its own rows while the shared list is walked, so both tables fill without
    // gaps. With a height of 40, a team's third row gets y = 2 * 40 = 80, plus its pivot.
    for (const std::unique_ptr<TeamCell>& row : rows)
    {
        float& count = row->team == ownTeam ? ownCount : otherCount;
        row->control->SetPosition(Vector2(0.0f, count * height) + row->control->GetPivotPoint());
        count += 1.0f;
    }
    // OnColumnPressed reads these to decide whether the next press flips the direction.
    sortColumn = column;
    sortAscending = ascending;
    if (leftHeader)
    {
        leftHeader->SelectColumn(column, ascending);
    }
    if (rightHeader)
    {
        rightHeader->SelectColumn(column, ascending);
    }
}

void UIBattleResultsTeamPageController::OnShowPlayerResultsInfo(BaseObject*, void* vehicleId, void*)
{
    if (UISounds* sounds = UISounds::Instance())
    {
        sounds->PlayButtonOpen();
    }
    UIControl* content = screen ? screen->FindByName("Content") : nullptr;
    if (!playerDialog || !content)
    {
        return;
    }
    // One dialog serves every row: it is attached to the screen's content on first use, and later
    // presses only refill it for the vehicle id stored in the row's event.
    if (playerDialog->GetParent() != content)
    {
        content->AddControl(playerDialog.Get());
    }
    playerDialog->InitContent(screen.Get(), battleResultData.Get(), FromMessageData<int32_t>(vehicleId));
}

// The controls go first; the headers can still remove their events afterwards because they hold
// references to their columns. The row prototype and the dialog are kept. Calling it again does no
// harm, which matters because Refresh and the destructor both call it.
void UIBattleResultsTeamPageController::Deinit()
{
    isInitialized = false;
    if (control)
    {
        control->RemoveAllControls();
    }
    leftHeader.reset();
    rightHeader.reset();
    rows.clear();
}

// Rebuilds everything from the current result, so once the tables are filled the sort is back to
// experience, descending, whatever column was chosen before.
void UIBattleResultsTeamPageController::Refresh()
{
    Deinit();
    Init();
}
