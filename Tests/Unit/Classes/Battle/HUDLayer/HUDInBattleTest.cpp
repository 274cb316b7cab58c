/*
 * Runs the HUD in replay mode against a real battle facade and camera, and checks that its camera
 * button toggles who steers. The fixture connects camera, HUD and facade before running a frame,
 * and takes them apart in the destructor.
 */
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gmock/gmock.h>

namespace
{
/// The HUD of a battle that is played back, attached to the battle and its camera.
class ReplayHUD : public Testing::OwnVehicleBattle
{
public:
    ReplayHUD()
    {
        camera = Pelma::MakeRef<GameCamera>();
        facade->SetCamera(camera.Get());
        hud = Add<HUDLayer>(true);
        hud->LoadData(false, false);
        const std::map<int, Pelma::AABBox2> none;
        hud->CreateMinimap("salt_flats", Pelma::Vector2(), none, none);
        hud->SetGameLogic(facade.get());
        RunFrames();
    }

    ~ReplayHUD() override
    {
        // Detaches the HUD from the battle while both still exist, before the controls are
        // removed.
        hud->SetGameLogic(nullptr);
        screen->RemoveAllControls();
    }

    Pelma::RefPtr<GameCamera> camera;
    HUDLayer* hud = nullptr;
};

TEST_F(ReplayHUD, TheReplayCameraButtonTakesTheCameraFromTheRecordingAndGivesItBack)
{
    const auto* button = hud->FindByName<Pelma::UIButton>("replayCameraButton");
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GetParent(), hud);
    ASSERT_FALSE(camera->IsReplayCamera());
    Tap(button);
    EXPECT_TRUE(camera->IsReplayCamera()) << "the recording drives the camera";
    // The same button toggles, so a second tap must restore the state asserted before the first.
    Tap(button);
    EXPECT_FALSE(camera->IsReplayCamera()) << "the viewer's touches drive it again";
}
} // namespace
