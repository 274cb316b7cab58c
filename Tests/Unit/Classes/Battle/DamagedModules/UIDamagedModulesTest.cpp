/*
 * Checks the panels of damaged devices and crew on the battle screen. Damage goes in the way the
 * server reports it, through the avatar, and the tests read back the icons' frames, the repair
 * overlay and whether a panel has a parent. A recording listener stands in for the HUD and keeps
 * the order in which panels are placed and removed. The panel sees the battle only while game
 * logic is attached, so a test chooses whether damage comes before or after the attach.
 */
#include "Classes/Battle/DamagedModules/UIDamagedModules.h"

#include "Classes/Battle/DamagedModules/DamagePanelsChangeListener.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <string>
#include <vector>

namespace
{
using Panels = std::vector<std::string>;

/// Takes a removed panel off the screen at once, as the bottom HUD does when it does not animate.
struct RecordingListener final : DamagePanelsChangeListener
{
    void PlaceDamagedParts(Pelma::UIControl*, Pelma::UIControl*) override { calls.push_back("place devices"); }
    void PlaceDamagedCrew(Pelma::UIControl*, Pelma::UIControl*) override { calls.push_back("place crew"); }
    // The listener has to take the panel off its parent itself, since the tests check for a null
    // parent after a removal.
    void RemoveDamagedParts(Pelma::UIControl* devices, Pelma::UIControl*) override
    {
        calls.push_back("remove devices");
        devices->RemoveFromParent();
    }
    void RemoveDamagedCrew(Pelma::UIControl*, Pelma::UIControl* crew) override
    {
        calls.push_back("remove crew");
        crew->RemoveFromParent();
    }
    Panels calls;
};

// The server's damage codes used here.
constexpr std::uint8_t kDamaged = 4;
constexpr std::uint8_t kDestroyed = 5;
constexpr std::uint8_t kHealed = 19;
constexpr std::uint8_t kRepairProgress = 7;

class DamagePanel : public Testing::OwnVehicleBattle
{
public:
    DamagePanel()
    {
        bottom = Add<Pelma::UIControl>(Pelma::Rect(0.0f, 600.0f, 1024.0f, 168.0f));
        panel = Pelma::MakeRef<UIDamagedModules>(bottom);
        panel->OnDevOptionsChanged(&options);
        panel->AddDamagePanelsChangeListener(&listener);
    }
    // The panel lets go of the battle and of the listener here, while both still exist: members
    // and the base fixture are destroyed only after this body.
    ~DamagePanel() override
    {
        panel->SetGameLogic(nullptr);
        panel->RemoveDamagePanelsChangeListener(&listener);
    }

    void Attach() { panel->SetGameLogic(facade.get()); }
    void Report(std::uint8_t code, eExtrasTypes kind) { Avatar().showVehicleDamageInfo(kTank, code, kind, 0); }

    // Finds an icon by the kind it watches, not by its place. One icon may watch several kinds, as
    // both tracks share one, so two kinds can give the same pointer. Null means that no icon
    // watches the kind.
    UIDamagedModules::DamagedModuleControl* Device(eExtrasTypes kind) const
    {
        for (const auto& icon : panel->GetDeviceIcons())
        {
            if (icon->IsWatching(kind))
            {
                return icon.Get();
            }
        }
        return nullptr;
    }
    UIDamagedModules::DamagedEntityControl* Crew(eExtrasTypes kind) const
    {
        for (const auto& icon : panel->GetCrewIcons())
        {
            if (icon->IsWatching(kind))
            {
                return icon.Get();
            }
        }
        return nullptr;
    }
    static int Frame(const Pelma::UIControl* icon) { return icon->GetBackground()->GetFrame(); }

    Pelma::UIControl* bottom = nullptr;
    Pelma::RefPtr<UIDamagedModules> panel;
    RecordingListener listener;
};

TEST_F(DamagePanel, AnEngineDamagedDestroyedAndHealedChangesItsFrameAndPlacesTheDevicePanelOnce)
{
    Attach();
    EXPECT_EQ(panel->GetDevicePanel()->GetParent(), nullptr) << "nothing hit, nothing shown";
    // The same report twice: the second must not place the panel again, so one call is recorded.
    Report(kDamaged, EXTRA_ENGINE);
    Report(kDamaged, EXTRA_ENGINE);
    // The pictures of one device lie seven frames apart: the engine has 5 when whole, 12 damaged
    // and 19 destroyed, the gun 2, 9 and 16.
    EXPECT_EQ(Frame(Device(EXTRA_ENGINE)), 12);
    EXPECT_NE(panel->GetDevicePanel()->GetParent(), nullptr);
    EXPECT_EQ(listener.calls, Panels{"place devices"});

    Report(kDestroyed, EXTRA_ENGINE);
    EXPECT_EQ(Frame(Device(EXTRA_ENGINE)), 19);
    Report(kHealed, EXTRA_ENGINE);
    EXPECT_EQ(Frame(Device(EXTRA_ENGINE)), 5);
    // The engine was the only device hit, so healing it empties the panel and has it removed.
    EXPECT_EQ(listener.calls, (Panels{"place devices", "remove devices"}));
    EXPECT_EQ(Frame(Device(EXTRA_GUN)), 2) << "the other icons keep their frames";
}

TEST_F(DamagePanel, ADestroyedGunBlinksAndARepairRaisesItsDamagedPictureFromTheBottom)
{
    Attach();
    Report(kDestroyed, EXTRA_GUN);
    UIDamagedModules::DamagedModuleControl* gun = Device(EXTRA_GUN);
    const Pelma::Vector2 size = gun->GetSize();
    EXPECT_EQ(Frame(gun), 16);
    ASSERT_EQ(gun->GetRepairOverlay()->GetParent(), gun);
    // Before any repair progress the overlay is a strip 6 points high along the icon's bottom
    // edge.
    EXPECT_EQ(gun->GetRepairOverlay()->GetRect(), Pelma::Rect(0.0f, size.y - 6.0f, size.x, 6.0f));
    EXPECT_TRUE(gun->IsAnimating(0)) << "blinking";
    // Four blinks of 0.6 s.
    Advance(2.3f);
    // The blinks last 4 * 0.6 = 2.4 s: 2.3 s is just short of the end, and 0.2 s more is past it.
    EXPECT_TRUE(gun->IsAnimating(0));
    Advance(0.2f);
    EXPECT_FALSE(gun->IsAnimating(0));
    Report(kDestroyed, EXTRA_GUN);
    EXPECT_FALSE(gun->IsAnimating(0)) << "still destroyed: the blink is not started again";

    // The third argument packs the kind into the low byte and the progress in percent above it.
    // The last one is the time the rest of the repair takes, here 4 s.
    Avatar().updateVehicleMiscStatus(kTank, kRepairProgress, EXTRA_GUN | (50 << 8), 4.0f);
    RunFrames();
    // The overlay's top climbs from size.y - 6 at no progress to 7 at full. For an icon 46 points
    // high that is from 40 to 7, so half way is 40 + 0.5 * (7 - 40) = 23.5.
    const float halfWay = (size.y - 6.0f) + 0.5f * (7.0f - (size.y - 6.0f));
    EXPECT_NEAR(gun->GetRepairOverlay()->GetPosition().y, halfWay, 0.2f);
    EXPECT_NEAR(gun->GetRepairOverlay()->GetSize().y, size.y - halfWay, 0.2f);
    Advance(2.0f);
    // Two of the four seconds cover half of what was left: in the same example (23.5 + 7) / 2 =
    // 15.25. The overlay moves on by itself, with no further report.
    EXPECT_NEAR(gun->GetRepairOverlay()->GetPosition().y, (halfWay + 7.0f) / 2.0f, 0.3f);
    Advance(2.1f);
    EXPECT_EQ(gun->GetRepairOverlay()->GetRect(), Pelma::Rect(0.0f, 7.0f, size.x, size.y - 7.0f));

    // A repaired gun comes back as damaged, not whole. That report must drop the overlay, restore
    // the colour the blink changed and stop what still animates.
    Report(kDamaged, EXTRA_GUN);
    EXPECT_EQ(gun->GetRepairOverlay()->GetParent(), nullptr);
    EXPECT_EQ(Frame(gun), 9);
    EXPECT_EQ(gun->GetBackground()->GetColor(), Pelma::Color::White);
    EXPECT_FALSE(gun->IsAnimating());
}

TEST_F(DamagePanel, TheTracksIconShowsTheWorseTrackAndTheRepairOfTheOneItShows)
{
    Attach();
    Report(kDestroyed, EXTRA_LEFT_TRACK);
    Report(kDamaged, EXTRA_RIGHT_TRACK);
    UIDamagedModules::DamagedModuleControl* tracks = Device(EXTRA_RIGHT_TRACK);
    // Both tracks share one icon, so either kind finds it.
    ASSERT_EQ(tracks, Device(EXTRA_LEFT_TRACK));
    EXPECT_EQ(Frame(tracks), 17) << "the destroyed one stays shown";
    Report(kDestroyed, EXTRA_RIGHT_TRACK);
    EXPECT_EQ(Frame(tracks), 17);
    EXPECT_EQ(tracks->GetRepairOverlay()->GetParent(), tracks);

    // The repair of the track it shows moves the strip; the other's only when it is further behind.
    Avatar().updateVehicleMiscStatus(kTank, kRepairProgress, EXTRA_RIGHT_TRACK | (40 << 8), 6.0f);
    const float at40 = tracks->GetRepairOverlay()->GetPosition().y;
    // The left track at 60 is ahead of the right one at 40, so the strip stays where it is.
    Avatar().updateVehicleMiscStatus(kTank, kRepairProgress, EXTRA_LEFT_TRACK | (60 << 8), 4.0f);
    EXPECT_EQ(tracks->GetRepairOverlay()->GetPosition().y, at40);
    // At 20 the left track is the one further behind, and the strip drops to it: a greater y is a
    // lower top edge. No frame runs in between, so the strip is set at once by the report.
    Avatar().updateVehicleMiscStatus(kTank, kRepairProgress, EXTRA_LEFT_TRACK | (20 << 8), 8.0f);
    EXPECT_GT(tracks->GetRepairOverlay()->GetPosition().y, at40);
}

TEST_F(DamagePanel, ACrewMemberContusedBeforeTheHudAttachesIsShownInARowBuiltOnce)
{
    // The report comes before the attach, so the panel can learn of it only from the state the
    // battle already holds.
    Report(kDestroyed, EXTRA_DRIVER);
    Attach();
    ASSERT_NE(Crew(EXTRA_DRIVER), nullptr);
    EXPECT_EQ(Frame(Crew(EXTRA_DRIVER)), 12);
    EXPECT_NE(panel->GetCrewPanel()->GetParent(), nullptr);
    EXPECT_EQ(listener.calls, Panels{"place crew"});
    for (const auto& icon : panel->GetCrewIcons())
    {
        // The crew row has no icon for either radioman.
        EXPECT_FALSE(icon->IsWatching(EXTRA_RADIOMAN_1) || icon->IsWatching(EXTRA_RADIOMAN_2));
    }

    const std::size_t crew = panel->GetCrewIcons().size();
    // Detaching and attaching again must reuse the row. The icon list and the panel's children are
    // both counted, since either could grow alone.
    panel->SetGameLogic(nullptr);
    Attach();
    EXPECT_EQ(panel->GetCrewIcons().size(), crew) << "a second attach adds no row";
    EXPECT_EQ(panel->GetCrewPanel()->GetChildren().size(), crew);
}

TEST_F(DamagePanel, ForcedHiddenPanelsAreTakenAwayAndComeBackWhenReleased)
{
    Attach();
    Report(kDestroyed, EXTRA_COMMANDER);
    Report(kDamaged, EXTRA_FUEL_TANK);
    listener.calls.clear();
    // The first flag hides the crew panel, the second the device panel. Only the crew panel goes,
    // though both have something to show.
    panel->SetForcedPanelInvisibility(true, false);
    EXPECT_EQ(listener.calls, Panels{"remove crew"});
    panel->SetForcedPanelInvisibility(false, false);
    EXPECT_EQ(listener.calls, (Panels{"remove crew", "place crew"}));

    // The player's death hides the controls: both panels go.
    listener.calls.clear();
    // The own tank is the first entry, the one killed. Both panels were showing, so both removals
    // are recorded, the crew first.
    Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED,
                                            OC::Dumps(OC::Tup{static_cast<int>(kTank), static_cast<int>(kEnemy), 0}));
    EXPECT_EQ(listener.calls, (Panels{"remove crew", "remove devices"}));
    EXPECT_EQ(panel->GetDevicePanel()->GetParent(), nullptr);
    EXPECT_EQ(panel->GetCrewPanel()->GetParent(), nullptr);
}

TEST_F(DamagePanel, ReportsForKindsWithoutAnIconAndAMissingListenerChangeNothingElse)
{
    panel->RemoveDamagePanelsChangeListener(&listener);
    Attach();
    Report(kDestroyed, EXTRA_GUN);
    EXPECT_NE(panel->GetDevicePanel()->GetParent(), nullptr) << "added to the container all the same";
    EXPECT_TRUE(listener.calls.empty());
    // A repair report for a crew member has no overlay to move and must simply be passed over.
    panel->UpdateModuleRepair(PlayerVehicle().GetExtraByIndex(EXTRA_COMMANDER), 50, 1.0f);
    EXPECT_EQ(UIDamagedModules::GetFrameInfo(EXTRA_RADIO).frame, 0);
    // 400 is cast from a plain number to stand for a kind the table does not know. Like the radio
    // it gives frame 0.
    EXPECT_EQ(UIDamagedModules::GetFrameInfo(static_cast<eExtrasTypes>(400)).frame, 0);

    panel->SetAdditionalScale(1.5f);
    EXPECT_EQ(panel->GetAdditionalScale(), 1.5f);
    // A frame is run to see that the panel still updates at the new scale.
    RunFrames();
}
} // namespace
