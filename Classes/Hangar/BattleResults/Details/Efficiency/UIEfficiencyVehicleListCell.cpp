/*
 * Fills one row of the enemy list from an interaction record and the full battle result. The
 * record's vehicle id leads to the vehicle, and the vehicle's account id to its player; names and
 * marks are then written into the row's controls. The formatter for the vehicle part is tied to
 * this cell's own controls, so it is rebuilt whenever they are loaded or copied.
 */
#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyVehicleListCell.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyPanels.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIEfficiencyVehicleListCell);

namespace
{
/// Where the nations begin in the sprite of "Nation".
constexpr int kNationFrameBase = 2;
} // namespace

UIEfficiencyVehicleListCell::UIEfficiencyVehicleListCell(const Rect& rect)
    : UIListCell(rect)
{
}

// Defined here because the header only declares TankCellFormatter, and the unique_ptr needs the
// complete type to delete it.
UIEfficiencyVehicleListCell::~UIEfficiencyVehicleListCell() = default;

void UIEfficiencyVehicleListCell::RecreateFormatter()
{
    UIControl* vehicle = FindByName("Vehicle", false);
    // Without a "Vehicle" child the cell itself serves as the root for the formatter's control
    // names.
    formatter = std::make_unique<TankCellFormatter>(vehicle ? vehicle : this, "Name", "Icon", "Class", "Level", "");
    formatter->SetupNationControl("Nation", kNationFrameBase);
}

void UIEfficiencyVehicleListCell::LoadFromYamlNodeCompleted()
{
    RecreateFormatter();
}

void UIEfficiencyVehicleListCell::CopyDataFrom(UIControl* source)
{
    UIListCell::CopyDataFrom(source);
    // Has to follow the base copy, so that the formatter is set up on the controls as they are
    // after it.
    RecreateFormatter();
}

void UIEfficiencyVehicleListCell::ApplyInteractionDetails(const BattleResultsStructs::FullResultData* result,
                                                          const BattleResultsStructs::VehInteractionDetails& details)
{
    const BattleResultsStructs::VehicleInfo* vehicle = nullptr;
    const BattleResultsStructs::PlayerInfo* player = nullptr;
    if (result)
    {
        // Either lookup may fail: an unknown vehicle leaves both pointers null, an unknown account
        // only the player. The row is still filled in.
        if (const auto found = result->vehicles.find(static_cast<int32_t>(details.vehicleId));
            found != result->vehicles.end())
        {
            vehicle = &found->second;
            if (const auto owner = result->players.find(vehicle->accountDBID); owner != result->players.end())
            {
                player = &owner->second;
            }
        }
    }
    const ControlBinder ui(this);
    ui.SetText("PlayerName", UIBattleResultsHelpers::GetPlayerName(player));
    if (!formatter)
    {
        // Covers a cell that was neither loaded from a layout nor copied from another one.
        RecreateFormatter();
    }
    formatter->FormatTankCell(vehicle ? VehicleCache::Instance()->GetVehicle(vehicle->typeCompDescr) : nullptr, false);

    const struct
    {
        const char* mark;
        bool present;
    } marks[] = {
        {"Assisted", UIEfficiencyAssistPanel::IsDataPresent(details)},
        {"Spotted", UIEfficiencySpotPanel::IsDataPresent(details)},
        {"Damaged", UIEfficiencyDamagePanel::IsDataPresent(details)},
        {"Crited", UIEfficiencyCriticalPanel::IsDataPresent(details)},
        {"Killed", UIEfficiencyKillPanel::IsDataPresent(details)},
    };
    UIControl* holder = FindByName("Holder", false);
    for (const auto& [mark, present] : marks)
    {
        if (UIControl* control = holder ? holder->FindByName(mark, false) : nullptr)
        {
            // Set for absent dealings too, since a reused row may still show the marks of another
            // vehicle.
            control->SetVisible(present);
        }
    }
}
