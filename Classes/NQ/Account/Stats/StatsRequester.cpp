/*
 * Turns each purchase, conversion or unlock into one account command and passes the caller's
 * callback along with it; the local statistics are not touched here. Except for the unlock, each
 * command carries the shop revision as its first value.
 */
#include "Classes/NQ/Account/Stats/StatsRequester.h"

using namespace AccountCommands;

void StatsRequester::Unlock(ItemCompactDescr vehicleType, int32_t index, const CommandCallback& callback)
{
    SendCommand(CMD_UNLOCK, vehicleType.GetValue(), index, 0, callback);
}

void StatsRequester::Exchange(int32_t gold, const CommandCallback& callback)
{
    SendCommand(CMD_EXCHANGE, GetShopRev(), gold, 0, callback);
}

void StatsRequester::ConvertToFreeXP(const std::vector<ItemCompactDescr>& vehicleTypes, int32_t xp,
                                     const CommandCallback& callback)
{
    // The list is the revision, the amount, then one entry per vehicle type: 500 XP from types A
    // and B gives {revision, 500, A, B}.
    std::vector<int32_t> values = {GetShopRev(), xp};
    for (const ItemCompactDescr vehicleType : vehicleTypes)
    {
        values.push_back(vehicleType.GetValue());
    }
    SendCommand(CMD_FREE_XP_CONV, values, callback);
}

void StatsRequester::UpgradeToPremium(int32_t days, const CommandCallback& callback)
{
    SendCommand(CMD_BUY_PREMIUM, GetShopRev(), days, 0, callback);
}

void StatsRequester::BuySlots(int32_t count, const CommandCallback& callback)
{
    // The revision is read inside the lambda, so it is the one held after the wait, not the one
    // held at the call.
    WhenPricesAreCurrent([=, this] { SendCommand(CMD_BUY_SLOT, GetShopRev(), count, 0, callback); }, callback);
}

void StatsRequester::BuySpecialOfferPremium(uint32_t offerId, const CommandCallback& callback)
{
    SendCommand(CMD_BUY_OFFER_PREMIUM, GetShopRev(), static_cast<int32_t>(offerId), 0, callback);
}
