/*
 * Shows one vehicle with its battles, wins and experience as a row of a list. The vehicle's name,
 * icon, class, level and elite mark go through a formatter tied to this cell, while the figures
 * are written straight to named labels. The constructor makes no formatter, so the cell has to be
 * loaded from a layout or copied from another before a vehicle is set.
 */
#include "Classes/Hangar/Profile/UIProfileTankListCell.h"

#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIProfileTankListCell);

namespace
{
/// Where the nations begin in the sprite of "Nation".
constexpr int kNationFrameBase = 2;
} // namespace

UIProfileTankListCell::UIProfileTankListCell(const Rect& rect)
    : UIControl(rect)
{
}

UIProfileTankListCell::~UIProfileTankListCell() = default;

// Replaces any earlier formatter. It is given this cell and the names of the controls that it
// fills.
void UIProfileTankListCell::RecreateFormatter()
{
    formatter = std::make_unique<TankCellFormatter>(this, "Name", "Icon", "Class", "Level", "Eliteness");
    formatter->SetupNationControl("Nation", kNationFrameBase);
}

void UIProfileTankListCell::LoadFromYamlNodeCompleted()
{
    RecreateFormatter();
}

void UIProfileTankListCell::CopyDataFrom(UIControl* source)
{
    // The base copy comes first, then the cell gets a formatter of its own; one shared with the
    // source would write to the source's controls.
    UIControl::CopyDataFrom(source);
    RecreateFormatter();
}

void UIProfileTankListCell::SetupForVehicle(const VehicleType* type)
{
    // Elite as the viewer's own research has it, on another player's profile too.
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    // A missing type, tank or repository counts as not elite, and the formatter is still called,
    // with a type that may be null.
    const bool elite =
        type && type->tank && repository && repository->GetStatsData()->IsEliteVehicle(type->tank->compactDescr);
    formatter->FormatTankCell(type, elite);
}

void UIProfileTankListCell::SetBattlesCount(int battles)
{
    ControlBinder(this).SetText("Battles", ConversionUtils::CurrencyFormat(battles));
}

void UIProfileTankListCell::SetWinsPercent(int percent)
{
    // The doubled sign prints a single one: 53 becomes "53%".
    ControlBinder(this).SetText("Victories", Format(L"%d%%", percent));
}

void UIProfileTankListCell::SetExperience(int averageXp)
{
    ControlBinder(this).SetText("Experience", ConversionUtils::CurrencyFormat(averageXp));
}

void UIProfileTankListCell::SetSelectionVisibility(bool visible)
{
    const ControlBinder ui(this);
    ui.SetVisible("Selection", visible);
    ui.SetVisible("SelectionArrow", visible);
}

void UIProfileTankListCell::SetSeparatorVisibility(bool visible)
{
    ControlBinder(this).SetVisible("Separator", visible);
}
