/*
 * Makes the control for one typed part of a rich text. The type is looked up among the currencies
 * first, then among the garage's other parts, and whatever is still unknown goes to
 * UIDefaultTarvoFormat. Each branch takes from the arguments just what its type uses.
 */
#include "Classes/Hangar/Format/UITarvoFormat.h"

#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/Format/UITarvoFlowLayoutBuilder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;
using namespace UIHangarHelpers;

namespace
{
// These names repeat the constants of the TarvoFormat namespace as wide strings, so both have to
// change together.
constexpr std::pair<std::wstring_view, int> kCurrencyParts[] = {{L"Gold", CURRENCY_ICON_FRAME_GOLD},
                                                                {L"Credits", CURRENCY_ICON_FRAME_CREDIT},
                                                                {L"XP", CURRENCY_ICON_FRAME_XP},
                                                                {L"FreeXP", CURRENCY_ICON_FRAME_FREE_XP}};

RefPtr<UIControl> CreateVehiclePart(const FormatArgument* argument)
{
    // A missing argument, one of another kind and a null pointer all end as the label for an
    // unknown vehicle. The kind tells that the value is a pointer but not to what, so the caller
    // must really pass a VehicleType, and one whose tank is set.
    if (!argument || argument->kind != FormatArgument::Kind::Pointer || argument->integer == 0)
    {
        return UIFlowLayoutBuilder::CreateLabel(LocalizedString("unknownVehicleName"), TextStyle::Default);
    }
    const Tank& tank = *reinterpret_cast<const VehicleType*>(argument->integer)->tank;
    return CreateTankName(tank.tankClass, tank.level, IsEliteVehicle(tank.compactDescr), tank.IsPremium(),
                          LocalizedString(tank.userString));
}
} // namespace

RefPtr<UIControl> UIDefaultHangarTarvoFormat(std::wstring_view type, FormatArguments& arguments)
{
    for (const auto& [name, currency] : kCurrencyParts)
    {
        // The whole name has to match, so "XP" does not catch "XPIcon" or "FreeXP" and the order
        // of the table does not matter.
        if (type == name)
        {
            const int amount = arguments.TakeInteger();
            return CreateCurrencyControl(amount, currency, CURRENCY_ICON_SMALL,
                                         UITarvoFlowLayoutBuilder::GetAmountStyle(amount));
        }
    }
    if (type == L"TankType")
    {
        return CreateVehiclePart(arguments.Take());
    }
    if (type == L"XPIcon")
    {
        return CreateXPIcon();
    }
    if (type == L"UnixTime")
    {
        return UITarvoFlowLayoutBuilder::CreateUnixTimeLabel(arguments.TakeInteger());
    }
    return UIDefaultTarvoFormat(type, arguments);
}
