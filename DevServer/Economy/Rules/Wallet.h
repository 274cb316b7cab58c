#pragma once

#include "DevServer/Economy/Rules/PlayerState.h"

struct Price;

namespace DevServer
{
class Shop;

/// The rules for a player's money, experience and research. Every method may throw `Refusal` half way, so work on a
/// copy of the state.
class Wallet
{
public:
    Wallet(PlayerState& state, const Shop& shop)
        : state(state)
        , shop(shop)
    {
    }

    void Pay(const Price& price, std::int64_t count = 1);
    void Earn(std::int64_t credits);
    /// Item 0 brings nothing.
    void Sell(ItemKey item, std::int32_t count = 1);

    void ExchangeGold(std::int32_t gold);
    void ConvertToFreeXP(std::int32_t xp, const std::vector<ItemKey>& fromVehicles);
    void BuySlots(std::int32_t count);
    /// From now, or from the end of the time that is left.
    void AddPremium(std::int32_t days);
    /// Buys the premium time that was offered after that battle, and pays what it adds to the battle.
    void AcceptPremiumOffer(std::uint64_t arenaId);

    /// The item at that position among the vehicle's unlocks, with its experience and then with free experience.
    void Research(ItemKey vehicle, std::int32_t unlockIndex);
    /// For nothing; a vehicle comes with its stock modules.
    void Unlock(ItemKey item);

    void BuyMastery(ItemKey vehicle, std::int32_t mastery);
    void SetActiveSkill(std::int32_t vehicleClass, std::int32_t skill);
    void TrainWithFreeXP(std::int32_t vehicleClass, std::int32_t skill, std::int64_t freeXP);
    void DistributeXP(std::int32_t vehicleClass, std::int32_t activeSkill,
                      const std::vector<std::int32_t>& addedLevels);

private:
    CrewSkills& Skills(std::int32_t vehicleClass, std::int32_t skill);

    PlayerState& state;
    const Shop& shop;
};

std::set<ItemKey> AllUnlocks(const PlayerState& state, const Shop& shop);
/// Those with nothing left to research.
std::set<ItemKey> EliteVehicles(const PlayerState& state, const Shop& shop);
} // namespace DevServer
