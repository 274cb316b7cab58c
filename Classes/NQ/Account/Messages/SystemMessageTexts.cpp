/*
 * Turns the vehicle and money parts of system messages into lists and localized sentences. Vehicle
 * dictionaries are first reduced to their usable signed keys; the sign then picks the added or the
 * removed side, and the absolute value becomes the item descriptor. GetCompensationString builds
 * on GetVehicleNames and hands its caller the keys it met, so that a later call without collect
 * can leave them out.
 */
#include "Classes/NQ/Account/Messages/SystemMessageTexts.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
std::vector<int32_t> Keys(const OC::Val& vehicles)
{
    std::vector<int32_t> keys;
    for (const auto& [key, value] : vehicles.items())
    {
        keys.push_back(key.isInteger() ? key.as<int32_t>() : 0);
    }
    // Zero has no sign to sort by and also marks a key that was no integer. INT32_MIN goes because
    // std::abs of it overflows in the callers.
    std::erase_if(keys, [](int32_t key) { return key == 0 || key == INT32_MIN; });
    return keys;
}

void Append(std::wstring& list, const std::wstring& item)
{
    list += (list.empty() ? L"" : L", ") + item;
}

void AppendAmount(std::wstring& list, const char* textKey, int64_t amount)
{
    if (amount > 0)
    {
        // The sum is 64 bits wide but an int32_t is formatted, so 3000000000 shows as 2147483647
        // instead of wrapping to a negative number.
        const auto shown = static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX));
        Append(list, Format(LocalizedString(textKey), ConversionUtils::CurrencyFormat(shown)));
    }
}
} // namespace

void SystemMessageTexts::GetVehicles(const OC::Val& vehicles, std::vector<ItemCompactDescr>& added,
                                     std::vector<ItemCompactDescr>& removed)
{
    for (const int32_t key : Keys(vehicles))
    {
        (key > 0 ? added : removed).emplace_back(std::abs(key));
    }
}

void SystemMessageTexts::GetVehicleNames(const OC::Val& vehicles, std::wstring& addedText, std::wstring& removedText,
                                         std::vector<int32_t>& ids, bool collect)
{
    for (const int32_t key : Keys(vehicles))
    {
        if (collect)
        {
            // Recorded before the lookup, so a vehicle missing from the list still counts as
            // collected. The key keeps its sign: a collected -5 does not hide 5 later.
            ids.push_back(key);
        }
        const Tank* tank = VehicleCache::Instance()->GetVehicleList().FindTank(ItemCompactDescr(std::abs(key)));
        if (tank && (collect || std::ranges::count(ids, key) == 0))
        {
            Append(key > 0 ? addedText : removedText, LocalizedString(tank->userString));
        }
    }
}

std::wstring SystemMessageTexts::GetCompensationString(const OC::Val& compensations, std::vector<int32_t>& ids)
{
    std::wstring names;
    int64_t gold = 0;
    int64_t credits = 0;
    for (const OC::Val& pair : compensations.values())
    {
        const OC::Val& vehicles =
            pair.isSequence() && pair.entries() >= 2 ? ServerValues::Entry(pair.at(0), "vehicles") : OC::None;
        // Money is summed only for a pair that names at least one vehicle.
        if (vehicles.isContainer() && vehicles.entries() > 0)
        {
            GetVehicleNames(vehicles, names, names, ids, true);
            gold += ServerValues::Get<int32_t>(pair.at(1), "gold");
            credits += ServerValues::Get<int32_t>(pair.at(1), "credits");
        }
    }

    std::wstring amounts;
    AppendAmount(amounts, "NEWS_NOTIFICATION_COMPENSATION_WITH_GOLD", gold);
    AppendAmount(amounts, "NEWS_NOTIFICATION_COMPENSATION_WITH_CREDITS", credits);
    return Format(LocalizedString("NEWS_NOTIFICATION_COMPENSATION"), names) + amounts;
}
