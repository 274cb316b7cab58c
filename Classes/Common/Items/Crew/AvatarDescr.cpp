/*
 * Unpacks the crew string into masteries by vehicle and skills by class, then answers lookups with
 * defaults where nothing is stored. Reading is sequential: the flags tell which nation blocks and
 * then which class records follow, so both loops must keep the packing order.
 */
#include "Classes/Common/Items/Crew/AvatarDescr.h"

#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/PackedReader.h"

namespace
{
using Masteries = std::map<ItemCompactDescr, AvatarDescr::VehicleMastery>;

void ReadNationBlock(PackedReader& reader, Nations::eNationId nation, Masteries& masteries)
{
    uint16_t longCount = 0;
    uint16_t shortCount = 0;
    reader.Read(longCount, shortCount);
    for (int32_t entry = 0; entry < longCount + shortCount; ++entry)
    {
        uint8_t id = 0;
        AvatarDescr::VehicleMastery mastery;
        // With 2 long and 3 short entries, entries 0 and 1 carry progress, and 2 to 4 leave it at
        // 0. A failed read ends the block and drops the entry it was filling.
        if (!(entry < longCount ? reader.Read(id, mastery.progress, mastery.level) : reader.Read(id, mastery.level)))
        {
            return;
        }
        // `emplace` keeps the first entry of a vehicle, so a long one wins over a later short one.
        masteries.emplace(ItemCompactDescr(ItemType::Vehicle, nation, id), mastery);
    }
}
} // namespace

AvatarDescr::AvatarDescr(std::string_view packed)
{
    InitFromCompactDescr(packed);
}

void AvatarDescr::InitFromCompactDescr(std::string_view packed)
{
    masteries.clear();

    PackedReader reader(packed);
    uint8_t unused = 0;
    uint32_t flags = 0;
    reader.Read(unused, flags);

    for (int32_t nation = 0; nation < Nations::COUNT; ++nation)
    {
        if (flags & (1u << nation))
        {
            ReadNationBlock(reader, static_cast<Nations::eNationId>(nation), masteries);
        }
    }
    for (const Tank::eTankClass tankClass : TARVO_VEHICLE_CLASSES_INDICES)
    {
        // The class's value picks the bit, so value 2 tests bit 18, but the order of the records
        // is that of the array.
        if (flags & (1u << (FIRST_CLASS_FLAG + tankClass)))
        {
            skills[tankClass].InitFromCompactDescr(reader.Take(SkillsDescr::PACKED_SIZE));
        }
    }
}

int32_t AvatarDescr::GetMasteryLevel(ItemCompactDescr vehicle) const
{
    const VehicleMastery* mastery = FindValue(masteries, vehicle);
    return mastery ? mastery->level : DEFAULT_MASTERY_LEVEL;
}

const SkillsDescr& AvatarDescr::GetSkillsDescr(Tank::eTankClass tankClass) const
{
    static const SkillsDescr none;
    // A negative value becomes a huge `size_t` and fails the test. `none` is static so that the
    // returned reference stays valid.
    return static_cast<size_t>(tankClass) < skills.size() ? skills[tankClass] : none;
}

int32_t AvatarDescr::GetSkillLevel(SkillID skill) const
{
    const auto& levels = GetSkillsDescr(skill.tankClass).levels;
    // `SkillID::INVALID_ID` has index -1, which fails this test and gives level 0.
    return static_cast<size_t>(skill.index) < levels.size() ? levels[skill.index] : 0;
}

uint32_t AvatarDescr::GetSkillUndistributedXP(SkillID skill) const
{
    return GetSkillsDescr(skill.tankClass).undistributedXP;
}

SkillID AvatarDescr::GetActiveSkill(Tank::eTankClass tankClass) const
{
    const int32_t index = GetSkillsDescr(tankClass).GetCurrentSkill();
    return index < 0 ? SkillID::INVALID_ID : SkillID{tankClass, index};
}

int32_t AvatarDescr::GetSkillCost(SkillID skill) const
{
    return GetSkillCostForLevel(skill, GetSkillLevel(skill));
}

int32_t AvatarDescr::GetSkillCostForLevel(SkillID /*skill*/, int32_t level) const
{
    const auto& skillCost = ItemHooks::Get().skillCost;
    // The cost depends on the level alone, and is 0 while no hook is set.
    return skillCost ? skillCost(level) : 0;
}
