#pragma once

#include "Classes/Common/Items/Equipment/Artefact.h"

#include <set>
#include <string>

/// A consumable or an ability that a vehicle takes into battle.
class Equipment final : public Artefact
{
public:
    /// The values of `tarvoId` that have a behaviour of their own in battle. The others work passively.
    enum EquipmentID : int32_t
    {
        HandExtinguisher = 0,
        AutoExtinguisher = 1,
        SmallMedkit = 2,
        LargeMedkit = 3,
        SmallRepairKit = 4,
        LargeRepairKit = 5,
        Afterburning = 14,
        Berserk = 18,
        LargeRecoverKit = 19,
        SmallRecoverKit = 20
    };

    enum class ScriptKind
    {
        None,
        Extinguisher,
        Fuel,
        Stimulator,
        Repairkit,
        RemovedRpmLimiter,
        Berserk,
        Recoverkit,
        Afterburning
    };

    enum class KitKind
    {
        None,
        Repair,
        Medical
    };

    /// A stretch of faster or slower reloading. It lasts a time or a number of reloads, as `berserkByTime` says.
    struct BerserkPhase
    {
        float duration = 0.0f;
        uint8_t reloads = 0;
        float timeFactor = 1.0f;
    };

    Equipment()
        : Artefact(ItemType::Equipment)
    {
    }

    EquipmentID GetEquipmentID() const { return static_cast<EquipmentID>(tarvoId); }

    /// Whether this may be installed beside the other, which may be null.
    bool CheckCompatibilityWithEquipment(const Equipment* other) const;
    /// Whether this may be used while the other is running.
    bool CheckCompatibilityWithActiveEquipment(const Equipment* other) const;

    std::set<std::string> tags;
    std::set<std::string> incompatibleInstalledTags;
    std::set<std::string> incompatibleActiveTags;
    ScriptKind scriptKind = ScriptKind::None;
    KitKind kitKind = KitKind::None;

    float bonusValue = 0.0f;
    float fireStartingChanceFactor = Unset::FLOAT;
    bool autoActivate = false;
    float enginePowerFactor = Unset::FLOAT;
    float turretRotationSpeedFactor = Unset::FLOAT;
    float durationSeconds = Unset::FLOAT;
    float crewLevelIncrease = Unset::FLOAT;
    bool repairAll = false;
    float engineHpLossPerSecond = Unset::FLOAT;

    bool berserkByTime = false;
    BerserkPhase accelerated;
    BerserkPhase decelerated;

    // Berserk and recovery kits only.
    bool reusable = false;
    float cooldownTime = 0.0f;
};
