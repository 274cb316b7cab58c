/*
 * Sorts damage codes into classes and recognises the extras of a consumable by their position in
 * the common list. The classes are independent tests rather than a partition: code 35 is both a
 * healing and a fire, and code 11 is in none.
 */
#include "Classes/Common/Items/Extras/EntityExtra.h"

#include <algorithm>

namespace
{
bool IsOneOf(DAMAGE_INFO_CODES code, std::initializer_list<DAMAGE_INFO_CODES> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

bool IsInRun(eExtrasTypes type, eExtrasTypes first)
{
    // Each consumable tested here owns ten positions from its first: the hand extinguisher has 26
    // to 35, so 36 is outside. Afterburning has 118 to 127 and ends just before `EXTRA_ENGINE` at
    // 128.
    constexpr int32_t RUN_LENGTH = 10;
    return type >= first && type < first + RUN_LENGTH;
}
} // namespace

// `index` and `type` come from the same number, so they cannot disagree.
EntityExtra::EntityExtra(Kind kind, int32_t index, ExtraSrc source)
    : kind(kind)
    , index(index)
    , type(static_cast<eExtrasTypes>(index))
    , source(std::move(source))
{
}

bool EntityExtra::IsDamageInfoCriticals(DAMAGE_INFO_CODES code)
{
    return IsOneOf(code, {0, 4, 6, 12, 14, 16, 18, 24});
}

bool EntityExtra::IsDamageInfoDestructions(DAMAGE_INFO_CODES code)
{
    return IsOneOf(code, {1, 2, 5, 7, 10, 13, 15, 17, 20, 21, 25});
}

bool EntityExtra::IsDamageInfoHealings(DAMAGE_INFO_CODES code)
{
    return IsOneOf(code, {19, 22, 35});
}

bool EntityExtra::IsDamageInfoFire(DAMAGE_INFO_CODES code)
{
    return IsOneOf(code, {3, 8, 9, 35});
}

// Cuts across the other classes: each code here is also a critical, a destruction or a fire.
bool EntityExtra::IsDamageInfoNoNotification(DAMAGE_INFO_CODES code)
{
    return IsOneOf(code, {0, 1, 2, 3, 16, 17, 21});
}

bool EntityExtra::IsExtraTypeHandExtinguisher(eExtrasTypes type)
{
    return IsInRun(type, EXTRA_HAND_EXTINGUISHER);
}

bool EntityExtra::IsExtraTypeLargeRecoverKit(eExtrasTypes type)
{
    return IsInRun(type, EXTRA_LARGE_RECOVER_KIT);
}

bool EntityExtra::IsExtraTypeLargeRepairKit(eExtrasTypes type)
{
    return IsInRun(type, EXTRA_LARGE_REPAIR_KIT);
}

bool EntityExtra::IsExtraTypeBerserk(eExtrasTypes type)
{
    return IsInRun(type, EXTRA_BERSERK);
}

bool EntityExtra::IsExtraTypeAfterburn(eExtrasTypes type)
{
    return IsInRun(type, EXTRA_AFTERBURN);
}
