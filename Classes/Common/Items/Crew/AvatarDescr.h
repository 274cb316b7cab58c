#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Common/Items/Crew/SkillsDescr.h"
#include "Classes/Common/Items/ItemCompactDescr.h"

#include <array>
#include <map>
#include <string_view>

/// The classes that have a skills record in the packed string, in its order.
inline constexpr std::array<Tank::eTankClass, 4> TARVO_VEHICLE_CLASSES_INDICES = {Tank::LightTank, Tank::MediumTank,
                                                                                  Tank::HeavyTank, Tank::AT_SPG};

/// The account's crews: their mastery of each vehicle and their skills in each class.
///
/// The server packs it, little-endian, as an unused byte and 32 flag bits; for each nation whose bit is set, two 16-bit
/// counts, that many entries of (vehicle id, 16-bit progress, level) and of (vehicle id, level); and for each class
/// whose bit 16 + class is set, a `SkillsDescr`.
class AvatarDescr
{
public:
    struct VehicleMastery
    {
        uint16_t progress = 0; ///< only long entries have it
        uint8_t level = 0;     ///< per cent
    };

    static constexpr int32_t DEFAULT_MASTERY_LEVEL = 50;
    static constexpr int FIRST_CLASS_FLAG = 16;

    AvatarDescr() = default;
    explicit AvatarDescr(std::string_view packed);

    /// Replaces all masteries, and the skills of the classes that the string has. A short string is read to its end.
    void InitFromCompactDescr(std::string_view packed);

    const std::map<ItemCompactDescr, VehicleMastery>& GetMasteries() const { return masteries; }
    int32_t GetMasteryLevel(ItemCompactDescr vehicle) const;

    /// All zero for a value that is no class.
    const SkillsDescr& GetSkillsDescr(Tank::eTankClass tankClass) const;
    int32_t GetSkillLevel(SkillID skill) const;
    uint32_t GetSkillUndistributedXP(SkillID skill) const;
    /// `SkillID::INVALID_ID` when the class trains none.
    SkillID GetActiveSkill(Tank::eTankClass tankClass) const;

    /// The experience that the next level takes, from `ItemHooks::skillCost`.
    int32_t GetSkillCost(SkillID skill) const;
    int32_t GetSkillCostForLevel(SkillID skill, int32_t level) const;

private:
    std::map<ItemCompactDescr, VehicleMastery> masteries;
    std::array<SkillsDescr, Tank::CLASS_COUNT> skills;
};
