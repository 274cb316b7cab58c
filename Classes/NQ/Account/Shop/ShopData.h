#pragma once

#include "Classes/NQ/Account/Shop/ShopPrices.h"
#include "Engine/Core/Base/EventDispatcher.h"

namespace Pelma
{
class FilePath;
}

enum eShopEvent
{
    SHOP_EVENT_SYNCED = 1,
    SHOP_EVENT_DAILY_XP_FACTOR = 2,
};

/// The server's price list, and the cache file that saves fetching it again. While it lives, crew skills cost what it
/// says.
class ShopData final : public Pelma::EventDispatcher, public ShopPrices
{
public:
    ShopData();

    /// `raw` is the pickle that the data came from, or with `fromCache` the cache's bytes.
    /// Throws, and changes nothing, when they have the wrong shape.
    void SynchronizeData(const OC::Val& data, const std::string& raw, bool fromCache);

    /// Only reads the bytes. A file that is missing or empty changes nothing.
    void LoadCacheFromFile(const Pelma::FilePath& path);
    /// False when the cache does not decode; it is then forgotten, so that the server is asked for the whole.
    bool SynchronizeFromCache();
    void DumpToFile(const std::string& raw, const Pelma::FilePath& path);
    /// By these two the server tells whether the cache is current.
    uint32_t GetCacheSize() const { return cacheSize; }
    uint32_t GetCacheCrc() const { return cacheCrc; }

    /// `Price::None` for what the shop does not list.
    const Price& GetItemPrice(ItemCompactDescr item) const;
    Price GetItemSellPrice(ItemCompactDescr item) const;
    const std::vector<uint32_t>& GetDailyXPTimes() const { return dailyXPTimes; }

    // As a fraction: 0.2 is a fifth off. That of an item or a school is never negative.
    float GetItemPriceDiscount(ItemCompactDescr item) const;
    float GetMasteryDiscount(int32_t mastery, int32_t vehicleLevel) const;
    float GetSlotPackDiscount(int32_t slots) const;
    float GetPremiumDiscount(int32_t days) const;
    float GetFreeXPConversionDiscount() const;
    float GetExchangeRateDiscount() const;

private:
    void DescribeCache(const std::string& compressed);

    std::string cacheData;
    uint32_t cacheSize = 0;
    uint32_t cacheCrc = 0;
};
