/*
 * Prices items, premium days, slots and crew training, and publishes the same prices to the client
 * as a pickle. The constructor gathers base prices from the item definitions into one map. A sale
 * is only a flag: the price queries reduce the base price when asked, and Describe builds the
 * client's table with the same reductions, then takes the revision and the cache's size and CRC
 * from it. Describe must therefore run after a change of the flag or of a price, or the client
 * would see other prices than it is charged.
 */
#include "DevServer/Economy/Rules/Shop.h"

#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "DevServer/Economy/Rules/Refusal.h"
#include "DevServer/Economy/Rules/TutorialRewards.h"
#include "Engine/Core/Strings/CRC32.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/ZipUtils.h"

namespace DevServer
{
namespace
{
using GoldTable = std::map<std::int32_t, std::int32_t>;

const GoldTable kPremiumDays = {{1, 250}, {3, 650}, {7, 1250}, {30, 2500}, {180, 13500}};
const GoldTable kSlotPacks = {{1, 300}, {5, 1200}, {10, 2200}};
/// What each school asks for each level of the vehicle, by the mastery that it teaches.
const std::map<std::int32_t, Price> kSchools = {{50, Price(0, 0)}, {75, Price(4000, 0)}, {100, Price(0, 40)}};

constexpr int kVehicleLevels = 10;
constexpr std::int32_t kFirstSkillCost = 500;

/// What a sale leaves of a price, and what it adds to a rate.
constexpr float kSalePrice = 0.8f;
constexpr std::int32_t kSaleCreditsPerGold = 500;
constexpr std::int32_t kSaleXPPerGold = 30;

Price GoldPrice(const GoldTable& table, std::int32_t key)
{
    // Checked first, so that an unknown key ends as a Refusal with a text for the client, not as
    // the std::out_of_range of at().
    Require(table.contains(key), "NOT_ON_SALE");
    return Price(0, table.at(key));
}

Price Reduced(Price price, bool onSale)
{
    return onSale ? price * kSalePrice : price;
}

GoldTable Reduced(const GoldTable& table, bool onSale)
{
    GoldTable reduced;
    for (const auto& [key, gold] : table)
    {
        // Goes through Price, as PremiumPrice and SlotsPrice do, so that the listed figure and the
        // charged one come from the same arithmetic: 250 gold becomes 200 in a sale.
        reduced[key] = Reduced(Price(0, gold), onSale).gold;
    }
    return reduced;
}

std::map<ItemKey, Price> Reduced(const std::map<ItemKey, Price>& prices, bool onSale)
{
    std::map<ItemKey, Price> reduced;
    for (const auto& [key, price] : prices)
    {
        reduced[key] = Reduced(price, onSale);
    }
    return reduced;
}

OC::Tup ToPair(const Price& price)
{
    return {price.HasCredits() ? price.credits : 0, price.HasGold() ? price.gold : 0};
}

/// By nation, then by type. Vehicles go by their id, all else by descriptor.
OC::Tab DescribeItems(const std::map<ItemKey, Price>& prices)
{
    OC::Tab nations;
    for (const auto& [key, price] : prices)
    {
        const ItemCompactDescr item(key);
        OC::Val& types = nations[item.GetNationID()];
        if (types.isNone())
        {
            // The first item of a nation makes an entry for every item type, so that the lookup by
            // type below finds its place.
            types = OC::Arr::from(std::vector(ItemType::Count, OC::Val(OC::Tup{OC::Tab()})));
        }
        types[item.GetItemType()][0][item.GetItemType() == ItemType::Vehicle ? item.GetItemId() : key] = ToPair(price);
    }
    return nations;
}

OC::Tab DescribeSchools(bool onSale)
{
    OC::Tab schools;
    for (const auto& [mastery, price] : kSchools)
    {
        OC::Arr credits;
        OC::Arr gold;
        for (int level = 1; level <= kVehicleLevels; ++level)
        {
            // Multiplied by the level before the reduction, as in MasteryPrice: mastery 75 at
            // level 5 costs 4000 * 5 = 20000 credits, and 16000 in a sale. The price for a level
            // stands at index level - 1.
            const Price paid = Reduced(price * level, onSale);
            (price.HasGold() ? gold : credits).append(price.HasGold() ? paid.gold : paid.credits);
        }
        schools[mastery] = OC::Tab{{"mastery", mastery}, {"creditsByLevel", credits}, {"goldByLevel", gold}};
    }
    return schools;
}

OC::Tab DescribeSkillCosts()
{
    OC::Tab costs;
    for (int level = 0; level < Shop::kHighestSkillLevel; ++level)
    {
        costs[level] = Shop::SkillCost(level);
    }
    return costs;
}
} // namespace

// An Items that exists already is used and left to its owner; otherwise the shop makes one and
// owns it. Describe comes last, as it needs the full price map.
Shop::Shop()
    : ownItems(Items::Instance() ? nullptr : std::make_unique<Items>())
{
    Items::Instance()->Init();
    VehicleCache& cache = *VehicleCache::Instance();
    for (std::int32_t id = 0; id < Nations::COUNT; ++id)
    {
        const auto nation = static_cast<Nations::eNationId>(id);
        for (const auto& [vehicleId, tank] : cache.GetVehicleList().GetList(nation))
        {
            AddVehicle(*cache.GetVehicle(nation, vehicleId));
        }
        for (const auto& [shellId, shell] : cache.GetShells(nation))
        {
            prices[shell->compactDescr.GetValue()] = shell->price;
        }
    }
    for (const auto& [id, equipment] : cache.GetEquipments())
    {
        prices[equipment->compactDescr.GetValue()] = equipment->price;
    }
    for (const auto& [id, device] : cache.GetOptionalDevices())
    {
        prices[device->compactDescr.GetValue()] = device->price;
    }
    Describe();
}

// Defined here because the header only forward-declares Items, and unique_ptr needs the whole type
// to delete it.
Shop::~Shop() = default;

// Keeps a pointer to the type, not a copy, so the type must outlive the shop. A vehicle that is
// not in the shop still gets a price, which SellingPrice and the client's table use; notOnSale is
// what makes ItemPrice refuse it.
void Shop::AddVehicle(const VehicleType& type)
{
    const ItemKey key = type.tank->compactDescr.GetValue();
    vehicles.push_back(&type);
    prices[key] = type.tank->price;
    if (!type.tank->inShop)
    {
        notOnSale.insert(key);
    }
    for (const ItemCompactDescr component : type.components)
    {
        prices[component.GetValue()] = type.GetComponent(component)->price;
    }

    if (type.tank->level == 1 || type.tank->IsPremium())
    {
        unlockedForEverybody.insert(key);
        for (const ItemCompactDescr component : type.defaultUnlocks)
        {
            unlockedForEverybody.insert(component.GetValue());
        }
    }
}

// The base prices are never overwritten, so putting a sale on twice does not reduce them twice.
// The flag has to change before Describe, which reads it.
void Shop::PutOnSale(bool sale)
{
    onSale = sale;
    Describe();
}

std::int32_t Shop::CreditsPerGold() const
{
    return onSale ? kSaleCreditsPerGold : kCreditsPerGold;
}

std::int32_t Shop::XPPerGold() const
{
    return onSale ? kSaleXPPerGold : kXPPerGold;
}

void Shop::Describe()
{
    const OC::Tab defaults{
        {"items", DescribeItems(prices)},
        {"premiumCost", OC::Tab::from(kPremiumDays)},
        {"slotsPrices", OC::Tab::from(kSlotPacks)},
        {"exchangeRate", kCreditsPerGold},
        {"freeXPConversion", OC::Tup{kXPPerGold, 1}},
        {"setMasteryCost", DescribeSchools(false)},
    };
    OC::Tab data{
        {"items", DescribeItems(Reduced(prices, onSale))},
        {"premiumCost", OC::Tab::from(Reduced(kPremiumDays, onSale))},
        {"slotsPrices", OC::Tab::from(Reduced(kSlotPacks, onSale))},
        {"exchangeRate", CreditsPerGold()},
        {"freeXPConversion", OC::Tup{XPPerGold(), 1}},
    };
    data["defaults"] = defaults;
    data["specialPremiumCost"] = OC::Tup{kOfferPremium.first, kOfferPremium.second};
    data["setMasteryCost"] = DescribeSchools(onSale);
    data["gradeUpSkillCost"] = DescribeSkillCosts();
    data["freeXPtoAvatarXP"] = double{kCrewXPPerFreeXP};
    data["garage_tutorial"] = DescribeTutorialRewards();
    data["dailyXPFactor"] = static_cast<double>(kDailyXPFactor);
    data["dailyXPTimes"] = OC::Arr{PlayerState::kDailyResetHour};
    data["sellPriceModifs"] = OC::Tab{{"vehicle", kSellingShare},
                                      {"equipment", kSellingShare},
                                      {"optionalDevice", kSellingShare},
                                      {"shell", kSellingShare}};

    // Hashed before "rev" goes in, so the revision follows from the contents alone. The pickle for
    // the clients is made afterwards, with the revision in it.
    revision = static_cast<std::int32_t>(Pelma::CRC32::ForBuffer(OC::Dumps(data)) >> 1 | 1); // positive, and never 0
    data["rev"] = revision;
    pickle = OC::Dumps(data);

    // A client keeps no cache of a pickle that does not shrink, and says so with the size 0.
    if (std::string cache; ZipUtils::ZipString(pickle, cache))
    {
        cacheSize = static_cast<std::uint32_t>(cache.size());
        cacheCrc = Pelma::CRC32::ForBuffer(cache);
    }
}

Price Shop::ItemPrice(ItemKey item) const
{
    Require(prices.contains(item) && !notOnSale.contains(item), "NOT_ON_SALE");
    return Reduced(prices.at(item), onSale);
}

Price Shop::PremiumPrice(std::int32_t days) const
{
    return Reduced(GoldPrice(kPremiumDays, days), onSale);
}

Price Shop::SlotsPrice(std::int32_t count) const
{
    return Reduced(GoldPrice(kSlotPacks, count), onSale);
}

Price Shop::MasteryPrice(std::int32_t mastery, std::int32_t vehicleLevel) const
{
    Require(kSchools.contains(mastery), "NO_SUCH_SCHOOL");
    return Reduced(kSchools.at(mastery) * vehicleLevel, onSale);
}

// Each level costs twice the one before: 500 from level 0, 1000 from level 1, up to 8000 from
// level 4. A sale does not lower it.
std::int32_t Shop::SkillCost(std::int32_t fromLevel)
{
    Require(fromLevel < kHighestSkillLevel, "SKILL_IS_COMPLETE");
    return kFirstSkillCost << fromLevel;
}

Price Shop::InCredits(const Price& price) const
{
    return price.HasGold() ? Price(price.gold, 0) * CreditsPerGold() : price;
}

// An unknown item gives Price::None, not a Refusal. For goods priced in gold and sold for credits,
// the two effects of a sale cancel out: 100 gold gives 100 * 400 * 0.5 = 20000 credits normally,
// and 80 * 500 * 0.5 = 20000 in a sale. Goods priced in credits fetch less during one, and so does
// equipment.
Price Shop::SellingPrice(ItemKey item, std::int32_t count) const
{
    const auto found = prices.find(item);
    if (found == prices.end())
    {
        return Price::None;
    }
    const Price price = Reduced(found->second, onSale);
    const bool keepsCurrency = ItemCompactDescr(item).GetItemType() == ItemType::Equipment;
    return (keepsCurrency ? price : InCredits(price)) * count * kSellingShare;
}
} // namespace DevServer
