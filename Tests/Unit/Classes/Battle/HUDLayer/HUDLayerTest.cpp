/*
 * Tests how the battle HUD assembles its widgets and rearranges them as options, arena periods and
 * tutorial steps change. Most tests build an ordinary or a training HUD through one helper, then
 * feed it periods, taps or timer ticks and inspect the resulting parents, positions and states.
 * The replay tests create the HUD themselves with its replay flag and read the recorded chart
 * data. Options are normally set before the HUD is built; a later change needs an explicit call to
 * the HUD.
 */
#include "Classes/Battle/HUD/HUDLayer.h"

#include "Classes/Battle/Controls/GearPad.h"
#include "Classes/Battle/Controls/JoypadAnalog.h"
#include "Classes/Battle/Controls/JoypadVar.h"
#include "Classes/Battle/Controls/UITransparentButton.h"
#include "Classes/Battle/Equipment/UIEquipmentControl.h"
#include "Classes/Battle/Equipment/UIShellSelectorControl.h"
#include "Classes/Battle/HUD/ShootButton.h"
#include "Classes/Battle/HUD/UIBottomHud.h"
#include "Classes/Battle/HUD/UIChatCommands.h"
#include "Classes/Battle/HUD/UIDebugInfoOverlay.h"
#include "Classes/Battle/HUD/UIFollowAimSwitchButton.h"
#include "Classes/Battle/HUD/UIFreeCameraZone.h"
#include "Classes/Battle/HUD/UIMinimap.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/Utils/Diagnostics/FrameDataIOHelper.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Render/FrameOcclusionQueryManager.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

#include <algorithm>

using Pelma::Vector2;

namespace
{
class HUD : public Testing::UITest
{
protected:
    // Loads the widgets first, then creates the minimap and delivers both option notifications, so
    // tests see the layout after the options have been applied. It adds a new HUD on each call and
    // overwrites the pointer, so a test that builds twice removes the old HUD first.
    HUDLayer* Build(bool training)
    {
        hud = Add<HUDLayer>();
        hud->LoadData(false, training);
        std::map<int, Pelma::AABBox2> none;
        hud->CreateMinimap("salt_flats", Vector2(), none, none);
        hud->OnDevOptionsChanged();
        hud->OnPlayerOptionsChanged();
        RunFrames();
        return hud;
    }

    // Requires the widget to be a direct child of the HUD. It says nothing about visibility: a
    // hidden widget still counts as attached.
    bool Attached(std::string_view name) const
    {
        const Pelma::UIControl* control = hud->FindByName(name);
        return control != nullptr && control->GetParent() == hud;
    }

    // The info object lives on the stack for the length of this call, with only its period set
    // here.
    void Period(std::int32_t period)
    {
        ArenaPeriodInfo info;
        info.period = period;
        hud->OnPeriodInfoUpdated(&info, true);
    }

    ~HUD() override { screen->RemoveAllControls(); }

    MapsList maps;
    GameOptions options;
    TimeScheduler scheduler;
    HUDLayer* hud = nullptr;
};

TEST_F(HUD, ANormalBattleAttachesEveryWidgetItsOptionsAskForAndATrainingBattleOnlyAFew)
{
    struct Case
    {
        const char* name;
        bool normal;
        bool training;
    };
    // The last three rows are expected in neither kind of battle. The exit button joins the HUD
    // when the player starts spectating, and the replay camera button belongs to a HUD created
    // with the replay flag.
    const Case cases[] = {{"menuButton", true, true},
                          {"chatButton", true, false},
                          {"zoomButton", true, false},
                          {"rightShoot", true, true},
                          {"leftShoot", true, false},
                          {"UIFollowAimSwitchButton", true, false},
                          {"UIFreeCameraZone", true, false},
                          {"playerTeamPanel", true, false},
                          {"enemyTeamPanel", true, false},
                          {"BattleStatusControl", true, false},
                          {"UIBattleNotifications", true, false},
                          {"UIBaseCapturePanel", true, true},
                          {"UIBottomHud", true, true},
                          {"UIFireIcon", true, true},
                          {"UILamp", true, true},
                          {"UIDestroyTimer", true, true},
                          {"squareLabel", true, true},
                          {"chatCommands", true, true},
                          {"UIMinimap", true, false},
                          {"fpsLabel", true, false},
                          {"pingLabel", true, false},
                          {"UIBeforeBattleCountdown", true, false},
                          {"ammo", true, false},
                          {"equipment_panel", true, false},
                          {"UIBattleTextChatDialog", false, false},
                          {"exitButton", false, false},
                          {"replayCameraButton", false, false}};
    // The player asks for the left shoot button and the free-camera zone as well.
    PlayerOptions& player = *options.GetPlayerOptions();
    // Committed before the first build, so the HUD loads with both choices in force and the table
    // can expect leftShoot and UIFreeCameraZone in the normal battle.
    player.Set(PLAYER_OPTIONS_LEFT_SHOOT_BUTTON, true);
    player.Set(PLAYER_OPTIONS_LOOKBACK, true);
    player.CommitChanges(false);
    for (const bool training : {false, true})
    {
        Build(training);
        for (const Case& c : cases)
        {
            EXPECT_EQ(Attached(c.name), training ? c.training : c.normal) << c.name << (training ? " in training" : "");
        }
        EXPECT_EQ(hud->GetActiveJoypad() != nullptr, !training) << "the tutorial brings the joypad itself";
        // The table expects rightShoot in training because it checks the parent only; visibility
        // needs this separate check.
        EXPECT_EQ(hud->GetRightShootButton()->GetVisible(), !training) << "attached, but hidden in training";
        if (training)
        {
            EXPECT_FALSE(hud->FindByName("chatCommands")->GetVisible()) << "the wheel too";
        }
        // Without this the training HUD would be added beside the normal one.
        hud->RemoveFromParent();
    }
}

TEST_F(HUD, TheChosenJoypadIsBuiltAndRebuiltFromTheOptions)
{
    PlayerOptions& player = *options.GetPlayerOptions();
    // The joypad kind comes from two places: the type is a player option that needs a commit, and
    // the analogue flag is a general option. Both must be set before the HUD builds or changes its
    // joypad.
    const auto choose = [&](PlayerOptions::eJoypadType type, bool analogue) {
        player.SetSelectedComboIndex(PLAYER_OPTIONS_JOYPAD_TYPE, type);
        player.CommitChanges(false);
        options.Set<bool>({"Analogue", "Joypad"}, analogue);
    };
    choose(PlayerOptions::JOYSTICK_STATIC, false);
    Build(false);
    ASSERT_NE(hud->GetVariableJoypad(), nullptr);
    EXPECT_TRUE(Attached("joypadStatic3"));

    choose(PlayerOptions::JOYSTICK_STATIC, true);
    // The HUD is told to swap explicitly. Afterwards the getter of the old kind must return null
    // and the new one must be the active joypad.
    hud->ChangeJoypadType();
    EXPECT_EQ(hud->GetVariableJoypad(), nullptr) << "the old stick is gone";
    EXPECT_FALSE(Attached("joypadStatic3"));
    ASSERT_NE(hud->GetAnalogJoypad(), nullptr);
    EXPECT_TRUE(Attached("joypadAn"));
    // The cast turns the control into its state provider base, so that both sides of the
    // comparison point to the same base object.
    EXPECT_EQ(hud->GetActiveJoypad(), static_cast<JoypadAnalogStateProvider*>(hud->GetAnalogJoypad()));

    choose(PlayerOptions::JOYSTICK_DISSECTED, true);
    hud->ChangeJoypadType();
    ASSERT_NE(hud->GetGearPad(), nullptr);
    EXPECT_EQ(hud->GetAnalogJoypad(), nullptr);
    EXPECT_EQ(hud->GetActiveJoypad(), static_cast<JoypadAnalogStateProvider*>(hud->GetGearPad()));

    hud->RemoveFromParent();
    // The dissected type is still chosen here, yet enabling the joypad in training must build the
    // analogue stick and no gear pad.
    Build(true);
    hud->EnableJoypad();
    EXPECT_EQ(hud->GetGearPad(), nullptr) << "the tutorial drives with the stick";
    EXPECT_TRUE(Attached("joypadAn"));
}

TEST_F(HUD, TheShellRowFollowsTheDrivingHandAndTheConsumablesBarItsOwnSide)
{
    struct Case
    {
        PlayerOptions::eHandLayout layout;
        PlayerOptions::eControlAlignment alignment;
        UIShellSelectorControl::eDirection shells;
        UIEquipmentControl::eDirection consumables;
    };
    // Rows one and two differ only in alignment, rows one and three only in layout. This shows
    // that the layout alone moves the shells and the alignment alone moves the consumables.
    const Case cases[] = {
        {PlayerOptions::LAYOUT_RIGHT_HANDED, PlayerOptions::CONTROL_ALIGNMENT_RIGHT,
         UIShellSelectorControl::DIRECTION_LEFT, UIEquipmentControl::DIRECTION_DEFAULT},
        {PlayerOptions::LAYOUT_RIGHT_HANDED, PlayerOptions::CONTROL_ALIGNMENT_LEFT,
         UIShellSelectorControl::DIRECTION_LEFT, UIEquipmentControl::DIRECTION_MIRRORED},
        {PlayerOptions::LAYOUT_LEFT_HANDED, PlayerOptions::CONTROL_ALIGNMENT_RIGHT,
         UIShellSelectorControl::DIRECTION_RIGHT, UIEquipmentControl::DIRECTION_DEFAULT},
    };
    PlayerOptions& player = *options.GetPlayerOptions();
    Build(false);
    // The first pass changes the options under a living HUD, the second creates a new HUD for each
    // case. The new one gets no option notification, so loading by itself must already apply both
    // directions.
    for (const bool rebuilt : {false, true})
    {
        for (const Case& c : cases)
        {
            player.SetSelectedComboIndex(PLAYER_OPTIONS_LAYOUT, c.layout);
            player.SetSelectedComboIndex(PLAYER_OPTIONS_CONTROL_ALIGNMENT, c.alignment);
            player.CommitChanges(false);
            if (rebuilt)
            {
                hud->RemoveFromParent();
                hud = Add<HUDLayer>();
                hud->LoadData(false, false);
            }
            else
            {
                hud->OnPlayerOptionsChanged();
            }
            EXPECT_EQ(hud->GetShellSelector()->GetDirection(), c.shells) << c.layout << c.alignment << rebuilt;
            EXPECT_EQ(hud->GetEquipmentControl()->GetDirection(), c.consumables) << c.layout << c.alignment << rebuilt;
        }
    }
}

// Walks through the periods in the order a waiting player meets them: waiting, countdown, a touch,
// then battle. The touch, not the countdown, ends the waiting layout, while the zoom stays
// disabled until the battle period arrives.
TEST_F(HUD, TheWaitingLayoutHidesTheButtonsAndATouchSlidesThemIntoTheBattleLayout)
{
    Build(false);
    const float offset = options.hud.chatMenuButtonsOffsetY;
    Pelma::UIButton* menu = hud->GetMenuButton();
    Pelma::UIButton* chat = hud->GetChatButton();
    EXPECT_EQ(menu->GetPosition().y, offset);

    Period(ArenaPeriodInfo::PERIOD_WAITING);
    // Both buttons move up by the menu button's height, which puts them above the top edge at y 0.
    EXPECT_EQ(menu->GetPosition().y, -menu->GetSize().y);
    EXPECT_EQ(chat->GetPosition().y, -menu->GetSize().y);
    EXPECT_TRUE(hud->IsBattleLayoutPending());
    EXPECT_EQ(hud->GetTeamPanelType(), HUDLayer::PANEL_FULL);
    Period(ArenaPeriodInfo::PERIOD_PREBATTLE);
    EXPECT_TRUE(hud->IsBattleLayoutPending()) << "the countdown leaves the waiting layout";
    EXPECT_TRUE(hud->GetZoomButton()->GetDisabled());

    Tap(Vector2(512.0f, 400.0f));
    EXPECT_FALSE(hud->IsBattleLayoutPending());
    EXPECT_FALSE(hud->GetInputEnabled()) << "the background takes no more touches";
    // The extra tenth of a second carries the clock past the end of the slide, so the final
    // positions are compared and not a step on the way.
    Advance(HUDLayer::kSlideSeconds + 0.1f);
    // The slide's target is the offset plus the button's own pivot height.
    EXPECT_NEAR(menu->GetPosition().y, offset + menu->GetPivotPoint().y, 1e-3f);
    EXPECT_NEAR(chat->GetPosition().y, offset + chat->GetPivotPoint().y, 1e-3f);
    EXPECT_EQ(hud->GetTeamPanelType(), HUDLayer::PANEL_COMPACT);
    EXPECT_EQ(options.GetMarkerOptions()->currentMode, MARKER_MODE_STANDARD);

    Period(ArenaPeriodInfo::PERIOD_BATTLE);
    EXPECT_FALSE(hud->GetZoomButton()->GetDisabled()) << "the zoom works once the battle runs";
}

TEST_F(HUD, JoiningARunningBattleNeverShowsTheWaitingLayout)
{
    Build(false);
    const Vector2 menu = hud->GetMenuButton()->GetPosition();
    Period(ArenaPeriodInfo::PERIOD_BATTLE);
    // Waits as long as a slide would take, so that a slide started by mistake would show as a
    // changed menu position.
    Advance(HUDLayer::kSlideSeconds + 0.1f);
    EXPECT_EQ(hud->GetMenuButton()->GetPosition(), menu);
    EXPECT_EQ(hud->GetTeamPanelType(), HUDLayer::PANEL_COMPACT);
    EXPECT_FALSE(hud->IsBattleLayoutPending());
}

// The same waiting period that moves the menu in a normal battle must leave it in place here; the
// zoom is the part that reacts.
TEST_F(HUD, InTrainingThePeriodsOnlyEnableTheZoom)
{
    Build(true);
    const Vector2 menu = hud->GetMenuButton()->GetPosition();
    Period(ArenaPeriodInfo::PERIOD_WAITING);
    EXPECT_EQ(hud->GetMenuButton()->GetPosition(), menu);
    EXPECT_FALSE(hud->IsBattleLayoutPending());
    EXPECT_TRUE(hud->GetZoomButton()->GetDisabled());
    Period(ArenaPeriodInfo::PERIOD_BATTLE);
    EXPECT_FALSE(hud->GetZoomButton()->GetDisabled());
}

TEST_F(HUD, ThePostMortemButtonsStandBelowTheMiddleWhileThePlayerSpectates)
{
    Build(false);
    const float scale = options.hud.postmortemButtonsScale;
    Pelma::UIButton* exit = hud->GetExitButton();
    // The exit button exists as soon as the HUD is built but has no parent until spectating
    // begins. Leaving that state detaches it again and does not destroy it.
    EXPECT_EQ(exit->GetParent(), nullptr);
    hud->OnPostMortem(true);
    EXPECT_EQ(exit->GetParent(), hud);
    EXPECT_EQ(exit->GetPosition(), Vector2(512.0f, 668.0f));
    // The arrows stand 200 times the scale to either side of the exit button. A scale of 0.5, for
    // example, would put them at x 612 and 412.
    EXPECT_EQ(hud->GetNextVehicleButton()->GetPosition(), Vector2(512.0f + 200.0f * scale, 668.0f));
    EXPECT_EQ(hud->GetPreviousVehicleButton()->GetPosition(), Vector2(512.0f - 200.0f * scale, 668.0f));
    EXPECT_EQ(exit->GetText(), L"To the garage");

    // Relies on the arrow being the first child of its button. Both buttons share the picture's
    // direction setting, where 1 flips it and 0 leaves it as drawn.
    const auto arrowOf = [](const Pelma::UIButton* button) { return button->GetChildren().front().Get(); };
    EXPECT_EQ(arrowOf(hud->GetNextVehicleButton())->GetBackground()->GetModification(), 1) << "mirrored";
    EXPECT_EQ(arrowOf(hud->GetPreviousVehicleButton())->GetBackground()->GetModification(), 0);

    hud->OnPostMortem(false);
    EXPECT_EQ(exit->GetParent(), nullptr);
    EXPECT_EQ(hud->GetNextVehicleButton()->GetParent(), nullptr);
}

TEST_F(HUD, HideHudHidesTheLabelsAndLeavesTheZoomWorkingButBlank)
{
    // The option must be set and the options updated before the HUD is built, because the test
    // sends no further change afterwards.
    options.Set<bool>({GENERAL_HIDE_HUD, GENERAL_GROUP}, true);
    options.UpdateOurOptions();
    Build(false);
    EXPECT_FALSE(hud->GetFpsLabel()->GetVisible());
    EXPECT_FALSE(hud->GetPingLabel()->GetVisible());
    UITransparentButton* zoom = hud->GetZoomButton();
    // The zoom button is blanked through its state: it is kept selected, and the background for
    // that state has no sprite. Hiding it would fail the visibility check below.
    EXPECT_TRUE(zoom->GetSelected());
    EXPECT_EQ(zoom->GetStateBackground(Pelma::UIControl::STATE_SELECTED)->GetSprite(), nullptr);
    EXPECT_TRUE(zoom->GetVisible());
}

TEST_F(HUD, TheDeveloperLabelsKeepClearOfTheEdgesAndCarryAShadow)
{
    Build(false);
    const Pelma::Rect screen = hud->GetGeometricData().GetUnrotatedRect();
    // The braced list needs one common element type, hence the cast on the third label. Unrotated
    // screen rectangles are compared, so the margins do not depend on the label's pivot.
    for (const Pelma::UIStaticText* label :
         {hud->GetFpsLabel(), hud->GetPingLabel(), static_cast<Pelma::UIStaticText*>(hud->GetSquareLabel())})
    {
        const Pelma::Rect rect = label->GetGeometricData().GetUnrotatedRect();
        EXPECT_GE(rect.x - screen.x, 8.0f) << label->GetName();
        // The gap on the right is the screen's right edge minus the label's. With a screen from 0
        // to 1024 and a label at 900 that is 100 wide, it is 24.
        EXPECT_GE(screen.x + screen.dx - rect.x - rect.dx, 8.0f) << label->GetName();
        EXPECT_GE(screen.y + screen.dy - rect.y - rect.dy, 8.0f) << label->GetName();
        EXPECT_GT(label->GetShadowColor().a, 0.5f) << label->GetName();
        EXPECT_NE(label->GetShadowOffset(), Vector2()) << label->GetName();
    }
}

TEST_F(HUD, TheFpsLabelShowsTheFramesOfTheLastTwoSeconds)
{
    Build(false);
    // 90 frames over two seconds give 45. Only the first digit is checked, because building the
    // HUD has already run frames that may be counted too.
    RunFrames(90);
    hud->OnTimer(&hud->GetFpsTimer());
    const std::wstring first = hud->GetFpsLabel()->GetText();
    EXPECT_THAT(first, testing::StartsWith(L"FPS: 4")) << "about 90 frames over two seconds";
    RunFrames(120);
    // 120 / 2 = 60 holds exactly only if the previous tick cleared the count; with the earlier 90
    // frames included it would be 105.
    hud->OnTimer(&hud->GetFpsTimer());
    EXPECT_EQ(hud->GetFpsLabel()->GetText(), L"FPS: 60");
}

TEST_F(HUD, ABattleThatIsNotReplayedHasNoChartTimer)
{
    Build(false);
    // The timers are inspected after the HUD has appeared. The missing chart timer follows from
    // building the HUD without the replay flag.
    hud->DidAppear();
    EXPECT_TRUE(hud->GetPingTimer().IsActive());
    EXPECT_TRUE(hud->GetFpsTimer().IsActive());
    EXPECT_FALSE(hud->GetChartTimer().IsActive());
}
} // namespace

namespace
{
TEST_F(HUD, InAReplayTheChartRecordsEachSecondAfterTheFirst)
{
    // The recorder is a shared instance, so it is set up before the replay HUD is created and
    // released at the end of the test.
    FrameDataIOHelper::Init(Pelma::FilePath(), "replay");
    hud = Add<HUDLayer>(true);
    hud->LoadData(false, false);
    EXPECT_NE(hud->FindByName("replayCameraButton"), nullptr);
    // Looks the series up afresh on each call, so the same expression can be checked before and
    // after a tick.
    const auto fps = [] {
        return FrameDataIOHelper::Find(FrameDataIOHelper::Instance()->dataMap, FrameDataIOHelper::FPS_DATA_TAG);
    };
    RunFrames(30);
    hud->OnTimer(&hud->GetChartTimer());
    EXPECT_TRUE(fps().empty()) << "the first second warms up";
    // The second tick must record just the frames since the first one. Were the 30 warm-up frames
    // carried over, the value would be 75.
    RunFrames(45);
    hud->OnTimer(&hud->GetChartTimer());
    EXPECT_THAT(fps(), testing::ElementsAre(45.0f));
    FrameDataIOHelper::Release();
}

TEST_F(HUD, InAReplayTheChartRecordsTheTranslucentLayersOverdraw)
{
    FrameDataIOHelper::Init(Pelma::FilePath(), "replay");
    hud = Add<HUDLayer>(true);
    hud->LoadData(false, false);
    // Uses up the first tick, which records nothing, so that the next tick yields the one value
    // under test.
    RunFrames(30);
    hud->OnTimer(&hud->GetChartTimer());
    const Pelma::Size2i framebuffer = Pelma::RenderManager::Instance()->GetFramebufferSize();
    const float pixels = static_cast<float>(framebuffer.dx) * static_cast<float>(framebuffer.dy);
    Pelma::FrameOcclusionQueryManager* queries = Pelma::FrameOcclusionQueryManager::Instance();
    ASSERT_NE(queries, nullptr);
    RunFrames(58);
    // Drawn in one frame, read by the HUD in the next.
    queries->AddFragments(Pelma::NMaterial::kTranslucentLayer, static_cast<Pelma::uint32>(pixels * 1.5f));
    // The alpha-test fragments are there to be ignored: counting them as well would give 250
    // percent.
    queries->AddFragments(Pelma::NMaterial::kAlphaTestLayer, static_cast<Pelma::uint32>(pixels));
    RunFrames(2);
    hud->OnTimer(&hud->GetChartTimer());
    const auto& overdraw =
        FrameDataIOHelper::Find(FrameDataIOHelper::Instance()->dataMap, FrameDataIOHelper::FRAG_DATA_TAG);
    ASSERT_EQ(overdraw.size(), 1u);
    // 1.5 times the screen's pixels makes 150 percent. The fragments came in a single frame, and
    // the result is not spread over the 60 frames of that second, which would give 2.5.
    EXPECT_NEAR(overdraw.front(), 150.0f, 0.01f) << "in percent of the screen";
    FrameDataIOHelper::Release();
}
} // namespace

namespace
{
TEST_F(HUD, TheGunInfoOverlayComesAndGoesWithItsOption)
{
    Build(false);
    hud->ShowOrHideGunInfoControls(true);
    UIDebugInfoOverlay* overlay = hud->GetGunInfoOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetParent(), hud);
    EXPECT_EQ(overlay->GetSize(), hud->GetSize());
    // A repeated request must keep the existing overlay, so switching the option on twice cannot
    // stack two of them.
    hud->ShowOrHideGunInfoControls(true);
    EXPECT_EQ(hud->GetGunInfoOverlay(), overlay) << "one overlay";
    hud->ShowOrHideGunInfoControls(false);
    EXPECT_EQ(hud->GetGunInfoOverlay(), nullptr);
    // Looks by name as well, since a cleared pointer alone would not prove that the overlay left
    // the HUD.
    EXPECT_EQ(hud->FindByName("UIDebugInfoOverlay"), nullptr);
}
} // namespace

namespace
{
// Calls the tutorial's switches one after another on a training HUD, checking for most of them
// that the part was missing or off beforehand. The widgets come in by different means: some become
// visible, others gain a parent.
TEST_F(HUD, TheTutorialsSwitchesBringInWhatTheTrainingBattleLeftOut)
{
    Build(true);
    EXPECT_FALSE(hud->IsSniperButtonEnabled());
    hud->EnableSniperButton();
    EXPECT_TRUE(hud->IsSniperButtonEnabled());

    EXPECT_FALSE(hud->IsShellTypeSelectorEnabled());
    hud->EnableShellTypeSelectorForTutorial();
    EXPECT_TRUE(hud->IsShellTypeSelectorEnabled());
    EXPECT_FALSE(hud->GetShellSelector()->GetInputEnabled()) << "shown, but not yet for the player's hand";

    EXPECT_EQ(hud->GetEquipmentContainer()->GetParent(), nullptr);
    // An empty ability flag is enough to attach the container, which already exists without a
    // parent.
    hud->EnableEquipmentForTutorialAbility(EquipmentSlot::eEquipmentAbilityFlag{});
    EXPECT_EQ(hud->GetEquipmentContainer()->GetParent(), hud);

    EXPECT_FALSE(hud->GetRightShootButton()->GetVisible());
    hud->EnableShootButtons();
    EXPECT_TRUE(hud->GetLeftShootButton()->GetVisible());
    EXPECT_TRUE(hud->GetRightShootButton()->GetVisible());

    EXPECT_EQ(hud->GetActiveJoypad(), nullptr);
    hud->EnableJoypad();
    EXPECT_NE(hud->GetActiveJoypad(), nullptr);

    ASSERT_EQ(hud->GetBottomHud()->GetParent(), hud);
    EXPECT_EQ(hud->GetDamagedModules(), hud->GetBottomHud()->GetDamagedModules());
    // The bottom HUD is detached from its parent, whereas the menu button below only turns
    // invisible and stays attached.
    hud->HideBottomHud();
    EXPECT_EQ(hud->GetBottomHud()->GetParent(), nullptr);
    hud->HideMenuButton();
    EXPECT_FALSE(hud->GetMenuButton()->GetVisible());
}
} // namespace

namespace
{
TEST_F(HUD, TheOpenWheelDisablesWhatLiesUnderItUntilAFrameAfterItCloses)
{
    Build(false);
    // The battle period enables the zoom, so that finding it disabled later can be put down to the
    // open wheel.
    Period(ArenaPeriodInfo::PERIOD_BATTLE);
    UIChatCommands* wheel = hud->GetChatCommands();
    wheel->SetDisabled(false);
    // The list is copied before the wheel opens, so the same controls are checked while it is open
    // and after it has closed.
    const std::vector<Pelma::UIControl*> covered = hud->GetCoveredControls();
    ASSERT_FALSE(covered.empty()) << "the consumables bar stands below the wheel";
    for (const Pelma::UIControl* neighbour : hud->GetWheelNeighbours())
    {
        const bool under = std::ranges::find(covered, neighbour) != covered.end();
        const Pelma::Rect rect = neighbour->GetGeometricData().GetUnrotatedRect();
        const Pelma::Rect wheelRect = wheel->GetGeometricData().GetUnrotatedRect();
        // Distance is measured between the bottom right corners of the two rectangles. The limit
        // is strict: with an addition of 20, a control offset by 180 and 240 is exactly 300 away
        // and does not count as covered.
        const Vector2 offset = Vector2(rect.x + rect.dx, rect.y + rect.dy) -
                               Vector2(wheelRect.x + wheelRect.dx, wheelRect.y + wheelRect.dy);
        EXPECT_EQ(under, offset.Length() < 280.0f + options.chatCommands.additionToDisableRadius)
            << neighbour->GetName();
    }

    Tap(wheel);
    ASSERT_TRUE(wheel->IsOpen());
    for (const Pelma::UIControl* control : covered)
    {
        EXPECT_TRUE(control->GetDisabled()) << control->GetName();
    }
    EXPECT_TRUE(hud->GetZoomButton()->GetDisabled());

    Tap(wheel);
    EXPECT_FALSE(wheel->IsOpen());
    // The controls come back a frame after the wheel closes, so checking them straight after the
    // tap would be too early.
    RunFrames();
    for (const Pelma::UIControl* control : covered)
    {
        EXPECT_FALSE(control->GetDisabled()) << control->GetName();
    }
    EXPECT_FALSE(hud->GetZoomButton()->GetDisabled());
}
} // namespace
