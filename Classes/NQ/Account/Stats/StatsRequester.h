#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/NQ/Account/Shop/PricedRequester.h"

/// The commands that spend or convert money and experience. Their effect comes back as an update of `StatsData`.
class StatsRequester final : public PricedRequester
{
public:
    using PricedRequester::PricedRequester;

    /// Researches the item at that position in the vehicle type's `unlocks`.
    void Unlock(ItemCompactDescr vehicleType, int32_t index, const CommandCallback& callback);
    void Exchange(int32_t gold, const CommandCallback& callback);
    void ConvertToFreeXP(const std::vector<ItemCompactDescr>& vehicleTypes, int32_t xp,
                         const CommandCallback& callback);
    void UpgradeToPremium(int32_t days, const CommandCallback& callback);
    /// Waits for current prices first.
    void BuySlots(int32_t count, const CommandCallback& callback);
    void BuySpecialOfferPremium(uint32_t offerId, const CommandCallback& callback);
};
