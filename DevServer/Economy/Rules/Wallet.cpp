/*
 * Applies a player's spending, earning, research and crew training to the `PlayerState` it was
 * given, with prices and rates from the shop. Sums going in and out of the balances pass through
 * two helpers that check the range first, and a broken rule leaves by exception. Several methods
 * move money or experience before their last check, so a refusal can leave the state partly
 * changed. What is unlocked is worked out afresh from the state and the shop on each call.
 */
#include "DevServer/Economy/Rules/Wallet.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "DevServer/Economy/Rules/Refusal.h"
#include "DevServer/Economy/Rules/Shop.h"

#include <algorithm>
#include <ctime>

namespace DevServer
{
namespace
{
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Checks before it subtracts, so a refusal leaves this balance as it was. Refusing negative
// amounts keeps a negative count or price from turning a payment into income. Once both checks
// hold, the amount lies between 0 and the balance, and the narrowing cast loses nothing.
void Take(std::int32_t& balance, std::int64_t amount, const char* ifShort)
{
    Require(amount >= 0, "WRONG_AMOUNT");
    Require(amount <= balance, ifShort);
    balance -= static_cast<std::int32_t>(amount);
}

// The sum is compared in 64 bits, so a balance near INT32_MAX is refused instead of wrapping
// round.
void Give(std::int32_t& balance, std::int64_t amount)
{
    Require(amount >= 0 && balance + amount <= INT32_MAX, "WRONG_AMOUNT");
    balance += static_cast<std::int32_t>(amount);
}

// Null for an item that is not a vehicle, which lets `Unlock` take modules and vehicles alike.
const VehicleType* FindType(ItemKey key)
{
    const ItemCompactDescr item(key);
    return item.GetItemType() == ItemType::Vehicle ? VehicleCache::Instance()->GetVehicle(item) : nullptr;
}

const VehicleType& TypeOf(ItemKey vehicle)
{
    const VehicleType* type = FindType(vehicle);
    Require(type != nullptr, "NO_SUCH_VEHICLE");
    return *type;
}
} // namespace

// Builds a new set on each call, so a caller that unlocks something afterwards must ask again to
// see it.
std::set<ItemKey> AllUnlocks(const PlayerState& state, const Shop& shop)
{
    std::set<ItemKey> unlocks = shop.UnlockedForEverybody();
    unlocks.insert(state.unlocks.begin(), state.unlocks.end());
    return unlocks;
}

std::set<ItemKey> EliteVehicles(const PlayerState& state, const Shop& shop)
{
    const std::set<ItemKey> unlocks = AllUnlocks(state, shop);
    const auto isKnown = [&](const UnlockItem& unlock) { return unlocks.contains(unlock.item.GetValue()); };
    std::set<ItemKey> elite;
    for (const VehicleType* type : shop.AllVehicles())
    {
        // A vehicle must itself be unlocked to count. One that has no unlocks of its own is elite
        // as soon as it is, because `all_of` holds for an empty list.
        const ItemKey key = type->tank->compactDescr.GetValue();
        if (unlocks.contains(key) && std::ranges::all_of(type->unlocks, isKnown))
        {
            elite.insert(key);
        }
    }
    return elite;
}

void Wallet::Pay(const Price& price, std::int64_t count)
{
    // Gold goes first, so a price in both currencies that fails on credits has already taken the
    // gold from this state.
    Take(state.gold, price.HasGold() ? price.gold * count : 0, "NOT_ENOUGH_GOLD");
    Take(state.credits, price.HasCredits() ? price.credits * count : 0, "NOT_ENOUGH_CREDITS");
}

void Wallet::Earn(std::int64_t credits)
{
    Give(state.credits, credits);
}

void Wallet::Sell(ItemKey item, std::int32_t count)
{
    const Price price = shop.SellingPrice(item, count);
    Give(state.gold, price.HasGold() ? price.gold : 0);
    Give(state.credits, price.HasCredits() ? price.credits : 0);
}

void Wallet::ExchangeGold(std::int32_t gold)
{
    Take(state.gold, gold, "NOT_ENOUGH_GOLD");
    // Widened before multiplying, so that a large exchange reaches the range check in `Give`
    // without overflowing.
    Earn(std::int64_t{gold} * shop.CreditsPerGold());
}

// Credits the free experience and charges the gold first, then collects the same amount from the
// vehicles in the order given. The loop counts `xp` down, and what is left at the end shows that
// the vehicles did not have enough.
void Wallet::ConvertToFreeXP(std::int32_t xp, const std::vector<ItemKey>& fromVehicles)
{
    Give(state.freeXP, xp);
    // Rounds up, so a part of a gold piece's worth costs a whole one: at a rate of 25, converting
    // 30 experience costs (30 + 24) / 25 = 2 gold.
    Pay(Price(0, 1), (std::int64_t{xp} + shop.XPPerGold() - 1) / shop.XPPerGold());

    const std::set<ItemKey> elite = EliteVehicles(state, shop);
    for (const ItemKey vehicle : fromVehicles)
    {
        // Checked for each listed vehicle, even when earlier ones have already covered the whole
        // amount.
        Require(elite.contains(vehicle), "NOT_ELITE");
        const std::int32_t taken = std::min(xp, state.vehicleXP[vehicle]);
        state.vehicleXP[vehicle] -= taken;
        xp -= taken;
    }
    Require(xp == 0, "NOT_ENOUGH_XP");
}

void Wallet::BuySlots(std::int32_t count)
{
    Pay(shop.SlotsPrice(count));
    state.slots += count;
}

void Wallet::AddPremium(std::int32_t days)
{
    // Time that has run out counts as now. With two hours left, one more day ends 26 hours from
    // now; with none left, 24.
    state.premiumUntil = std::max<std::int64_t>(state.premiumUntil, std::time(nullptr)) + days * kSecondsPerDay;
}

void Wallet::AcceptPremiumOffer(std::uint64_t arenaId)
{
    // Taking the offer out of the map means it can be accepted once; its contents stay readable
    // through the extracted node for the payments below.
    const auto offer = state.premiumOffers.extract(arenaId);
    Require(!offer.empty(), "NO_SUCH_OFFER");
    Pay(Price(0, Shop::kOfferPremium.second));
    AddPremium(Shop::kOfferPremium.first);
    Earn(offer.mapped().credits);
    Give(state.vehicleXP[offer.mapped().vehicle], offer.mapped().xp);
}

// Needs the vehicle itself and the unlock's required items to be known already, and refuses an
// item that is known, so nothing is paid for twice.
void Wallet::Research(ItemKey vehicle, std::int32_t unlockIndex)
{
    const VehicleType& type = TypeOf(vehicle);
    Require(unlockIndex >= 0 && unlockIndex < std::ssize(type.unlocks), "NO_SUCH_UNLOCK");
    const UnlockItem& unlock = type.unlocks[unlockIndex];

    const std::set<ItemKey> known = AllUnlocks(state, shop);
    const auto isKnown = [&](ItemCompactDescr item) { return known.contains(item.GetValue()); };
    Require(!isKnown(unlock.item), "ALREADY_UNLOCKED");
    Require(known.contains(vehicle) && std::ranges::all_of(unlock.requiredItems, isKnown), "PARENT_IS_LOCKED");

    // The vehicle's own experience is used up before free experience: a cost of 100 with 70 on the
    // vehicle takes 70 there and 30 from the free balance.
    const std::int32_t fromVehicle = std::min(unlock.cost, state.vehicleXP[vehicle]);
    state.vehicleXP[vehicle] -= fromVehicle;
    Take(state.freeXP, unlock.cost - fromVehicle, "NOT_ENOUGH_XP");
    Unlock(unlock.item.GetValue());
}

void Wallet::Unlock(ItemKey item)
{
    state.unlocks.insert(item);
    if (const VehicleType* type = FindType(item))
    {
        for (const ItemCompactDescr component : type->defaultUnlocks)
        {
            state.unlocks.insert(component.GetValue());
        }
    }
}

void Wallet::BuyMastery(ItemKey vehicle, std::int32_t mastery)
{
    Pay(shop.MasteryPrice(mastery, TypeOf(vehicle).tank->level));
    // A vehicle without an entry starts from the default level, so buying that level or a lower
    // one is refused.
    std::int32_t& level = state.mastery.try_emplace(vehicle, AvatarDescr::DEFAULT_MASTERY_LEVEL).first->second;
    Require(mastery > level, "NOTHING_TO_LEARN");
    level = mastery;
}

// Checks the skill as well as the class, though it returns the class's whole record, so that
// callers may index `levels` with the skill afterwards.
CrewSkills& Wallet::Skills(std::int32_t vehicleClass, std::int32_t skill)
{
    Require(std::ranges::count(TARVO_VEHICLE_CLASSES_INDICES, vehicleClass) != 0 && skill >= 0 &&
                skill < SkillsDescr::SKILL_COUNT,
            "NO_SUCH_SKILL");
    return state.skills[vehicleClass];
}

void Wallet::SetActiveSkill(std::int32_t vehicleClass, std::int32_t skill)
{
    Skills(vehicleClass, skill).activeSkill = skill;
}

// Turns the free experience into crew experience, then buys levels of this skill for as long as
// the unspent pool covers the next one. Experience that was already in the pool is used too, and
// the remainder stays there.
void Wallet::TrainWithFreeXP(std::int32_t vehicleClass, std::int32_t skill, std::int64_t freeXP)
{
    CrewSkills& skills = Skills(vehicleClass, skill);
    std::int32_t& level = skills.levels[skill];
    Require(level < Shop::kHighestSkillLevel, "SKILL_IS_COMPLETE");
    // Comes before the multiplication below, which bounds `freeXP` by a 32-bit balance.
    Take(state.freeXP, freeXP, "NOT_ENOUGH_XP");
    Give(skills.unspentXP, freeXP * Shop::kCrewXPPerFreeXP);
    while (level < Shop::kHighestSkillLevel && skills.unspentXP >= Shop::SkillCost(level))
    {
        skills.unspentXP -= Shop::SkillCost(level++);
    }
}

void Wallet::DistributeXP(std::int32_t vehicleClass, std::int32_t activeSkill,
                          const std::vector<std::int32_t>& addedLevels)
{
    CrewSkills& skills = Skills(vehicleClass, activeSkill);
    Require(addedLevels.size() == skills.levels.size(), "NO_SUCH_SKILL");
    skills.activeSkill = activeSkill;
    for (std::size_t skill = 0; skill < addedLevels.size(); ++skill)
    {
        Require(addedLevels[skill] >= 0, "WRONG_AMOUNT");
        for (std::int32_t step = 0; step < addedLevels[skill]; ++step)
        {
            // Each step is charged at the price of the level it starts from, so adding 2 to a
            // skill at level 3 costs `SkillCost(3)` plus `SkillCost(4)`.
            Take(skills.unspentXP, Shop::SkillCost(skills.levels[skill]++), "NOT_ENOUGH_XP");
        }
    }
}
} // namespace DevServer
