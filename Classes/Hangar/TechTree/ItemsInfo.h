#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <set>

/// What the logged-on account has researched and owns, for the research rules of vehicles and modules.
namespace ItemsInfo
{
bool IsUnlocked(ItemCompactDescr item);
/// True for an empty set.
bool IsReqItemsUnlocked(const std::set<ItemCompactDescr>& items);
bool InInventory(ItemCompactDescr item);
} // namespace ItemsInfo
