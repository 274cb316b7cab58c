/*
 * Turns the server's shop dictionary into the fields of ShopPrices. Read drives the helpers above
 * it, which fetch a part by its path and convert it entry by entry. Some fields are rebuilt from
 * nothing on each call, while others are only overwritten where the data mention them, so the
 * result can depend on what was there before. A conversion that throws leaves the fields read so
 * far changed; a caller that needs all or nothing must read into a copy.
 */
#include "Classes/NQ/Account/Shop/ShopPrices.h"

#include "Classes/NQ/Account/ServerValues.h"

#include <algorithm>

using namespace ServerValues;

namespace
{
/// A sequence counts as a dictionary by position, and whatever is absent as an empty one.
std::vector<OC::Val::Item> EntriesAt(const OC::Val& data, const std::string& path)
{
    const OC::Val* value = FindPresent(data, path);
    return value ? value->items() : std::vector<OC::Val::Item>();
}

/// By nation, then by item type. Vehicles are listed by their id, everything else by descriptor.
std::map<ItemCompactDescr, Price> ReadItemPrices(const OC::Val& data, const std::string& path)
{
    std::map<ItemCompactDescr, Price> prices;
    for (const auto& [nation, types] : EntriesAt(data, path))
    {
        for (const auto& [type, tables] : types.items())
        {
            // The prices are the first element of `tables`. None has no such element, so it is
            // tested for before at(0).
            for (const auto& [key, pair] : tables.isNone() ? std::vector<OC::Val::Item>() : tables.at(0).items())
            {
                // A vehicle's id is unique only together with its nation, so the two are joined;
                // other keys are whole descriptors and need no nation.
                const ItemCompactDescr item =
                    type.as<int32_t>() == ItemType::Vehicle
                        ? ItemCompactDescr(ItemType::Vehicle, nation.as<Nations::eNationId>(), key.as<int32_t>())
                        : ToItem(key);
                // Credits come first and gold second: (0, 250) is a price of 250 gold.
                prices[item] = Price(pair.at(0).as<int32_t>(), pair.at(1).as<int32_t>());
            }
        }
    }
    return prices;
}

template <class Pack>
std::vector<Pack> ReadPacks(const OC::Val& data, const std::string& path)
{
    std::vector<Pack> packs;
    for (const auto& [amount, gold] : EntriesAt(data, path))
    {
        // The braces fill the fields in the order of their declaration, so `Pack` must declare its
        // amount before its price: an entry 7: 1250 becomes 7 days for 1250 gold.
        packs.push_back({amount.template as<int32_t>(), gold.template as<int32_t>()});
    }
    return packs;
}

template <class Pair>
Pair ReadPair(const OC::Val& data, const std::string& path, Pair absent)
{
    const OC::Val* pair = FindPresent(data, path);
    return pair ? Pair{pair->at(0).as<int32_t>(), pair->at(1).as<int32_t>()} : absent;
}

ShopPrices::TutorialLessonBonus::ByNation ReadByNation(const OC::Val& amounts)
{
    auto result = ShopPrices::TutorialLessonBonus::NONE;
    for (const auto& [nation, amount] : amounts.items())
    {
        // The nation is used as an array index, so an unknown one is dropped. Nations that are not
        // mentioned keep `Unset::INT`.
        if (Nations::IsValid(nation.as<int32_t>()))
        {
            result[nation.as<int32_t>()] = amount.as<int32_t>();
        }
    }
    return result;
}

void ReadTutorialBonuses(const OC::Val& data, ShopPrices& prices)
{
    for (const auto& [key, lesson] : EntriesAt(data, "garage_tutorial"))
    {
        const OC::Val& bonus = Entry(lesson, "bonus");
        // A lesson numbered beyond the array, or one without a bonus, is passed over and keeps the
        // bonus it had.
        if (const auto id = key.as<std::size_t>(); id < prices.tutorialBonuses.size() && !bonus.isNone())
        {
            // The whole bonus is replaced: an amount that the new one leaves out goes back to
            // `Unset::INT` and does not keep its old value.
            prices.tutorialBonuses[id] = {
                .gold = Get(bonus, "gold", Unset::INT),
                .premium = Get(bonus, "premium", Unset::INT),
                .slots = Get(bonus, "slots", Unset::INT),
                .xp = ReadByNation(Entry(bonus, "xp")),
                .freeXP = ReadByNation(Entry(bonus, "freeXP")),
                .credits = ReadByNation(Entry(bonus, "credits")),
                .shells = Entry(bonus, "shells").asVector<int32_t>(),
            };
        }
    }
}

void ReadSellPriceModifs(const OC::Val& data, ShopPrices::SellPriceModifs& modifs)
{
    // Kinds that are not mentioned keep their factor. A kind other than the three named lands in
    // `other`, where the last one read wins.
    for (const auto& [kind, factor] : EntriesAt(data, "sellPriceModifs"))
    {
        (kind == "equipment"        ? modifs.equipment
         : kind == "optionalDevice" ? modifs.optionalDevice
         : kind == "shell"          ? modifs.shell
                                    : modifs.other) = factor.as<float>();
    }
}

/// In credits if there are any, else in gold. With neither, the prices stay.
void ReadLevelPrices(const OC::Val& school, ShopPrices::SetMasteryCost& cost)
{
    const std::vector<int32_t> credits = Entry(school, "creditsByLevel").asVector<int32_t>();
    const std::vector<int32_t> gold = Entry(school, "goldByLevel").asVector<int32_t>();
    for (std::size_t level = 0; level < cost.prices.size() && !(credits.empty() && gold.empty()); ++level)
    {
        // A list with fewer than ten levels throws from at(); entries past the tenth are ignored.
        cost.prices[level] = credits.empty() ? Price(0, gold.at(level)) : Price(credits.at(level), 0);
    }
}

void ReadMasteryCosts(const OC::Val& data, ShopPrices& prices)
{
    prices.setMasteryCosts.clear();
    for (const auto& [id, school] : EntriesAt(data, "setMasteryCost"))
    {
        ShopPrices::SetMasteryCost cost{id.as<int32_t>(), {}};
        ReadLevelPrices(school, cost);
        // The server lists schools by id, but the map is keyed by mastery. emplace keeps the first
        // of two schools with the same mastery, and would keep old costs too if the map were not
        // cleared above.
        prices.setMasteryCosts.emplace(Get<int32_t>(school, "mastery"), cost);
    }

    // The usual costs start as a copy of the current ones, so a school that the defaults do not
    // mention shows no discount.
    prices.defaultSetMasteryCosts = prices.setMasteryCosts;
    for (const auto& [id, school] : EntriesAt(data, "defaults.setMasteryCost"))
    {
        // The defaults carry only the school's id, while the map is keyed by mastery, so the
        // matching entry has to be searched for.
        for (auto& [mastery, cost] : prices.defaultSetMasteryCosts)
        {
            if (cost.id == id.as<int32_t>())
            {
                ReadLevelPrices(school, cost);
            }
        }
    }
}

void ReadSkillCosts(const OC::Val& data, ShopPrices& prices)
{
    for (const auto& [level, cost] : EntriesAt(data, "gradeUpSkillCost"))
    {
        // Overwrites level by level; a level that is not mentioned keeps its cost.
        prices.gradeUpSkillCosts[level.as<int32_t>()] = cost.as<int32_t>();
    }
    if (const OC::Val* rate = FindPresent(data, "freeXPtoAvatarXP"))
    {
        prices.freeXPtoAvatarXP = rate->as<float>();
    }
    if (const OC::Val* ways = FindPresent(data, "dropSkillsCost"))
    {
        prices.dropSkillsCosts.clear();
        for (int32_t index = 0; const OC::Val& way : ways->values())
        {
            const auto gold = Get<int32_t>(way, "gold");
            const auto credits = Get<int32_t>(way, "credits");
            // Gold wins when both are given: 200 gold and 20000 credits make a price of 200 gold.
            const Price price = gold > 0 ? Price(0, gold) : credits > 0 ? Price(credits, 0) : Price::None;
            // The key is the position in the server's list, counted from 0, so the order of that
            // list matters.
            prices.dropSkillsCosts[index] = {index, Get<float>(way, "xpReuseFraction"), price};
            ++index;
        }
    }
}
} // namespace

void ShopPrices::Read(const OC::Val& data)
{
    rev = data.get("rev").as<int32_t>();
    itemPrices = ReadItemPrices(data, "items");
    defaultItemPrices = ReadItemPrices(data, "defaults.items");
    premiumCosts = ReadPacks<PremiumCost>(data, "premiumCost");
    defaultPremiumCosts = ReadPacks<PremiumCost>(data, "defaults.premiumCost");
    specialPremiumCost = ReadPair(data, "specialPremiumCost", PremiumCost());
    slotsPrices = ReadPacks<SlotBatch>(data, "slotsPrices");
    defaultSlotsPrices = ReadPacks<SlotBatch>(data, "defaults.slotsPrices");
    // The zeros are spelled out because a default FreeXPConversion is 25 for 1, which would pass
    // for a rate from the server.
    freeXPConversion = ReadPair(data, "freeXPConversion", FreeXPConversion{0, 0});
    defaultFreeXPConversion = ReadPair(data, "defaults.freeXPConversion", FreeXPConversion{0, 0});

    // ReadInto leaves a field alone when its path is absent, so without this reset the usual rate
    // of an earlier reading would stay. The current rate is meant to stay and is not reset.
    defaultExchangeRate = 0;
    ReadInto(data, "exchangeRate", exchangeRate);
    ReadInto(data, "defaults.exchangeRate", defaultExchangeRate);
    ReadInto(data, "dailyXPFactor", dailyXPFactor);
    if (const OC::Val* hours = FindPresent(data, "dailyXPTimes"))
    {
        dailyXPTimes = hours->asVector<uint32_t>();
    }

    ReadSellPriceModifs(data, sellPriceModifs);
    ReadTutorialBonuses(data, *this);
    ReadMasteryCosts(data, *this);
    ReadSkillCosts(data, *this);
}
