/*
 * Checks the consumables bar of the player's vehicle from ammo record to button. The tests fill
 * the avatar's slots, attach the bar and run frames, then read the buttons' frames, pulses,
 * overlays and texts. Presses go the other way, through the input controller to the avatar, and
 * are checked in what is sent to the server. Damage reports change which buttons pulse, and ammo
 * updates start and end cool-downs. Buttons are brought up to date by running frames, so the
 * helpers run one after each change.
 */
#include "Classes/Battle/Equipment/UIEquipmentControl.h"

#include "Classes/Battle/Equipment/UIEquipmentIcon.h"
#include "Classes/Battle/Equipment/UIEquipmentItemControl.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace
{
constexpr std::uint8_t kDamaged = 4;
constexpr std::uint8_t kDestroyed = 5;
constexpr std::uint8_t kActivateEquipment = 16;
constexpr std::uint8_t kCooldown = 3;

/// The consumables bar of the player's Siskin, attached to the battle, its presses going to the avatar.
class ConsumablesBar : public Testing::OwnVehicleBattle
{
public:
    ConsumablesBar()
    {
        bar = Add<UIEquipmentControl>(Pelma::Rect(900.0f, 300.0f, 100.0f, 260.0f));
        bar->SetInputController(&input);
        // Without this listener a tap would reach the input controller but never the avatar, and
        // nothing would be sent.
        input.useEquipmentListeners.insert(&Avatar());
    }
    // Detaches the bar while the battle and the input controller still exist.
    ~ConsumablesBar() override { bar->SetGameLogic(nullptr); }

    /// The shipped consumable of that kind.
    static ItemCompactDescr OfKind(int kind)
    {
        // Searches the cache by kind, so the tests need no item ids. If none is found the test
        // fails and an empty descriptor is returned, which lets it run on to its end.
        for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
        {
            if (equipment->GetEquipmentID() == kind)
            {
                return equipment->compactDescr;
            }
        }
        ADD_FAILURE() << "no consumable of kind " << kind;
        return {};
    }

    /// Records in slot order, one per kind; 0 leaves a slot empty.
    void Carry(std::initializer_list<int> kinds)
    {
        for (int kind : kinds)
        {
            // A negative kind is sent with descriptor 0 and so makes an empty slot. Records are
            // given before the attach, which means the bar fills its buttons from what the avatar
            // already holds.
            Avatar().updateVehicleAmmo(kind < 0 ? 0 : OfKind(kind).GetValue(), 1, 0, 0);
        }
        bar->SetGameLogic(facade.get());
        RunFrames();
    }

    void Report(std::uint8_t code, eExtrasTypes kind)
    {
        Avatar().showVehicleDamageInfo(kTank, code, kind, 0);
        RunFrames();
    }

    UIEquipmentItemControl* Button(std::size_t position) const { return bar->GetButton(position); }
    static int Frame(const Pelma::UIControl* control) { return control->GetBackground()->GetFrame(); }

    InputController input;
    UIEquipmentControl* bar = nullptr;
};

TEST_F(ConsumablesBar, AFirstAidKitIsReadyUnpulsedUntilACrewMemberIsHurtAndAPressAsksTheServer)
{
    SfxSystem sfx;
    sfx.LoadGameSfx();
    Pelma::SoundSystem& sound = *Pelma::SoundSystem::Instance();
    Carry({Equipment::LargeMedkit});
    UIEquipmentItemControl* kit = Button(0);
    EXPECT_EQ(Frame(kit), UIEquipmentItemControl::FRAME_READY);
    EXPECT_TRUE(kit->enabled);
    EXPECT_FALSE(kit->pulse);
    EXPECT_TRUE(kit->GetIcon()->HasSprite()) << "the consumable's own icon";

    Report(kDestroyed, EXTRA_DRIVER);
    EXPECT_TRUE(kit->pulse);
    EXPECT_TRUE(kit->GetHighlightOverlay()->GetVisible());
    // Takes out what was sent and played so far, so that the checks after the tap see only what
    // the tap caused.
    Sent();
    sound.TakeStartedEvents();
    Tap(kit);
    // Only the first four characters are compared, so the rest of the message, with its arguments,
    // is left unchecked.
    EXPECT_THAT(Sent(), HasSubstr(ChangeSetting(kActivateEquipment, Equipment::LargeMedkit).substr(0, 4)));
    const Pelma::SoundEvent* used = sfx.FindSound(SOUND_EQUIPMENT_MEDIKIT);
    ASSERT_NE(used, nullptr);
    EXPECT_THAT(sound.TakeStartedEvents(), testing::Contains(used->GetName())) << "the kit's own sound";
    EXPECT_FALSE(kit->pulse) << "a press ends the pulse";
    EXPECT_EQ(Frame(kit), UIEquipmentItemControl::FRAME_PRESSED);
    Advance(0.4f);
    EXPECT_EQ(Frame(kit), UIEquipmentItemControl::FRAME_READY) << "back once the press has shrunk";

    bar->SetPressesBlocked(true);
    Tap(kit);
    // Looks for the same four-character opening as above, this time to be sure it is absent.
    EXPECT_THAT(Sent(), Not(HasSubstr(ChangeSetting(kActivateEquipment, 0).substr(0, 4))))
        << "before the battle a press sends nothing";
}

TEST_F(ConsumablesBar, ARepairKitPulsesOnlyForModulesThatMatter)
{
    Carry({Equipment::LargeRepairKit});
    UIEquipmentItemControl* kit = Button(0);
    // The cases run in order on one kit and nothing is healed in between, so damage adds up. A
    // damaged track and a damaged fuel tank together still give no pulse; the pulse starts when
    // the track is destroyed.
    const struct
    {
        std::uint8_t code;
        eExtrasTypes kind;
        bool pulse;
    } cases[] = {{kDamaged, EXTRA_LEFT_TRACK, false},
                 {kDamaged, EXTRA_FUEL_TANK, false},
                 {kDestroyed, EXTRA_LEFT_TRACK, true},
                 {kDamaged, EXTRA_ENGINE, true}};
    for (const auto& [code, kind, pulse] : cases)
    {
        Report(code, kind);
        EXPECT_EQ(kit->pulse, pulse) << "code " << int(code) << " on " << kind;
        EXPECT_TRUE(kit->enabled);
        // Troubles are kept apart from the pulse: the repair bit is set from the first case on,
        // even where the kit does not pulse, and the kit stays usable throughout.
        EXPECT_EQ(bar->GetTroubles() & EquipmentSlot::ABILITY_REPAIR, EquipmentSlot::ABILITY_REPAIR);
    }
}

TEST_F(ConsumablesBar, ARecoveryKitCoolingDownShowsTheSecondsLeftOnTheRealClock)
{
    Carry({Equipment::SmallRecoverKit, Equipment::Afterburning});
    // The third argument is the slot's stage and the last the seconds left. With 45 s left the
    // progress is 0.5, so the whole cool-down is 90 s.
    Avatar().updateVehicleAmmo(OfKind(Equipment::SmallRecoverKit).GetValue(), 1, kCooldown, 45);
    RunFrames(2);
    UIEquipmentItemControl* kit = Button(0);
    EXPECT_FALSE(kit->enabled);
    EXPECT_TRUE(kit->GetIcon()->grey);
    EXPECT_EQ(Frame(kit), UIEquipmentItemControl::FRAME_NOT_USABLE);
    EXPECT_TRUE(kit->GetCooldownOverlay()->GetVisible());
    EXPECT_EQ(Frame(kit->GetCooldownOverlay()), UIEquipmentItemControl::FRAME_OVERLAY_COOLDOWN);
    EXPECT_TRUE(kit->reversed);
    EXPECT_NEAR(kit->cooldownSource->GetCooldownProgress(), 0.5f, 0.01f);
    EXPECT_EQ(kit->GetSecondsText()->GetText(), L"45");

    // The game runs at half speed; the cool-down keeps to the wall clock.
    Pelma::SystemTimer::SetTimeScale(0.5f);
    // After 22.5 s of wall time 22.5 s are left, shown rounded up as 23. On the game's clock only
    // 11.25 s would have passed and the text would be 34.
    Advance(22.5f);
    EXPECT_EQ(kit->GetSecondsText()->GetText(), L"23");
    // Now 45.1 s have passed in all, and the text stops at 0 instead of going below it.
    Advance(22.6f);
    EXPECT_EQ(kit->GetSecondsText()->GetText(), L"0");
    // The time scale is shared by the whole process, so it is put back before the test goes on.
    Pelma::SystemTimer::SetTimeScale(1.0f);

    // Stage 0 with no time left is what makes the button ready again and hides the overlay.
    Avatar().updateVehicleAmmo(OfKind(Equipment::SmallRecoverKit).GetValue(), 1, 0, 0);
    RunFrames(2);
    EXPECT_FALSE(kit->GetCooldownOverlay()->GetVisible());
    EXPECT_EQ(Frame(kit), UIEquipmentItemControl::FRAME_READY);

    // Stage 4 is a consumable at work for 5 s: it has its own overlay, which does not run reversed
    // as the cool-down's does.
    Avatar().updateVehicleAmmo(OfKind(Equipment::Afterburning).GetValue(), 1, 4, 5);
    RunFrames(2);
    EXPECT_EQ(Frame(Button(1)->GetCooldownOverlay()), UIEquipmentItemControl::FRAME_OVERLAY_ACTIVE);
    EXPECT_FALSE(Button(1)->reversed);
}

TEST_F(ConsumablesBar, ASwitchedOffAbilityGreysEverySlotThatHasIt)
{
    Carry({Equipment::LargeMedkit, Equipment::SmallRecoverKit, Equipment::LargeRepairKit});
    // The first aid kit and the recovery kit both have the heal ability, so both go grey. The
    // repair kit in the third slot does not have it and stays enabled.
    bar->SetAbilityEnabled(EquipmentSlot::ABILITY_HEAL, false);
    RunFrames();
    for (std::size_t position : {0u, 1u})
    {
        EXPECT_FALSE(Button(position)->enabled) << position;
        EXPECT_TRUE(Button(position)->GetIcon()->grey) << position;
        EXPECT_EQ(Frame(Button(position)), UIEquipmentItemControl::FRAME_NOT_USABLE) << position;
    }
    EXPECT_TRUE(Button(2)->enabled);
    EXPECT_EQ(bar->GetEquipmentItemControl(EquipmentSlot::ABILITY_REPAIR), Button(2))
        << "by descriptor: the tool chest";
    // Asking for no ability must not match every slot.
    EXPECT_FALSE(bar->HasSlotWithAbility(EquipmentSlot::ABILITY_NONE));

    bar->SetAbilityEnabled(EquipmentSlot::ABILITY_HEAL, true);
    RunFrames();
    EXPECT_TRUE(Button(0)->enabled);
    EXPECT_FALSE(Button(0)->GetIcon()->grey);
}

TEST_F(ConsumablesBar, AConsumableBeyondTheThreeButtonsIsIgnoredAndLoggedOnce)
{
    // Two empty slots push the third consumable to slot 6 and a fourth to slot 7.
    Carry({Equipment::LargeMedkit, -1, -1, Equipment::LargeRepairKit, Equipment::HandExtinguisher});
    // Both repair kit and extinguisher find no button, yet there is a single warning.
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings().front(), HasSubstr("no button"));
    EXPECT_EQ(Frame(Button(1)), UIEquipmentItemControl::FRAME_INITIAL) << "no button takes it";
    EXPECT_EQ(Frame(Button(0)), UIEquipmentItemControl::FRAME_READY) << "nothing else lost";
    // A hurt commander still makes the kit on the first button pulse, so the surplus records have
    // not stopped later updates.
    Report(kDestroyed, EXTRA_COMMANDER);
    EXPECT_TRUE(Button(0)->pulse);
}
} // namespace
