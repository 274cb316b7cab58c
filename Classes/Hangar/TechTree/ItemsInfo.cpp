/*
 * Answers whether the logged-on account has researched or holds an item by asking the account's
 * stats and inventory afresh at each call, keeping nothing here.
 */
#include "Classes/Hangar/TechTree/ItemsInfo.h"

#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"

#include <algorithm>

namespace
{
const AccountRepository& Account()
{
    // Neither pointer is checked, so the account singleton and its repository must exist first.
    return *AccountSingleton::Instance()->GetAccountRepository();
}
} // namespace

bool ItemsInfo::IsUnlocked(ItemCompactDescr item)
{
    return Account().GetStatsData()->IsItemUnlocked(item);
}

bool ItemsInfo::IsReqItemsUnlocked(const std::set<ItemCompactDescr>& items)
{
    return std::ranges::all_of(items, IsUnlocked);
}

bool ItemsInfo::InInventory(ItemCompactDescr item)
{
    return Account().GetInventoryData()->IsItemInInventory(item);
}
