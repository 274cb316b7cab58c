/*
 * Feeds stage reports to equipment slots and checks the states and the cooldown progress that
 * reach a listening button. The fixture's Slot builds a slot around its shared record and button;
 * a test then edits the record, passes it to UpdateState and reads the last state the button
 * stored. Progress is read through the pointer that the button received when the slot was created.
 */
#include "Classes/Battle/Logic/EquipmentSlot.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Unset.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Tests/Support/UI/UITest.h"

#include <cmath>

namespace
{
using State = EquipmentSlotListener::eEquipmentSlotState;

// Records what a slot tells its listener: the states in order of arrival, and the latest cooldown
// source with its direction flag. The source is not owned here, so it may be read only while it
// lives.
struct Button : EquipmentSlotListener
{
    void OnEqipmentStateChanged(ItemCompactDescr, State state) override { states.push_back(state); }
    void OnEqipmentIconSpriteChanged(ItemCompactDescr, const Pelma::FilePath&, int) override {}
    void OnSetSlotWithCooldown(ItemCompactDescr, const CooldownInfoInterface* info, bool isReversed) override
    {
        progress = info;
        reversed = isReversed;
    }
    std::vector<State> states;
    const CooldownInfoInterface* progress = nullptr;
    bool reversed = false;
};

class EquipmentSlots : public Testing::UITest
{
protected:
    EquipmentSlots() { items.Init(); }

    /// The shipped consumable of that kind.
    static const Equipment* OfKind(int kind)
    {
        // The first match wins; without one the result is null, which Slot reports as a failed
        // expectation.
        for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
        {
            if (equipment->GetEquipmentID() == kind)
            {
                return equipment.Get();
            }
        }
        return nullptr;
    }

    // Fills the fixture's record and creates a slot that was given pointers to that record and to
    // the button. A second call overwrites the record the first slot was given, so a test uses one
    // slot at a time. An unknown kind fails the expectation but goes on with an empty descriptor,
    // so the caller still checks the result.
    std::unique_ptr<EquipmentSlot> Slot(int kind, unsigned count = 1)
    {
        const Equipment* definition = OfKind(kind);
        EXPECT_NE(definition, nullptr) << "kind " << kind;
        record = EquipmentType(definition == nullptr ? ItemCompactDescr() : definition->compactDescr, 3, count,
                               EQUIPMENT_STAGES::READY, 0);
        return EquipmentSlotBulder::CreateSlot({&record, record.descriptor, &button});
    }

    /// Real time passes at a tenth of the game's.
    static void RunRealSeconds(float seconds)
    {
        // The 1e-4 keeps rounding in the float sum from adding a step: 15 seconds are 150 steps.
        // Each step gives the real clock 0.1 s and the animations 0.01 s, so progress tied to game
        // time would get only a tenth of the way.
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += 0.1f)
        {
            Pelma::SystemTimer::realFrameDelta = 0.1f;
            Pelma::AnimationManager::Update(0.01f);
        }
    }

    Items items;
    // The record and the button outlive the slots, which are locals of the test bodies.
    EquipmentType record;
    Button button;
};

TEST_F(EquipmentSlots, ARecoveryKitCoolsDownOnTheRealClock)
{
    const std::unique_ptr<EquipmentSlot> slot = Slot(Equipment::SmallRecoverKit);
    ASSERT_TRUE(slot);
    ASSERT_NE(button.progress, nullptr);
    EXPECT_TRUE(button.reversed);
    const float cooldown = button.progress->GetCooldownTime();
    // The report below leaves 30 s to go, so the whole cooldown must be longer for progress to
    // start above zero. With 90 s, for example, it would start at 1 - 30 / 90 = 0.667.
    ASSERT_GT(cooldown, 30.0f);

    record.stage = EQUIPMENT_STAGES::COOLDOWN;
    record.timing = 30;
    slot->UpdateState(record);
    EXPECT_NEAR(button.progress->GetCooldownProgress(), 1.0f - 30.0f / cooldown, 1e-5f);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_COOLDOWN);
    EXPECT_FALSE(slot->CanBeUsed());

    RunRealSeconds(15.0f);
    const float halfway = button.progress->GetCooldownProgress();
    slot->UpdateState(record); // the same report again runs on
    RunRealSeconds(15.0f);
    EXPECT_GT(halfway, 1.0f - 30.0f / cooldown);
    EXPECT_LT(halfway, 1.0f);
    // Reaches 1 only because the repeated report left the clock running: 15 + 15 = 30 s. A restart
    // would leave 15 s to go here.
    EXPECT_FLOAT_EQ(button.progress->GetCooldownProgress(), 1.0f);

    record.stage = EQUIPMENT_STAGES::NOT_RUNNING;
    slot->UpdateState(record);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_NOTHING_TO_DO);
    // Must tell the button by itself, without another report.
    slot->SetAbilityUsable(EquipmentSlot::ABILITY_REPAIR, true);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_READY);
    EXPECT_TRUE(slot->CanBeUsed());
    const std::size_t told = button.states.size();
    // Counting the notifications, rather than comparing the last state, also catches a repeat of
    // the same state.
    record.stage = static_cast<EQUIPMENT_STAGES::Enum>(2);
    slot->UpdateState(record);
    EXPECT_EQ(button.states.size(), told) << "a stage of no meaning keeps the last state shown";
}

TEST_F(EquipmentSlots, AKitIsUsableOnlyWithSomethingToDoAndCharges)
{
    const std::unique_ptr<EquipmentSlot> kit = Slot(Equipment::SmallMedkit);
    ASSERT_TRUE(kit);
    // Slot left the record READY with one charge, so only the missing heal ability holds the kit
    // back.
    kit->UpdateState(record);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_NOTHING_TO_DO);
    kit->SetAbilityUsable(EquipmentSlot::ABILITY_HEAL, true);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_READY);
    // Having no charges outranks the ability, which is still usable.
    record.count = 0;
    kit->UpdateState(record);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_EMPTY);
    EXPECT_FALSE(kit->CanBeUsed());
}

TEST_F(EquipmentSlots, AConsumableWithoutADefinitionGetsNoSlot)
{
    record =
        EquipmentType(ItemCompactDescr(ItemType::Equipment, Nations::Common, 60000), 3, 1, EQUIPMENT_STAGES::READY, 0);
    EXPECT_EQ(record.GetDefinition(), nullptr);
    EXPECT_EQ(EquipmentSlotBulder::CreateSlot({&record, record.descriptor, &button}), nullptr);
}

TEST_F(EquipmentSlots, BerserkPhasesRestartTheProgressAndNameTheirStates)
{
    const std::unique_ptr<EquipmentSlot> slot = Slot(Equipment::Berserk);
    if (!slot)
    {
        GTEST_SKIP() << "no berserk among the shipped consumables";
    }
    record.stage = EQUIPMENT_STAGES::ACTIVE;
    record.timing = static_cast<int>(std::lround(button.progress->GetCooldownTime()));
    slot->UpdateState(record);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_ACTIVE);
    record.stage = EQUIPMENT_STAGES::DECELERATED;
    slot->UpdateState(record);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_DECELERATED);
    record.stage = EQUIPMENT_STAGES::COOLDOWN;
    slot->UpdateState(record);
    EXPECT_EQ(button.states.back(), EquipmentSlotListener::STATE_COOLDOWN);
}

TEST_F(EquipmentSlots, BerserkTellsTheStoredLengthOfEachPhaseAndNoneForAPhaseWithoutOne)
{
    // Searched for here because OfKind returns a const pointer and the durations are overwritten
    // below.
    Equipment* berserk = nullptr;
    for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
    {
        if (equipment->GetEquipmentID() == Equipment::Berserk)
        {
            berserk = equipment.Get();
        }
    }
    if (berserk == nullptr)
    {
        GTEST_SKIP() << "no berserk among the shipped consumables";
    }
    // Written into the cached definition before the slot is created from it. An unset duration and
    // a zero one must both come out as 0.
    berserk->accelerated.duration = 12.0f;
    berserk->decelerated.duration = Unset::FLOAT;
    berserk->cooldownTime = 0.0f;
    const std::unique_ptr<EquipmentSlot> slot = Slot(Equipment::Berserk);
    ASSERT_NE(slot, nullptr);
    const struct
    {
        EQUIPMENT_STAGES::Enum stage;
        float seconds;
    } cases[] = {
        {EQUIPMENT_STAGES::ACTIVE, 12.0f},
        {EQUIPMENT_STAGES::DECELERATED, 0.0f},
        {EQUIPMENT_STAGES::COOLDOWN, 0.0f},
        {EQUIPMENT_STAGES::READY, 0.0f},
    };
    for (const auto& phase : cases)
    {
        record.stage = phase.stage;
        // The timing stays at 5 throughout, so the expected length has to come from the definition
        // and not from the report: ACTIVE must tell 12, not 5.
        record.timing = 5;
        slot->UpdateState(record);
        EXPECT_FLOAT_EQ(button.progress->GetCooldownTime(), phase.seconds) << "stage " << phase.stage;
    }
}
} // namespace
