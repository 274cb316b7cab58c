#pragma once

#include "Classes/Common/Items/Price.h"
#include "DevServer/Economy/Rules/PlayerState.h"

#include <memory>

class Items;
class VehicleType;

namespace DevServer
{
/// What a vehicle's first victory of the day multiplies its experience by.
inline constexpr int kDailyXPFactor = 2;

/// What everything costs: the prices of the item definitions, and the rates below.
class Shop
{
public:
    static constexpr std::int32_t kCreditsPerGold = 400;
    static constexpr std::int32_t kXPPerGold = 25; ///< when vehicle experience is made free
    static constexpr std::int32_t kCrewXPPerFreeXP = 5;
    static constexpr std::int32_t kHighestSkillLevel = 5;
    static constexpr float kSellingShare = 0.5f;
    static constexpr std::pair<std::int32_t, std::int32_t> kOfferPremium{1, 150}; ///< days and gold

    /// Reads the item definitions, unless this process has them already.
    Shop();
    ~Shop();

    /// Lowers the prices below those that the shop names as its defaults, and raises the rates above theirs, or puts
    /// them all back. The revision changes with them.
    void PutOnSale(bool onSale);
    bool IsOnSale() const { return onSale; }

    // These refuse what is not on sale.
    Price ItemPrice(ItemKey item) const;
    Price PremiumPrice(std::int32_t days) const;
    Price SlotsPrice(std::int32_t count) const;
    Price MasteryPrice(std::int32_t mastery, std::int32_t vehicleLevel) const;
    static std::int32_t SkillCost(std::int32_t fromLevel);

    // Credits for one gold, and vehicle experience made free for one gold.
    std::int32_t CreditsPerGold() const;
    std::int32_t XPPerGold() const;

    Price InCredits(const Price& price) const;
    /// As the client's screens announce it: equipment in the currency that it costs, all else in credits.
    Price SellingPrice(ItemKey item, std::int32_t count) const;

    const std::vector<const VehicleType*>& AllVehicles() const { return vehicles; }
    /// Every level-1 and premium vehicle, with its stock modules.
    const std::set<ItemKey>& UnlockedForEverybody() const { return unlockedForEverybody; }

    /// Changes whenever a price does. Commands that spend name it, so that nobody pays a price they have not seen.
    std::int32_t Revision() const { return revision; }
    /// All of it, as the client reads it.
    const std::string& Pickle() const { return pickle; }
    /// Whether a client's cache file of that size and CRC holds this very pickle. The size 0 is a client without one.
    bool IsCachedAs(std::uint32_t size, std::uint32_t crc) const
    {
        return size != 0 && size == cacheSize && crc == cacheCrc;
    }

private:
    void AddVehicle(const VehicleType& type);
    void Describe();

    std::unique_ptr<Items> ownItems;
    std::vector<const VehicleType*> vehicles;
    std::map<ItemKey, Price> prices;
    std::set<ItemKey> notOnSale;
    std::set<ItemKey> unlockedForEverybody;

    bool onSale = false;
    std::int32_t revision = 0;
    std::string pickle;
    std::uint32_t cacheSize = 0; ///< 0 while the pickle has no cached form
    std::uint32_t cacheCrc = 0;
};
} // namespace DevServer
