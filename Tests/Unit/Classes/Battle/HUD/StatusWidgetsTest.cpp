/*
 * Three status widgets are tested through their visibility, colours, texts and sounds as time
 * passes: a fire icon with its extinguisher, a blinking lamp and a destruction countdown. The fire
 * icon compares each equipment report with the one before, so the order of reports decides what it
 * shows. Tests of pure animation use Advance, while the extinguisher's delay needs Wait, which
 * also runs the time scheduler.
 */
#include "Classes/Battle/HUD/UIDestroyTimer.h"
#include "Classes/Battle/HUD/UIFireIcon.h"
#include "Classes/Battle/HUD/UILamp.h"
#include "Classes/Battle/Logic/EquipmentType.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

namespace
{
class StatusWidgets : public Testing::UITest
{
public:
    StatusWidgets() { items.Init(); }

    /// The consumable whose game id is `id`, in `count` and at `stage`.
    static EquipmentType Consumable(Equipment::EquipmentID id, unsigned count,
                                    EQUIPMENT_STAGES::Enum stage = EQUIPMENT_STAGES::READY)
    {
        // The cache is searched by game id, but the report is built from the compact descriptor of
        // the item found. An unknown id fails the test and yields a default report, so the caller
        // still runs on.
        for (const auto& [key, equipment] : VehicleCache::Instance()->GetEquipments())
        {
            if (equipment->tarvoId == id)
            {
                return EquipmentType(equipment->compactDescr, 0, count, stage, 0);
            }
        }
        ADD_FAILURE() << "no consumable " << id;
        return {};
    }

    /// Frame by frame, with the timers firing as the game's loop fires them.
    void Wait(float seconds)
    {
        // The division is cut to a whole number of frames and one is added, so the wait is never
        // shorter than asked.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds) + 1; ++frame)
        {
            RunFrames();
            scheduler.Update();
        }
    }

    MapsList maps;
    GameOptions options;
    Items items;
    TimeScheduler scheduler;
};

TEST_F(StatusWidgets, AnExtinguisherUsedOnAFireShowsBesideItAndTheIconGoesAMomentLater)
{
    UIFireIcon* fire = Add<UIFireIcon>();
    EXPECT_FALSE(fire->GetVisible());
    // This report and the next both have a count of 0, so between them there is no change that
    // could be taken for a use.
    fire->UpdateEquipment(Consumable(Equipment::HandExtinguisher, 0));
    fire->BurningUpdated(true);
    EXPECT_TRUE(fire->GetVisible());
    fire->UpdateEquipment(Consumable(Equipment::HandExtinguisher, 0));
    EXPECT_FALSE(fire->GetExtinguisher()->GetVisible()) << "its first report, even as used, shows nothing";

    // The kit has to be seen ready first, for its later cooldown to count as a use. The unknown
    // item in between must neither show the extinguisher nor disturb that remembered stage.
    fire->UpdateEquipment(Consumable(Equipment::SmallRecoverKit, 1, EQUIPMENT_STAGES::READY));
    fire->UpdateEquipment(EquipmentType(ItemCompactDescr(), 0, 0, EQUIPMENT_STAGES::COOLDOWN, 0))
        /* an item that the cache does not know */;
    EXPECT_FALSE(fire->GetExtinguisher()->GetVisible());
    fire->UpdateEquipment(Consumable(Equipment::SmallRecoverKit, 1, EQUIPMENT_STAGES::COOLDOWN));
    EXPECT_TRUE(fire->GetExtinguisher()->GetVisible()) << "from ready to used";

    // The fire is out, but the icon stays for more than 1 s and has gone by about 1.6 s, the sum
    // of the two waits.
    fire->BurningUpdated(false);
    EXPECT_TRUE(fire->GetVisible()) << "the extinguisher holds the icon up";
    Wait(1.0f);
    EXPECT_TRUE(fire->GetVisible());
    Wait(0.6f);
    EXPECT_FALSE(fire->GetVisible());

    // The new fire must clear the extinguisher left from the last one. With none showing, putting
    // this fire out hides the icon at once.
    fire->BurningUpdated(true);
    EXPECT_FALSE(fire->GetExtinguisher()->GetVisible()) << "a new fire";
    EXPECT_EQ(fire->GetGlow()->GetColor(), Pelma::Color::White);
    Advance(0.4f);
    EXPECT_LT(fire->GetGlow()->GetColor().a, 0.9f) << "the glow pulses";
    fire->BurningUpdated(false);
    EXPECT_FALSE(fire->GetVisible());
}

TEST_F(StatusWidgets, TheLampBlinksAsOftenAsItIsToldAndGoes)
{
    UILamp* lamp = Add<UILamp>();
    // The lamp blinks twice, each blink taking 1 s to light and 1 s to fade. Its alpha is
    // therefore 0 at the start, 1 at 1 s, 0 at 2 s and 1 again at 3 s, and the check at 4.1 s
    // comes just after the end.
    lamp->OnShowSixSense();
    EXPECT_TRUE(lamp->GetVisible());
    EXPECT_EQ(lamp->GetBackground()->GetColor().a, 0.0f);
    Advance(1.0f);
    EXPECT_NEAR(lamp->GetBackground()->GetColor().a, 1.0f, 0.05f) << "lit";
    Advance(1.0f);
    EXPECT_NEAR(lamp->GetBackground()->GetColor().a, 0.0f, 0.05f);
    Advance(0.5f);
    EXPECT_EQ(lamp->GetFlare()->GetBackground()->GetColor().a, 1.0f) << "the flare stays lit until the last fade";
    Advance(0.5f);
    EXPECT_NEAR(lamp->GetBackground()->GetColor().a, 1.0f, 0.05f) << "the second blink";
    Advance(1.1f);
    EXPECT_FALSE(lamp->GetVisible()) << "twice in 4 s, then gone";

    lamp->Show(0);
    // Even with no blinks the lamp is hidden by way of the frame updates, so they have to run
    // before the check.
    RunFrames(2);
    EXPECT_FALSE(lamp->GetVisible()) << "no blinks, hidden again at once";
}

TEST_F(StatusWidgets, TheLampSoundsTheSignalOfBeingSpottedEachTimeItLights)
{
    SfxSystem sfx;
    sfx.LoadGameSfx();
    const Pelma::SoundEvent* spotted = sfx.FindSound(SOUND_PLAYER_SIGHTED);
    ASSERT_NE(spotted, nullptr) << "the signal ships";
    IngameSoundNotifications notifications;
    notifications.EnableCategoryAll(true);
    Pelma::SoundSystem& sound = *Pelma::SoundSystem::Instance();
    sound.TakeStartedEvents();

    UILamp* lamp = Add<UILamp>();
    lamp->OnShowSixSense();
    RunFrames(2);
    // Taking the events also clears them, so the second check below sees just the sound of the
    // second showing.
    EXPECT_THAT(sound.TakeStartedEvents(), testing::ElementsAre(spotted->GetName()));
    lamp->Show(0);
    RunFrames(2);
    EXPECT_THAT(sound.TakeStartedEvents(), testing::ElementsAre(spotted->GetName())) << "even without blinks";
}

TEST_F(StatusWidgets, TheDestroyTimerWarnsWithAnIconAndCountsDownAtTheCriticalLevel)
{
    UIDestroyTimer* warning = Add<UIDestroyTimer>(Pelma::Rect());
    ASSERT_NE(warning->GetTimerText(), nullptr) << "the layout ships";
    ASSERT_NE(warning->GetIcon(), nullptr);
    EXPECT_FALSE(warning->GetIcon()->GetVisible());

    // The second argument is the level: 1 shows the icon alone, 2 adds the countdown and 0 hides
    // both. The waits after each change let the animations finish.
    warning->OnShowDestroyTimer(UIDestroyTimer::DESTROY_REASON_DROWNING, 1, 10.0f);
    Advance(0.4f);
    EXPECT_TRUE(warning->GetIcon()->GetVisible());
    EXPECT_FALSE(warning->GetTimerText()->GetVisible()) << "the warning level shows only the icon";

    warning->OnShowDestroyTimer(UIDestroyTimer::DESTROY_REASON_DROWNING, 2, 65.5f);
    RunFrames();
    EXPECT_TRUE(warning->GetTimerText()->GetVisible());
    // The 65.5 s are cut to whole seconds, 65, which reads as one minute and five.
    EXPECT_EQ(warning->GetTimerText()->GetText(), L"01:05");
    Advance(0.4f);
    // At the critical level the icon moves to a raised position, reached within the 0.4 s.
    EXPECT_EQ(warning->GetIcon()->GetPosition().y, UIDestroyTimer::kRaise);

    // Stepping down a level must also reset the progress to zero, not leave it where the countdown
    // stopped.
    warning->OnShowDestroyTimer(UIDestroyTimer::DESTROY_REASON_DROWNING, 1, 0.0f);
    Advance(0.4f);
    EXPECT_FALSE(warning->GetTimerText()->GetVisible()) << "back to the warning: the countdown goes";
    EXPECT_TRUE(warning->GetIcon()->GetVisible());
    EXPECT_EQ(warning->GetProgress(), 0.0f);

    // The clock runs 0.3 s past this countdown's end. The text must stop at zero rather than go
    // negative, and the progress must stop at 1.
    warning->OnShowDestroyTimer(UIDestroyTimer::DESTROY_REASON_DROWNING, 2, 0.2f);
    Advance(0.5f);
    EXPECT_EQ(warning->GetTimerText()->GetText(), L"00:00") << "past its end";
    EXPECT_EQ(warning->GetProgress(), 1.0f);
    warning->OnShowDestroyTimer(UIDestroyTimer::DESTROY_REASON_DROWNING, 0, 0.0f);
    Advance(0.7f);
    EXPECT_FALSE(warning->GetIcon()->GetVisible());
    EXPECT_FALSE(warning->GetTimerText()->GetVisible());
}
} // namespace
