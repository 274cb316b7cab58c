#pragma once

#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/EquipmentSlot.h"
#include "Classes/Battle/Logic/EquipmentType.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/InputPublisher.h"
#include "Engine/UI/UIControl.h"

#include <array>
#include <map>
#include <memory>
#include <set>

class UIEquipmentItemControl;

/// The HUD's column of the vehicle's three consumables. It turns the server's records into slots, follows the
/// vehicle's troubles (contused crew, damaged modules, fire) to tell which slot can act now and which should pulse,
/// and sends a press to the server through the input controller, with the use sound and the press animation.
class UIEquipmentControl final : public Pelma::UIControl,
                                 public DamagedModulesDelegate,
                                 public EquipmentChangeListener,
                                 public EquipmentSlotListener,
                                 public GameLogicAware,
                                 public InputPublisher
{
public:
    enum eDirection : std::int32_t
    {
        DIRECTION_DEFAULT = 0,
        DIRECTION_MIRRORED = 1,
    };

    static constexpr std::size_t BUTTON_COUNT = 3;

    explicit UIEquipmentControl(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    /// The plate is mirrored for the other side of the screen.
    void SetDirection(eDirection newDirection);
    eDirection GetDirection() const { return direction; }
    void SetControlScale(float scale);
    void SetRect(const Pelma::Rect& rect, bool absolute = false) override;
    /// Fonts and colours of the seconds.
    void OnOptionsChanged();

    void UpdateEquipment(const EquipmentType& record) override;

    void OnEqipmentStateChanged(ItemCompactDescr descriptor, eEquipmentSlotState state) override;
    void OnEqipmentIconSpriteChanged(ItemCompactDescr descriptor, const Pelma::FilePath& sprite, int frame) override;
    void OnSetSlotWithCooldown(ItemCompactDescr descriptor, const CooldownInfoInterface* info, bool reversed) override;

    void DamagedModulesUpdated(const DamagedModule* entry) override;
    void BurningUpdated(bool burning) override;

    /// The battle tutorial switches abilities off and on.
    void SetAbilityEnabled(EquipmentSlot::eEquipmentAbilityFlag flag, bool enabled);
    bool HasSlotWithAbility(EquipmentSlot::eEquipmentAbilityFlag flag) const;
    /// The button of the first slot, in descriptor order, that has the ability; null for none.
    UIEquipmentItemControl* GetEquipmentItemControl(EquipmentSlot::eEquipmentAbilityFlag flag) const;
    void EnableSlotAnimation(ItemCompactDescr descriptor, bool on);

    /// Set by the HUD while the arena waits for the battle to start: presses then do nothing at all.
    void SetPressesBlocked(bool blocked) { pressesBlocked = blocked; }

    UIEquipmentItemControl* GetButton(std::size_t position) const { return buttons.at(position); }
    std::int32_t GetTroubles() const { return troubles; }

protected:
    ~UIEquipmentControl() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    struct SlotEntry
    {
        std::unique_ptr<EquipmentSlot> slot;
        const EquipmentType* record = nullptr;
    };

    void LayoutButtons();
    void OnEquipmentSlotPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnPlayerDeath();
    /// Every slot in the order that decides which covers a trouble first.
    std::vector<EquipmentSlot*> SlotsInOrder() const;
    void UpdateAllSlots();
    void UpdateSlot(EquipmentSlot* only);
    void EvaluateSlot(EquipmentSlot& slot, std::int32_t remaining);
    UIEquipmentItemControl* ButtonOf(ItemCompactDescr descriptor) const;
    EquipmentSlot* SlotOf(ItemCompactDescr descriptor) const;

    std::array<UIEquipmentItemControl*, BUTTON_COUNT> buttons{}; // owned by the control tree
    std::map<ItemCompactDescr, UIEquipmentItemControl*> buttonByDescriptor;
    std::map<ItemCompactDescr, SlotEntry> slotByDescriptor;
    eDirection direction = DIRECTION_DEFAULT;
    float controlScale = 1.0f;
    std::int32_t troubles = 0;
    std::int32_t disabledAbilities = 0;
    bool burning = false;
    std::set<eExtrasTypes> contusedCrew;
    std::set<eExtrasTypes> crewWorthPulse;
    std::set<eExtrasTypes> damagedModules;
    std::set<eExtrasTypes> modulesWorthPulse;
    Pelma::UIControl* plate = nullptr; // owned by the control tree
    bool pressesBlocked = false;
    bool badSlotLogged = false;
};
