/*
 * Keeps the current price list, its compressed cache and the discounts worked out from the two
 * sets of prices. Fresh data pass through SynchronizeData and then DumpToFile; cached bytes are
 * loaded first and decoded later by SynchronizeFromCache, which ends in SynchronizeData too. The
 * cache's size and CRC describe the compressed bytes, not the pickle. Discounts compare a current
 * figure with its `default` counterpart and come out as 0 when there is nothing to compare.
 */
#include "Classes/NQ/Account/Shop/ShopData.h"

#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/WeakPtr.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/CRC32.h"
#include "Libs/pickle/ZipUtils.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// Empty when it cannot be made smaller.
std::string Compressed(const std::string& raw)
{
    std::string compressed;
    ZipUtils::ZipString(raw, compressed);
    return compressed;
}

float Discount(int32_t current, int32_t usual)
{
    // The share taken off: 75 against a usual 100 gives 0.25. A dearer price gives a negative
    // share, which only the overload for `Price` cuts off at 0.
    return usual == 0 ? 0.0f : 1.0f - static_cast<float>(current) / static_cast<float>(usual);
}

float Discount(const Price& current, const Price& usual)
{
    // Only like is compared with like, credits before gold. An item that went from gold to credits
    // alone has no common currency and shows 0.
    if (current.HasCredits() && usual.HasCredits())
    {
        return std::max(0.0f, Discount(current.credits, usual.credits));
    }
    return current.HasGold() && usual.HasGold() ? std::max(0.0f, Discount(current.gold, usual.gold)) : 0.0f;
}

template <class Pack>
float PackDiscount(const std::vector<Pack>& current, const std::vector<Pack>& usual, int32_t amount,
                   int32_t Pack::* amountField, int32_t Pack::* priceField)
{
    // Searched from the back, so the last of several packs with the same amount counts.
    const auto now = std::ranges::find(current.rbegin(), current.rend(), amount, amountField);
    const auto before = std::ranges::find(usual.rbegin(), usual.rend(), amount, amountField);
    return now == current.rend() || before == usual.rend() ? 0.0f : Discount((*now).*priceField, (*before).*priceField);
}

/// For rates, where more is better.
float Gain(float current, float usual)
{
    // 500 against a usual 400 gives 0.25. The test also keeps a usual rate of 0, which stands for
    // one not given, out of the division.
    return usual < 1.0f ? 0.0f : current / usual - 1.0f;
}
} // namespace

ShopData::ShopData()
{
    // The hook can outlive this object, hence the weak pointer: once the shop is gone, or for a
    // level without a cost, the answer is 0.
    ItemHooks::Get().skillCost = [self = WeakPtr<ShopData>(this)](int32_t level) {
        const ShopData* shop = self.Get();
        return shop && shop->gradeUpSkillCosts.contains(level) ? shop->gradeUpSkillCosts.at(level) : 0;
    };
}

void ShopData::SynchronizeData(const OC::Val& data, const std::string& raw, bool fromCache)
{
    // Read throws half way on bad data, so it works on a copy. The copy starts from the present
    // prices because Read leaves some fields alone when the data omit them.
    ShopPrices prices = *this;
    prices.Read(data);
    static_cast<ShopPrices&>(*this) = std::move(prices);
    // Cached bytes are compressed already; a fresh pickle has to be compressed to get the size and
    // CRC of what DumpToFile will store.
    DescribeCache(fromCache ? raw : Compressed(raw));

    if (data.contains("dailyXPFactor"))
    {
        PerformEvent(SHOP_EVENT_DAILY_XP_FACTOR);
    }
    PerformEvent(SHOP_EVENT_SYNCED);
}

void ShopData::DescribeCache(const std::string& compressed)
{
    cacheSize = static_cast<uint32_t>(compressed.size());
    cacheCrc = CRC32::ForBuffer(compressed);
}

void ShopData::LoadCacheFromFile(const FilePath& path)
{
    if (std::string bytes = FileSystem::ReadFile(path).value_or(""); !bytes.empty())
    {
        cacheData = std::move(bytes);
        DescribeCache(cacheData);
    }
}

bool ShopData::SynchronizeFromCache()
{
    std::string raw;
    OC::Val data;
    try
    {
        // Decoding can fail by a false result or by an exception from reading the values; both end
        // in the clean-up below.
        if (ZipUtils::UnzipString(cacheData, raw) && ValUtils::TarvoLoadValFromString(raw, data))
        {
            SynchronizeData(data, cacheData, true);
            return true;
        }
    }
    catch (const std::exception&)
    {
        // Of the wrong shape, which is as bad as no pickle at all.
    }
    Logger::Error("[ShopData::LoadFromFile] Wrong pickled data was recieved");
    cacheData.clear();
    DescribeCache(cacheData);
    return false;
}

void ShopData::DumpToFile(const std::string& raw, const FilePath& path)
{
    cacheData = Compressed(raw);
    if (cacheData.empty())
    {
        // An older file would no longer match the size and CRC now held, so it goes.
        FileSystem::DeleteFile(path);
    }
    else
    {
        FileSystem::WriteFile(path, cacheData);
    }
}

const Price& ShopData::GetItemPrice(ItemCompactDescr item) const
{
    // The reference points into the map, which the next synchronization replaces, so a caller that
    // keeps the price must copy it.
    const auto found = itemPrices.find(item);
    return found == itemPrices.end() ? Price::None : found->second;
}

Price ShopData::GetItemSellPrice(ItemCompactDescr item) const
{
    const ItemType::eType type = item.GetItemType();
    return GetItemPrice(item) * (type == ItemType::Equipment        ? sellPriceModifs.equipment
                                 : type == ItemType::OptionalDevice ? sellPriceModifs.optionalDevice
                                 : type == ItemType::Shell          ? sellPriceModifs.shell
                                                                    : sellPriceModifs.other);
}

float ShopData::GetItemPriceDiscount(ItemCompactDescr item) const
{
    return defaultItemPrices.contains(item) ? Discount(GetItemPrice(item), defaultItemPrices.at(item)) : 0.0f;
}

float ShopData::GetMasteryDiscount(int32_t mastery, int32_t vehicleLevel) const
{
    // Levels count from 1 but the array from 0, so level 10 reads index 9 and anything outside 1
    // to 10 is turned away here.
    if (!setMasteryCosts.contains(mastery) || !defaultSetMasteryCosts.contains(mastery) || vehicleLevel < 1 ||
        vehicleLevel > VEHICLE_LEVELS)
    {
        return 0.0f;
    }
    return Discount(setMasteryCosts.at(mastery).prices[vehicleLevel - 1],
                    defaultSetMasteryCosts.at(mastery).prices[vehicleLevel - 1]);
}

float ShopData::GetSlotPackDiscount(int32_t slots) const
{
    return PackDiscount(slotsPrices, defaultSlotsPrices, slots, &SlotBatch::slots, &SlotBatch::price);
}

float ShopData::GetPremiumDiscount(int32_t days) const
{
    return PackDiscount(premiumCosts, defaultPremiumCosts, days, &PremiumCost::days, &PremiumCost::cost);
}

float ShopData::GetFreeXPConversionDiscount() const
{
    // Widened before multiplying, so that two large 32-bit figures cannot overflow.
    const auto product = [](const FreeXPConversion& rate) { return static_cast<float>(int64_t{rate.xp} * rate.gold); };
    return Gain(product(freeXPConversion), product(defaultFreeXPConversion));
}

float ShopData::GetExchangeRateDiscount() const
{
    return Gain(static_cast<float>(exchangeRate), static_cast<float>(defaultExchangeRate));
}
