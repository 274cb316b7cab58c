/*
 * Checks that the battle screen loads, appears, lets go of its battle and unloads in a fixed
 * order, and that the HUD and the training behave on a screen built that way. The expected steps
 * are lists of texts, compared with what the screen writes to the log. Reading the steps also
 * empties the log, so a test reads once before the action it measures and once after. Loading has
 * to come before appearing, and the facade is there only from appearing until the battle is left.
 */
#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/UIActiveEquip.h"
#include "Classes/Battle/HUD/UIEnemyDamagedModules.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Store/OptionsFile.h"
#include "Classes/ScreenId.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Unit/Classes/Battle/Screens/BattleOnScreen.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace
{
using Steps = std::vector<std::string>;

// What the battle screen must do, in the order in which it must do it.

/// Everything a battle needs, built behind the loading screen.
const Steps kLoading = {"tank material quality",
                        "keyboard cleared",
                        "input controller",
                        "vehicle list",
                        "scene",
                        "camera controller",
                        "input layer",
                        "chat-command animations",
                        "world UI layer",
                        "HUD",
                        "in-battle menu",
                        "level",
                        "vehicle models",
                        "effects",
                        "levels of detail",
                        "collision world",
                        "destructibles",
                        "tank-direction indicator",
                        "controllers",
                        "wait until ready"};

/// The developer options, read when the screen appears and whenever they change.
const Steps kDeveloperOptions = {"chat-command animations configured",
                                 "gestures read",
                                 "aiming info",
                                 "analytics test mode",
                                 "debug charts",
                                 "camera and scene read",
                                 "touch highlights",
                                 "zoom controls",
                                 "views read",
                                 "collision debug drawing",
                                 "tank indicator laid out",
                                 "multi-touch"};

/// The facade is made with everything listening before anything is told of the battle's state.
const Steps kFacade = {"post-mortem listeners", "facade",           "attach",           "battle events",
                       "camera events",         "camera listeners", "presence delegate"};

// The whole run of steps while the screen appears, with the facade and the developer options
// spliced in where they fall. The order of the list is the order the log must show, so a step that
// moves in the screen has to move here too.
Steps Appearing()
{
    Steps steps = {"frame rate", "commands", "client ready", "base flags", "minimap"};
    steps.insert(steps.end(), kFacade.begin(), kFacade.end());
    steps.insert(steps.end(), {"gun chart", "fog", "camera modes", "developer functions", "tank direction and sight",
                               "arena delegate", "tank models", "option delegates"});
    steps.insert(steps.end(), kDeveloperOptions.begin(), kDeveloperOptions.end());
    // A battle that was left early is let go right after "battle screen", so the test for that
    // case cuts the list at this name; the three steps behind it are not expected before the
    // leaving.
    steps.insert(steps.end(), {"scene adjusted", "battle results", "battle screen", "gestures", "time out of battle",
                               "screen timer"});
    return steps;
}

/// The battle left: the views let go of it.
const Steps kLeaving = {"controls cleared",  "gun chart removed",
                        "camera released",   "sound notifications off",
                        "options saved",     "post-mortem listeners",
                        "presence delegate", "camera and battle events",
                        "camera listeners",  "detach",
                        "facade deleted",    "wait message"};

// The camera controller is deleted before the scene is released, so the scene must have dropped
// its pointer to it by then; the test of leaving and unloading checks this.
const Steps kUnloading = {"screen emptied",           "camera controller deleted",
                          "views released",           "joypad and developer options released",
                          "controllers deleted",      "scene released",
                          "input controller deleted", "context released"};

/// A real battle shown on a real battle screen, whose steps are read from the log.
class BattleScreenOrder : public Testing::BattleOnScreen
{
public:
    using BattleOnScreen::BattleOnScreen;

    /// The steps logged since the last call.
    Steps TakeSteps()
    {
        constexpr std::string_view kMark = "BattleScreen step: ";
        Steps steps;
        for (const std::string& line : log.All())
        {
            // The mark may stand anywhere in the line, and only the text behind it is kept: a line
            // that ends in "BattleScreen step: camera released" gives "camera released". Lines
            // without the mark are skipped.
            if (const std::size_t at = line.find(kMark); at != std::string::npos)
            {
                steps.push_back(line.substr(at + kMark.size()));
            }
        }
        // This drops the skipped lines as well, so nothing logged before this call can be looked
        // up in the log afterwards.
        log.Clear();
        return steps;
    }

    void Load() { battleScreen->LoadResources(); }

    /// As the engine calls it once the screen has found that it can appear; the test has no connection that is up.
    void Appear()
    {
        battleScreen->WillAppear();
        // A failed ASSERT returns from this helper alone, and the calling test runs on.
        ASSERT_NE(battleScreen->GetGameLogic(), nullptr) << "the screen appears with its facade";
    }

    void LeaveBattle() { Context().GetBattle()->OnAvatarEntityLeave(&Avatar()); }

    // Nothing on this path is checked for null, so the screen must be loaded first: the scene is
    // built by the loading.
    FollowAimController* FollowAim() const { return battleScreen->GetScene()->GetCamera()->GetFollowAimController(); }

    /// The battle shown on the screen that the game registers as its battle screen, through which markers are found.
    void ShowRegistered()
    {
        // The registration comes first, so the screen can already be found by its id while it
        // loads and appears.
        Pelma::UIScreenManager::Instance()->RegisterScreen(SCREEN_BATTLE, battleScreen.Get());
        Load();
        Appear();
    }

    /// The aim passes straight through the enemy, from 20 m before it, and the aim assistant locks on to it; nothing
    /// else picks it as a target.
    void LockOnEnemy()
    {
        const VehicleGameLogic* enemy = Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);
        // The lock needs the enemy's model for its centre, so the battle has to be loaded before
        // this is called.
        ASSERT_TRUE(enemy != nullptr && enemy->GetTankModel() != nullptr);
        const Pelma::Vector3 centre = enemy->GetTankModel()->GetCenter();
        // The start lies 20 m back along the same axis as the direction, so the ray start + 20 *
        // (0, 1, 0) meets the centre exactly.
        FollowAim()->UpdateFollowCamera(kFrameSeconds, {0.0f, 1.0f, 0.0f}, centre - Pelma::Vector3(0.0f, 20.0f, 0.0f),
                                        1.0f, {});
        ASSERT_EQ(FollowAim()->GetFollowedVehicleId(), kEnemy);
    }
};

TEST_F(BattleScreenOrder, LoadingBuildsTheBattleInItsOrder)
{
    // Throws away what the fixture's constructor may have logged, so the comparison starts with
    // the loading itself.
    TakeSteps();
    Load();
    EXPECT_EQ(TakeSteps(), kLoading);
    // The scene keeps the camera controller from the loading on.
    ASSERT_NE(battleScreen->GetScene(), nullptr);
    // Both must be the same object, not merely two controllers that are there.
    EXPECT_EQ(battleScreen->GetScene()->GetCameraController(), battleScreen->GetCameraController());
}

TEST_F(BattleScreenOrder, AppearingAttachesEverythingBeforeTheBattleMayBeLeft)
{
    Load();
    TakeSteps();
    Appear();
    EXPECT_EQ(TakeSteps(), Appearing());
}

TEST_F(BattleScreenOrder, LeavingLetsTheViewsGoAndUnloadingTakesTheRestApart)
{
    Load();
    Appear();
    TakeSteps();
    constexpr char kLocalOptions[] = "~doc:/localOptions.yaml";
    // With the old file gone, the one found after the leaving can only have been written by it.
    DeleteOptionsFile(kLocalOptions);
    LeaveBattle();
    EXPECT_EQ(TakeSteps(), kLeaving);
    EXPECT_NE(LoadOptionsFile(kLocalOptions), nullptr) << "the player's local options are saved";
    // The facade goes with the battle, while the screen still keeps its scene until it is
    // unloaded.
    EXPECT_EQ(battleScreen->GetGameLogic(), nullptr);
    EXPECT_EQ(battleScreen->GetScene()->GetCamera()->GetGunRotator(), nullptr) << "no rotator of a battle that went";

    GameScene* scene = battleScreen->GetScene();
    // Unloading releases the screen's hold on the scene. This extra reference keeps the scene
    // alive so that its controller pointer can be read afterwards, and the Release at the end
    // balances it.
    scene->Retain();
    battleScreen->UnloadResources();
    EXPECT_EQ(TakeSteps(), kUnloading);
    EXPECT_EQ(scene->GetCameraController(), nullptr) << "the scene forgets the controller that is deleted";
    scene->Release();
}

TEST_F(BattleScreenOrder, ABattleLeftWhileTheScreenAppearsIsLeftOnceEverythingIsAttached)
{
    Load();
    // Left after the screen was found able to appear, before it has made its facade.
    LeaveBattle();
    // Drops the steps of the loading, and anything the early leaving logged, so that only the
    // appearing is measured.
    TakeSteps();
    // Called directly, not through Appear, which asserts that there is a facade: here it is
    // already gone when the call returns.
    battleScreen->WillAppear();
    const Steps steps = TakeSteps();
    // The search finds the leaving steps only as one unbroken run in their order; a step of
    // another kind between them leaves the result empty.
    const auto leaving = std::ranges::search(steps, kLeaving);
    ASSERT_FALSE(leaving.empty()) << "the battle is left on this screen";
    // Everything logged ahead of that run, which must be the appearing up to the point where the
    // leaving is taken up.
    const Steps before(steps.begin(), leaving.begin());
    const Steps appearingUntilLeft = [] {
        Steps all = Appearing();
        // The + 1 keeps "battle screen" itself, since the end of a range is not part of it.
        return Steps(all.begin(), std::ranges::find(all, "battle screen") + 1);
    }();
    EXPECT_EQ(before, appearingUntilLeft);
    EXPECT_EQ(battleScreen->GetGameLogic(), nullptr);
}

TEST_F(BattleScreenOrder, TheBattleDrawsItsVehiclesAtItsOwnQualityWhateverTheGarageSet)
{
    const Pelma::FastName tank("Tank");
    graphics.ReloadSettings();
    // A made-up name set before the loading: if the loading left the quality alone, this name
    // would still be there and the comparison below would fail.
    Pelma::QualitySettingsSystem::Instance()->SetCurMaterialQuality(tank, Pelma::FastName("garage's quality"));
    Load();
    const std::string battleQuality = graphics.GetLevel().tankInBattle;
    // Guards the comparison, which would say little if the detected level named no quality.
    ASSERT_FALSE(battleQuality.empty());
    EXPECT_EQ(Pelma::QualitySettingsSystem::Instance()->GetCurMaterialQuality(tank).c_str(), battleQuality);
}

TEST_F(BattleScreenOrder, AnEnemyThatTheCameraFollowsShowsItsDamagedModulesUntilTheFollowingStops)
{
    ShowRegistered();
    const UIEnemyDamagedModules* modules = battleScreen->GetUILayer()->FindVehicleUIObject(kEnemy)->GetDamagedModules();
    // The panel has to start hidden, or its being shown after the lock would prove nothing.
    ASSERT_FALSE(modules->shown);

    LockOnEnemy();
    EXPECT_TRUE(modules->shown);
    FollowAim()->StopFollowMode();
    EXPECT_FALSE(modules->shown);
}

TEST_F(BattleScreenOrder, WithNeverOrAlwaysTheFollowedEnemyKeepsTheDamagedModulesThatTheOptionGivesIt)
{
    ShowRegistered();
    VehicleUIObject* marker = battleScreen->GetUILayer()->FindVehicleUIObject(kEnemy);
    // Each option is paired with the visibility it must hold before, during and after the lock.
    // The pass ends with the following stopped, so the second option starts without a lock.
    for (const auto [display, shown] : {std::pair{PlayerOptions::DAMAGED_MODULES_NEVER, false},
                                        std::pair{PlayerOptions::DAMAGED_MODULES_ALWAYS, true}})
    {
        options.GetPlayerOptions()->damagedModulesDisplay = display;
        // The option is written straight into the options object, so the marker is told of the
        // change by hand.
        marker->OnPlayerOptionsChanged();
        ASSERT_EQ(marker->GetDamagedModules()->shown, shown) << display;

        LockOnEnemy();
        EXPECT_EQ(marker->GetDamagedModules()->shown, shown) << display << ": the lock changes nothing";
        FollowAim()->StopFollowMode();
        EXPECT_EQ(marker->GetDamagedModules()->shown, shown) << display << ": nor does its release";
    }
}

TEST_F(BattleScreenOrder, AnEnemyShowsTheConsumableItAlreadyRunsWhenItsModelIsMade)
{
    // The enemy has been running a timed consumable since just before the battle's models were made.
    Pelma::UIScreenManager::Instance()->RegisterScreen(SCREEN_BATTLE, battleScreen.Get());
    Load();
    const NQApp* app = NQApp::Instance();
    MemoryOStream value;
    value << std::uint32_t{1};
    EquipmentStateInfo{.extraType = EXTRA_BERSERK,
                       .state = UIActiveEquip::STATE_FIRST_PHASE,
                       .stateTime = static_cast<std::uint64_t>(app != nullptr ? app->GetServerTime() : 0.0)}
        .addToStream(value);
    // The bytes are passed with their length, because binary data may hold zeros that would cut a
    // plain C string short. The change comes after the loading and before the appearing, so the
    // consumable is already running when the screen attaches to the battle.
    ChangeVehicleProperty(kEnemy, 10, std::string(value.data(), value.size()));
    Appear();
    const VehicleUIObject* enemy = battleScreen->GetUILayer()->FindVehicleUIObject(kEnemy);
    ASSERT_TRUE(enemy != nullptr && enemy->GetActiveEquip() != nullptr);
    EXPECT_NE(enemy->GetActiveEquip()->FindHolder(EXTRA_BERSERK), nullptr);
}

TEST_F(BattleScreenOrder, AFingerThatTheSystemTakesAwayFadesItsMark)
{
    Load();
    Appear();
    Pelma::UIEvent touch;
    touch.id = 3;
    touch.phase = Pelma::UIEvent::PHASE_BEGAN;
    touch.point = {100.0f, 100.0f};
    // Marks are drawn only with the developer's switch on.
    options.SetValue({GENERAL_HIGHLIGHT_TOUCHES, GENERAL_GROUP}, Pelma::VariantType(true));
    // The screen reads the developer options when it appears and when it is told of a change, so
    // the new value needs this call to count.
    battleScreen->OnDevOptionsChanged();
    battleScreen->SystemInput(&touch);
    Pelma::UIControl* mark = battleScreen->FindByName("touchHighlight");
    // The mark must be there first, or finding none at the end would pass without any fading.
    ASSERT_NE(mark, nullptr);
    touch.phase = Pelma::UIEvent::PHASE_CANCELLED;
    // A cancelled touch has its own entry and does not pass through SystemInput. The time advanced
    // next lets the fade run to its end.
    battleScreen->SystemInputCancelled(&touch);
    Advance(0.6f);
    EXPECT_EQ(battleScreen->FindByName("touchHighlight"), nullptr) << "the mark has faded and gone";
}
/// The battle that teaches a new player.
class TrainingScreen : public BattleScreenOrder
{
public:
    // TEST_F needs a constructor without arguments, so the arena type is fixed here; the plain
    // fixture takes the default of BattleOnScreen, which is 1.
    TrainingScreen()
        : BattleScreenOrder(ARENA_GUI_TYPE::TRAINING)
    {
    }
};

TEST_F(TrainingScreen, AFinishedTrainingAsksToLeaveOnEveryFrameUntilTheBattleIsLeft)
{
    Load();
    TutorialController* tutorial = battleScreen->GetTutorialController();
    ASSERT_NE(tutorial, nullptr) << "made with the screen's loading";
    Appear();
    tutorial->Start();
    // The training's time runs out, and the player closes its closing dialog.
    battleScreen->GetGameLogic()->battleEvents->OnBattleFinished();
    Pelma::UIControl* closing = battleScreen->FindByName("tutorialFinish");
    ASSERT_NE(closing, nullptr);
    closing->PerformEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE);
    ASSERT_TRUE(tutorial->IsFinished());

    // The server has not answered: the request goes again on each frame.
    AccountSingleton& account = *AccountSingleton::Instance();
    for (int frame = 0; frame < 3; ++frame)
    {
        // Cleared by hand before each frame, so a true value after Update can only come from a
        // request made in that frame; a single request on the first frame would fail at frame 1.
        account.arenaInProgress = false;
        battleScreen->Update(kFrameSeconds);
        EXPECT_TRUE(account.arenaInProgress) << "frame " << frame;
    }
}

TEST_F(TrainingScreen, AClosingDialogClosedBeforeTheBattlesEndIsHeardStaysClosed)
{
    Load();
    TutorialController* tutorial = battleScreen->GetTutorialController();
    ASSERT_NE(tutorial, nullptr);
    Appear();
    tutorial->Start();
    // The player is destroyed while the bots live, and closes the dialog before the end of the battle comes after.
    BattleEvents& events = *battleScreen->GetGameLogic()->battleEvents;
    const ClientArena& arena = *Context().GetClientArena();
    const ArenaVehicleInfo* own = arena.GetVehicleInfo(arena.GetPlayerVehicleId());
    ASSERT_NE(own, nullptr);
    // The own vehicle's death alone must open the closing dialog, as the end of the battle is not
    // announced until the dialog has been closed.
    events.OnVehicleKilled(own, nullptr, 0, true);
    Pelma::UIControl* closing = battleScreen->FindByName("tutorialFinish");
    ASSERT_NE(closing, nullptr);
    closing->PerformEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE);
    // This late end would be a second reason to open the dialog; the training has to remember that
    // it was closed.
    events.OnBattleFinished();
    EXPECT_EQ(battleScreen->FindByName("tutorialFinish"), nullptr) << "no second dialog to close";
    EXPECT_TRUE(tutorial->IsFinished()) << "the battle is left";
}
} // namespace
