#pragma once

#include "Classes/Common/Items/Extras/ExtraSrc.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"

/// Something that can be switched on and off on a vehicle in battle: damage to a device or a crew member, a fire, a
/// consumable, a series of shots. One definition serves all vehicles; `VehicleGameLogic` runs them on each.
class EntityExtra
{
public:
    enum class Kind
    {
        Plain,
        Fire,
        ShowShooting,
        DamageMarker,
        TrackHealth
    };

    EntityExtra(Kind kind, int32_t index, ExtraSrc source);
    virtual ~EntityExtra() = default;

    static bool IsDamageInfoCriticals(DAMAGE_INFO_CODES code);
    static bool IsDamageInfoDestructions(DAMAGE_INFO_CODES code);
    static bool IsDamageInfoHealings(DAMAGE_INFO_CODES code);
    static bool IsDamageInfoFire(DAMAGE_INFO_CODES code);
    static bool IsDamageInfoNoNotification(DAMAGE_INFO_CODES code);

    static bool IsExtraTypeHandExtinguisher(eExtrasTypes type);
    static bool IsExtraTypeLargeRecoverKit(eExtrasTypes type);
    static bool IsExtraTypeLargeRepairKit(eExtrasTypes type);
    static bool IsExtraTypeBerserk(eExtrasTypes type);
    static bool IsExtraTypeAfterburn(eExtrasTypes type);

    const Kind kind;
    const int32_t index;     ///< position in the common list of extras
    const eExtrasTypes type; ///< the same number
    const ExtraSrc source;
};
