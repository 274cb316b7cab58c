/*
 * Feeds simulated gamepad and touch input to the battle camera's controls and checks what reaches
 * the camera, the player's command listeners and the gun. In the main fixture, gamepad values
 * enter through InputSystem and touches through the screen, and a shared stepping method then
 * updates controller, joypad, scheduler and scene in a fixed order. Tests that need input to get
 * through first give the input layer its delegate. Most turns are read from the camera's
 * destination angle, which needs no wait for smoothing. A second fixture, with the player's own
 * vehicle, checks who supplies the gun's aiming point before a battle and during a playback.
 */
#include "Classes/Battle/Camera/CameraController.h"

#include "Classes/Battle/Camera/InputLayer.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Engine/Application/Input/InputSystem.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
/// What the player's commands reach.
class Commands : public InputController::OnPlayerShootListener,
                 public InputController::OnSmartZoomListener,
                 public InputController::OnAmmoSelectedListener,
                 public InputController::OnPlayerUseEquipmentListener,
                 public InputController::OnClipReloadListener
{
public:
    void OnPlayerShoot() override { log.push_back("shoot"); }
    void OnSmartZoom() override { log.push_back("zoom"); }
    void OnAmmoSelected(int index) override { log.push_back("shell " + std::to_string(index)); }
    void OnPlayerUseEquipment(int slot, eExtrasTypes) override { log.push_back("slot " + std::to_string(slot)); }
    void OnClipReload() override { log.push_back("reload"); }

    // One entry per call in order of arrival, so a test can match which commands came and also how
    // many times.
    std::vector<std::string> log;
};

class Controls : public Testing::BattleSceneTest
{
protected:
    Controls()
    {
        camera = scene->GetCamera();
        model = scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get());
        // The camera refuses the sniper mode while it has no owner, so the zoom test depends on
        // this.
        camera->SetOwner(model);
        controller = std::make_unique<CameraController>(scene.Get());
        controller->LoadResources(&input, screen->GetRect());
        controller->SetupCameraModes();
        controller->InitZoomControls();
        // Comes after the controller, whose pointer it takes.
        layer = Add<InputLayer>(controller.get(), screen->GetRect(), &input);
        layer->OnDevOptionsChanged();
        for (const int event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
        {
            // Logs the mode events as they fire, so a test can check that each switch was
            // announced once and in order.
            camera->GetEvents()->AddEvent(event, {[this, event] { events.push_back(event); }});
        }
    }

    ~Controls() override
    {
        // The layer was given pointers to the controller and the input, so it leaves the screen
        // while both still exist.
        screen->RemoveAllControls();
        controller->UnloadResources(&input);
        // Lets go of whatever a test left pressed, as the button test does with A and B.
        InputSystem::Instance()->ReleaseAll();
    }

    void Listen()
    {
        input.shootListeners.insert(&commands);
        input.ammoSelectedListeners.insert(&commands);
        input.useEquipmentListeners.insert(&commands);
        input.clipReloadListeners.insert(&commands);
    }

    void Key(GamepadDevice::eElement element, float value)
    {
        InputSystem::Instance()->SendGamepadElement(element, value);
    }

    /// The battle screen's order: the controller, then the scene and its camera.
    void Frames(float seconds, float frame = kFrameSeconds)
    {
        // The small slack absorbs rounding in the summed frame times, which could otherwise add a
        // frame. Frames(kFrameSeconds) therefore runs exactly one step: 0 is below the limit, one
        // whole frame is not.
        for (float waited = 0.0f; waited < seconds - 1e-4f; waited += frame)
        {
            controller->Update(frame);
            input.joypadController->Update(frame);
            // Set before the scheduler's Update, which is given no time of its own.
            SystemTimer::realFrameDelta = frame;
            scheduler.Update();
            scene->Update(frame);
            RunFrames();
        }
    }

    /// Degrees that the view turns to the right while the right stick is held over so many seconds of frames so long,
    /// until it has come to rest.
    float StickTurn(float seconds, float frame)
    {
        const float before = camera->GetXAngle();
        Key(GamepadDevice::ELEMENT_RIGHT_STICK_X, 1);
        Frames(seconds, frame);
        Key(GamepadDevice::ELEMENT_RIGHT_STICK_X, 0);
        // A second without input lets the smoothed angle catch up. The result is read from
        // GetXAngle, where the view really points, and not from its destination.
        Frames(1.0f, frame);
        return camera->GetXAngle() - before;
    }

    /// A drag to the right that the controller sees frame by frame.
    void DragRight()
    {
        // Moves 100 units in ten steps with a frame after each, then one more frame after the
        // release: eleven frames in all, which matters to tests that count time.
        Press({600, 400});
        for (int step = 1; step <= 10; ++step)
        {
            Move({600.0f + step * 10, 400});
            Frames(kFrameSeconds);
        }
        Release({700, 400});
        Frames(kFrameSeconds);
    }

    GameCamera* camera = nullptr;
    TankModel* model = nullptr;
    InputController input;
    std::unique_ptr<CameraController> controller;
    InputLayer* layer = nullptr;
    Commands commands;
    std::vector<int> events;
};

TEST_F(Controls, TheGamepadsButtonsIssueThePlayersCommandsOncePerPress)
{
    Listen();
    Key(GamepadDevice::ELEMENT_RIGHT_TRIGGER, 1);
    EXPECT_TRUE(commands.log.empty()) << "no delegate yet";
    // Brought back to zero so that the next 1 is a new press and not the same one still held.
    Key(GamepadDevice::ELEMENT_RIGHT_TRIGGER, 0);

    layer->SetDelegate(input.dragPinchCapture.Get());
    Key(GamepadDevice::ELEMENT_RIGHT_TRIGGER, 1); // Space
    // A repeated value with no release between is not a second press: the log holds a single
    // "shoot".
    Key(GamepadDevice::ELEMENT_RIGHT_TRIGGER, 1);
    Key(GamepadDevice::ELEMENT_RIGHT_TRIGGER, 0);
    Key(GamepadDevice::ELEMENT_BUTTON_Y, 1); // 4
    Key(GamepadDevice::ELEMENT_BUTTON_Y, 0);
    // The shoulder changes what Y does: Y is pressed twice, yet "slot 3" stands in the log only
    // once.
    Key(GamepadDevice::ELEMENT_RIGHT_SHOULDER, 1); // E held
    Key(GamepadDevice::ELEMENT_BUTTON_Y, 1);
    Key(GamepadDevice::ELEMENT_BUTTON_Y, 0);
    Key(GamepadDevice::ELEMENT_BUTTON_A, 1); // 1
    // The shoulder comes up while A is still down. A is then released and pressed anew, this time
    // without the shoulder.
    Key(GamepadDevice::ELEMENT_RIGHT_SHOULDER, 0);
    Key(GamepadDevice::ELEMENT_BUTTON_A, 0);
    Key(GamepadDevice::ELEMENT_BUTTON_A, 1);
    Key(GamepadDevice::ELEMENT_BUTTON_B, 1); // 2
    EXPECT_THAT(commands.log, testing::ElementsAre("shoot", "slot 3", "shell 0", "shell 2", "slot 5", "reload"));
}

TEST_F(Controls, ADragToTheRightAndTheRightArrowBothTurnTheCameraRight)
{
    layer->SetDelegate(input.dragPinchCapture.Get());
    const float before = camera->GetXAngleDest();
    DragRight();
    const float dragged = camera->GetXAngleDest() - before;
    EXPECT_GT(dragged, 0);

    // Measured afresh from where the drag left the camera, so the stick has to turn it further
    // right by itself.
    const float fromHere = camera->GetXAngleDest();
    Key(GamepadDevice::ELEMENT_RIGHT_STICK_X, 1);
    Frames(0.2f);
    Key(GamepadDevice::ELEMENT_RIGHT_STICK_X, 0);
    Frames(kFrameSeconds);
    EXPECT_GT(camera->GetXAngleDest(), fromHere);
}

TEST_F(Controls, TheRightStickTurnsTheViewAsFarAtTwentyFramesASecondAsAtSixty)
{
    layer->SetDelegate(input.dragPinchCapture.Get());
    // Each measurement starts from the same angle, so that only the frame rate differs between
    // them.
    camera->SetXAngle(10, true);
    const float atSixty = StickTurn(1.5f, 1.0f / 60);
    // About 140 degrees a second with the shipped options, the stick's acceleration included.
    EXPECT_GT(atSixty, 180);
    // At 20 frames a second 1.5 s is 30 frames, but at 15 it is 22.5, so the loop runs 23 frames
    // and holds the stick for 1.533 s. That is about 2.2 percent longer, which the 3 percent
    // tolerance has to cover.
    for (const float framesASecond : {30.0f, 20.0f, 15.0f})
    {
        camera->SetXAngle(10, true);
        EXPECT_NEAR(StickTurn(1.5f, 1 / framesASecond), atSixty, atSixty * 0.03f) << framesASecond;
    }
}

TEST_F(Controls, TheJoypadsStripTurnsNoCameraOnItsSideOfTheLayoutUntilThePlayerIsDead)
{
    layer->SetDelegate(input.dragPinchCapture.Get());
    BattleControlsLayout& layout = *GameOptions::Instance()->GetBattleControlsLayout();
    layout.LoadLayout();
    // The layer takes its touch area from the layout and the player's options here, so it must be
    // called again after either changes, as is done below for the left-handed case.
    layer->SetupRect();
    const float strip = layout.GetLeftArea().dx;
    const float width = screen->GetSize().x;
    // Together these bounds make each drag step longer than one unit, as it is a fortieth of the
    // strip, and keep a strip at the left edge from overlapping one at the right.
    ASSERT_GT(strip, 40);
    ASSERT_LT(strip, width / 2);
    // A drag that stays inside a strip's width from where it starts.
    const auto turns = [this, strip](float x) {
        const float before = camera->GetXAngleDest();
        const float step = strip / 40;
        Press({x, 400});
        for (int each = 1; each <= 10; ++each)
        {
            Move({x + each * step, 400});
            Frames(kFrameSeconds);
        }
        Release({x + 10 * step, 400});
        Frames(kFrameSeconds);
        return camera->GetXAngleDest() != before;
    };
    // A drag covers a quarter of the strip's width. This one runs from a quarter to half of the
    // left strip, and the one on the right from three quarters to half a strip's width before the
    // screen's edge, so neither leaves its strip.
    const float left = strip / 4;
    const float right = width - strip * 3 / 4;

    EXPECT_FALSE(turns(left));
    EXPECT_TRUE(turns(right));

    // A left-handed layout has its joypad at the right.
    GameOptions::Instance()->GetPlayerOptions()->leftHanded = true;
    layer->SetupRect();
    EXPECT_TRUE(turns(left));
    EXPECT_FALSE(turns(right));

    // The dead drive nothing: the whole screen turns the camera.
    layer->OnPostMortem(true);
    // Tried on the right, where the left-handed joypad blocked the same drag a moment ago.
    EXPECT_TRUE(turns(right));
    GameOptions::Instance()->GetPlayerOptions()->leftHanded = false;
}

TEST_F(Controls, TheZoomCommandTogglesTheSniperViewAtItsOffset)
{
    // From here on a new field of view is reached over time instead of at once.
    camera->SetFovImmediate(false);
    input.SmartZoom();
    EXPECT_EQ(camera->GetMode(), GameCamera::MODE_SNIPER);
    // Longer than the three seconds that the change takes. The sniper view then stands at 70 * 20
    // / 40 = 35 degrees, half of the arcade view.
    Frames(3.2f);
    EXPECT_NEAR(camera->GetFovAnimated(), 70 * 20 / 40.0f, 0.01f);

    input.SmartZoom();
    Frames(3.2f);
    EXPECT_EQ(camera->GetMode(), GameCamera::MODE_ARCADE);
    EXPECT_NEAR(camera->GetFovAnimated(), 70, 0.01f);
    EXPECT_THAT(events, testing::ElementsAre(GameCamera::EVENT_SNIPER_MODE, GameCamera::EVENT_ARCADE_MODE));
}

TEST_F(Controls, HoldingTheLeftShoulderLooksAboutAndDragsWaitTillItIsReleased)
{
    layer->SetDelegate(input.dragPinchCapture.Get());
    // Records how far one ordinary drag turns the camera, as the yardstick for the drag after the
    // release.
    const float start = camera->GetXAngleDest();
    DragRight();
    const float oneDrag = camera->GetXAngleDest() - start;
    Key(GamepadDevice::ELEMENT_LEFT_SHOULDER, 1); // Q
    EXPECT_TRUE(controller->IsFreeCameraRotating());
    const float before = camera->GetXAngleDest();
    DragRight();
    EXPECT_FLOAT_EQ(camera->GetXAngleDest(), before) << "the camera does not hear drags meanwhile";
    Key(GamepadDevice::ELEMENT_RIGHT_STICK_X, 1);
    Frames(0.2f);
    Key(GamepadDevice::ELEMENT_RIGHT_STICK_X, 0);
    Frames(kFrameSeconds);
    EXPECT_GT(camera->GetXAngleDest(), before) << "the arrows still turn it";

    // A shoulder that eases back through low values: it listens to drags once again, and only once.
    for (const float value : {0.3f, 0.1f, 0.0f, 0.2f, 0.0f})
    {
        Key(GamepadDevice::ELEMENT_LEFT_SHOULDER, value);
    }
    EXPECT_FALSE(controller->IsFreeCameraRotating());
    const float released = camera->GetXAngleDest();
    DragRight();
    // Had the values wavering around zero hooked the camera up to drags twice, this drag would
    // turn it about twice as far, well outside the 2 percent.
    EXPECT_NEAR(camera->GetXAngleDest() - released, oneDrag, std::abs(oneDrag) * 0.02f) << "the same drag, as far";
}

TEST_F(Controls, AtDeathTheCameraTurnsToStopShortOfTheKillerRisesAndIgnoresInputAtFirst)
{
    layer->SetDelegate(input.dragPinchCapture.Get());
    camera->SetXAngle(0, true);
    // The killer at 90 degrees, level: the camera, on the lesser side, stops 10 short.
    controller->StartPostmortemAnimation({1, 0, 0});
    EXPECT_NEAR(camera->GetXAngleDest(), 80, 0.01f);
    EXPECT_NEAR(camera->GetYAngleDest(), 0, 0.01f);
    EXPECT_EQ(camera->GetRotationSmoothingMode(), GameCamera::ROTATION_SMOOTHING_SPRING);

    // The time adds up over the following steps: 0.5 s, the eleven frames of the drag, then 0.4 s
    // give the camera its full second to rise, and 0.5 s more take it past the 1.5 s during which
    // input is ignored.
    Frames(0.5f);
    DragRight();
    EXPECT_TRUE(controller->IsPostMortemAnimation()) << "input waits for 1.5 s";
    EXPECT_NEAR(camera->GetXAngleDest(), 80, 0.01f);
    Frames(0.4f);
    EXPECT_NEAR(camera->GetVerticalOffset(), 3, 0.01f) << "3 m at 3 m a second";
    Frames(0.5f);
    EXPECT_TRUE(controller->IsPostMortemAnimation()) << "a drag during the wait is not kept for later";

    // The same gesture that was dropped earlier now ends the animation, because the wait is over.
    DragRight();
    EXPECT_FALSE(controller->IsPostMortemAnimation());
}

/// The player's own battle, for what the camera hands the gun.
class BeforeTheBattle : public Testing::OwnVehicleScene
{
protected:
    BeforeTheBattle() { cameraController.SetGameLogic(facade.get()); }
    // Runs while the facade, a member of the base class, still exists, so the controller never
    // holds a dead pointer.
    ~BeforeTheBattle() override { cameraController.SetGameLogic(nullptr); }

    PlayerController player;
    CameraController cameraController{scene.Get()};
};

TEST_F(BeforeTheBattle, TheGunAimsWhereTheCameraLooksAndDuringAPlaybackWhereTheRecordingAimed)
{
    VehicleGunRotator* rotator = facade->GetVehicleGunRotator();
    ASSERT_NE(rotator, nullptr);
    cameraController.InitCameraBeforeBattle();
    // Outside a playback the gun takes its aiming point from the player's controller.
    EXPECT_EQ(rotator->GetAimingPointProvider(), player.GetAimingPointProvider());

    // A recording of no records is enough to be playing back.
    NQWrapper::CreateNQApp();
    {
        // The handler needs the entities of the NQApp connection, so the app is created first. The
        // inner scope destroys the replay and the handler before DestroyNQApp takes the app away.
        ReplayMessageHandler handler{NQApp::Instance()->GetConnection().entities()};
        ReplayController replay;
        // The four header words fill the first 16 of these 36 bytes and the rest stay zero.
        std::string file(36, '\0');
        const std::uint32_t header[] = {0x12343210, 28, 16, 0xFFFFFFFF};
        std::memcpy(file.data(), header, sizeof(header));
        ASSERT_TRUE(replay.startPlayback(WriteDocument("replays/empty.frwreplay", file).GetStringValue()));
        ASSERT_EQ(replay.GetMode(), ReplayController::MODE_PLAYBACK);
        // The provider is chosen during this call, so it has to be repeated once the playback
        // runs.
        cameraController.InitCameraBeforeBattle();
        EXPECT_EQ(rotator->GetAimingPointProvider(), &replay);
        EXPECT_TRUE(rotator->IsRotationEnabled());
        replay.stop();
        // The rotator outlives the replay, which is destroyed at the end of this scope, so it must
        // not keep pointing to it.
        rotator->SetAimingPointProvider(nullptr);
    }
    NQWrapper::DestroyNQApp();
}
} // namespace
