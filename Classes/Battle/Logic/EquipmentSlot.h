#pragma once

#include "Classes/Battle/Logic/CooldownInfoInterface.h"
#include "Classes/Battle/Logic/EquipmentType.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Classes/Common/Items/Price.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/UI/UIControl.h"

#include <memory>

class Equipment;
class GameLogicFacade;

namespace Pelma
{
class FilePath;
class UIStaticText;
} // namespace Pelma

class EquipmentSlotListener
{
public:
    /// What a slot asks its button to show.
    enum eEquipmentSlotState : std::int32_t
    {
        STATE_EMPTY = 0,
        STATE_READY = 1,
        STATE_NOTHING_TO_DO = 2,
        STATE_COOLDOWN = 3,
        STATE_PASSIVE = 4,
        STATE_ACTIVE = 5,
        STATE_DECELERATED = 6
    };

    virtual void OnEqipmentStateChanged(ItemCompactDescr descriptor, eEquipmentSlotState state) = 0;
    virtual void OnEqipmentIconSpriteChanged(ItemCompactDescr descriptor, const Pelma::FilePath& sprite, int frame) = 0;
    /// The recovery kit's progress runs backwards on its button.
    virtual void OnSetSlotWithCooldown(ItemCompactDescr descriptor, const CooldownInfoInterface* info,
                                       bool reversed) = 0;

protected:
    ~EquipmentSlotListener() = default;
};

class EquipmentSlot;

/// Makes the slot that a consumable's definition calls for.
class EquipmentSlotBulder
{
public:
    struct SlotSettings
    {
        const EquipmentType* record = nullptr;
        ItemCompactDescr descriptor;
        EquipmentSlotListener* listener = nullptr;
    };

    /// Null for a kind that has no slot. The caller owns the slot.
    static std::unique_ptr<EquipmentSlot> CreateSlot(const SlotSettings& settings);
};

/// One consumable on the consumables bar: it reads the server's records and tells its listener what to show.
class EquipmentSlot
{
public:
    enum eEquipmentAbilityFlag : std::int32_t
    {
        ABILITY_NONE = 0,
        ABILITY_HEAL = 1,
        ABILITY_REPAIR = 2,
        ABILITY_EXTINGUISH = 4,
        ABILITY_ALL = 7
    };

    virtual ~EquipmentSlot() = default;

    virtual void UpdateState(const EquipmentType& record);
    virtual void SetGameLogicFacade(GameLogicFacade* /*facade*/) {}
    virtual void SetState(EQUIPMENT_STAGES::Enum stage) { state = stage; }

    void InitSlot(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& settings);
    /// Charges left, something to act on, and no cool-down.
    bool CanBeUsed() const;
    const Price& GetPrice() const { return price; }
    /// Tells the listener the resulting state at once.
    void SetAbilityUsable(eEquipmentAbilityFlag flag, bool usable);

    ItemCompactDescr GetDescriptor() const { return descriptor; }
    EQUIPMENT_STAGES::Enum GetState() const { return state; }
    /// The `eEquipmentAbilityFlag`s the slot offers; none for a kind that needs no trouble to act on.
    std::int32_t GetAbilityFlags() const { return abilityFlags; }

protected:
    virtual void InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& settings) = 0;
    void Tell(EquipmentSlotListener::eEquipmentSlotState shown) const;
    /// Readies the state for no charges, or for what the abilities allow.
    EquipmentSlotListener::eEquipmentSlotState ReadyOrIdle() const;

    ItemCompactDescr descriptor;
    EQUIPMENT_STAGES::Enum state = EQUIPMENT_STAGES::READY;
    bool hasCharges = false;
    EquipmentSlotListener* listener = nullptr;
    std::int32_t abilityFlags = ABILITY_NONE;
    std::int32_t usableAbilities = 0;
    Price price{INT_MAX, INT_MAX};
};

/// A fire extinguisher, first-aid kit or repair kit: usable while there is something for it to do.
class BasicKitSlot final : public EquipmentSlot
{
public:
    explicit BasicKitSlot(eEquipmentAbilityFlag ability) { abilityFlags = ability; }

    void SetState(EQUIPMENT_STAGES::Enum stage) override;

private:
    void InitSelf(const Equipment* /*definition*/, const EquipmentSlotBulder::SlotSettings& /*settings*/) override {}
};

/// Works by itself; its button only shows that it is there.
class PassiveSlot final : public EquipmentSlot
{
public:
    void UpdateState(const EquipmentType& record) override { SetState(record.stage); }

private:
    void InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& settings) override;
};

/// The common part of the slots whose stages run for a time, on the real clock.
class TimedSlot : public EquipmentSlot, public CooldownInfoInterface
{
public:
    ~TimedSlot() override;

    void UpdateState(const EquipmentType& record) override;
    float GetCooldownProgress() const override { return progress; }

protected:
    /// Seconds; 0 for a stage that this slot does not time, below 0 for a timed one without a length.
    virtual float StageLength(EQUIPMENT_STAGES::Enum stage) const = 0;

    std::int32_t lastTiming = -1;
    float progress = 1.0f;
    Pelma::RefPtr<Pelma::AnimatedObject> animator = Pelma::MakeRef<Pelma::AnimatedObject>();
};

/// Heals, repairs and extinguishes at once, then cools down.
class RecoverKitSlot final : public TimedSlot
{
public:
    RecoverKitSlot() { abilityFlags = ABILITY_ALL; }

    void SetState(EQUIPMENT_STAGES::Enum stage) override;
    float GetCooldownTime() const override { return cooldownTime; }

private:
    void InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& settings) override;
    float StageLength(EQUIPMENT_STAGES::Enum stage) const override;

    float cooldownTime = 0.0f;
};

class AfterburnSlot final : public TimedSlot
{
public:
    void SetState(EQUIPMENT_STAGES::Enum stage) override;
    float GetCooldownTime() const override;

private:
    void InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& settings) override;
    float StageLength(EQUIPMENT_STAGES::Enum stage) const override;

    float activeDuration = 0.0f;
};

/// A developer's count of the berserk's reloads; hidden unless switched on.
class DebugInfoBerserkReloadsControl final : public Pelma::UIControl, public VehicleGunEventsDelegate
{
public:
    DebugInfoBerserkReloadsControl();

    void SetVehicleGun(VehicleGun* gun);
    void ReloadingDone() override;

    bool enabled = false;
    std::int32_t reloadsLeft = 0;

private:
    ~DebugInfoBerserkReloadsControl() override;

    Pelma::RefPtr<Pelma::UIStaticText> text;
    VehicleGun* vehicleGun = nullptr;
};

class BerserkAbilitySlot final : public TimedSlot
{
public:
    BerserkAbilitySlot();

    void SetState(EQUIPMENT_STAGES::Enum stage) override;
    void SetGameLogicFacade(GameLogicFacade* facade) override;
    float GetCooldownTime() const override;

private:
    void InitSelf(const Equipment* definition, const EquipmentSlotBulder::SlotSettings& settings) override;
    float StageLength(EQUIPMENT_STAGES::Enum stage) const override;

    float acceleratedDuration = 0.0f;
    float deceleratedDuration = 0.0f;
    float cooldownTime = 0.0f;
    Pelma::RefPtr<DebugInfoBerserkReloadsControl> readout;
};
