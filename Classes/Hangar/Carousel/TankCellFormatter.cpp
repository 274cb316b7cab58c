/*
 * Looks up the named parts of a vehicle card and fills them from a vehicle type. The constructor
 * finds the parts that `FormatTankCell` needs, and the two setup calls add the nation picture and
 * the experience badge. A card without a nation control is still formatted, but `FormatXpMultiply`
 * uses the badge unchecked, so `SetupXpMultiplyControls` has to come before it.
 */
#include "Classes/Hangar/Carousel/TankCellFormatter.h"

#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;
using namespace UIHangarHelpers;

TankCellFormatter::TankCellFormatter(UIControl* root, std::string_view name, std::string_view icon,
                                     std::string_view tankClass, std::string_view level, std::string_view elite)
    : root(root)
{
    const ControlBinder ui(root);
    nameText = ui.Get<UIStaticText>(name);
    vehicleIcon = ui.Get(icon);
    classIcon = ui.Get(tankClass);
    levelIcon = ui.Get(level);
    eliteIcon = elite.empty() ? nullptr : ui.Get(elite);
}

void TankCellFormatter::SetupNationControl(std::string_view name, int frameBase)
{
    nationFrameBase = frameBase;
    nationControl = ControlBinder(root).Get(name);
}

void TankCellFormatter::SetupXpMultiplyControls(std::string_view container, std::string_view label)
{
    xpBadge = ControlBinder(root).Get(container);
    // Searched below the container, so the label's name is relative to the badge and not to the
    // card.
    xpLabel = ControlBinder(xpBadge.Get()).Get<UIStaticText>(label);
}

void TankCellFormatter::FormatTankCell(const VehicleType* type, bool elite)
{
    const Tank* tank = type ? type->tank : nullptr;
    const bool premium = tank && tank->IsPremium();

    nameText->SetText(LocalizedString(tank ? tank->shortUserString : "unknownVehicleName"));
    nameText->SetTextColor(GetNameColor(premium));
    const bool hasPicture = type && Sprite::Exists(type->smallIconPath);
    vehicleIcon->SetSprite(hasPicture ? type->smallIconPath : UNKNOWN_TANK_ICON_PATH);

    classIcon->SetVisible(tank);
    levelIcon->SetVisible(tank);
    if (tank)
    {
        classIcon->SetSpriteFrame(ConvertTankClassToFrame(tank->tankClass, premium));
        levelIcon->SetSpriteFrame(ConvertLevelToFrame(tank->level, premium));
    }
    if (eliteIcon)
    {
        // A premium vehicle carries the mark even when the caller passes false for `elite`.
        eliteIcon->SetVisible(tank && (elite || premium));
        eliteIcon->SetSpriteFrame(ConvertEliteToFrame(premium));
    }
    if (nationControl)
    {
        // An unknown vehicle gets frame 0, which lies before the nations when the base is
        // `kFirstNationFrame`.
        nationControl->SetSpriteFrame(tank ? NationIDToFrame(nationFrameBase, tank->nation) : 0);
    }
}

void TankCellFormatter::FormatXpMultiply(float factor)
{
    // A factor of 0 hides the badge just as 1 does; the carousel cell passes 0 once the bonus is
    // used up.
    xpBadge->SetVisible(factor > 1);
    if (factor > 1)
    {
        xpLabel->SetText(StringFormat(LocalizedString("XP_FACTOR_FORMAT"), "xpFactor:%.0f", factor));
    }
}
