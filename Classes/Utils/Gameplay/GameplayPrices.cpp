/*
 * Checks, compares and looks up prices with the account's stats and shop data. Gold is turned into
 * credits at the shop's exchange rate when a gold price meets one without gold. A missing account
 * is allowed for throughout.
 */
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

namespace
{
/// A screen may be drawn once more after the session has ended, so there may be none.
const AccountRepository* GetAccount()
{
    return AccountSingleton::Instance() ? AccountSingleton::Instance()->GetAccountRepository() : nullptr;
}
} // namespace

bool GameplayUtils::MayAffordPrice(const Price& price)
{
    // Without stats nothing is affordable. A price with both gold and credits needs both balances.
    const StatsData* stats = GetAccount() ? GetAccount()->GetStatsData() : nullptr;
    return stats && (!price.HasGold() || price.gold <= stats->GetGold()) &&
           (!price.HasCredits() || price.credits <= stats->GetCredits());
}

bool GameplayUtils::ConvertPriceToCreditsOnly(const Price& source, Price& converted)
{
    if (!source.HasGold() || !GetAccount())
    {
        converted = source;
        return false;
    }
    // Only the gold is converted; credits in the source are left out.
    converted = Price(source.gold, 0) * GetAccount()->GetShopData()->exchangeRate;
    return true;
}

bool GameplayUtils::ComparePrice(const Price& left, const Price& right)
{
    // Gold against gold needs no exchange rate, and so no account.
    if (left.HasGold() && right.HasGold())
    {
        return left.gold < right.gold;
    }
    Price leftInCredits;
    Price rightInCredits;
    ConvertPriceToCreditsOnly(left, leftInCredits);
    // Without an account a gold price stays unconverted, and only its credits count.
    ConvertPriceToCreditsOnly(right, rightInCredits);
    return leftInCredits.credits < rightInCredits.credits;
}

const Price& GameplayUtils::GetServerPrice(ItemCompactDescr item)
{
    return GetAccount() ? GetAccount()->GetShopData()->GetItemPrice(item) : Price::None;
}

Price GameplayUtils::GetDefaultAmmoPrice(const Gun* gun)
{
    Price total;
    for (const auto& [shell, count] : Vehicles::GetDefaultAmmoForGun(gun))
    {
        total += GetServerPrice(shell) * count;
    }
    return total;
}
