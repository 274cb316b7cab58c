/*
 * Turns an item type into its name, `Gun` into "vehicleGun".
 */
#include "Classes/Common/Items/ItemType.h"

std::string ItemType::TypeToName(eType type)
{
    return type >= 0 && type < Count ? ITEM_TYPE_NAMES[type] : "";
}
