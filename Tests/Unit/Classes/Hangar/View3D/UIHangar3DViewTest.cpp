/*
 * Drives the 3D hangar view through simulated touches, frames and scheduler ticks, then reads the
 * results back from the scene's camera, its named parts and its sound and particle components. The
 * fixture loads items and sounds, adds the view to the test screen and opens a hangar scene before
 * a test body runs. Gestures only feed input; the camera settles while Wait runs the clock, so
 * tests alternate a gesture with a wait before measuring. Vehicles go in through SelectTank and
 * appear once loading has been given time.
 */
#include "Classes/Hangar/View3D/UIHangar3DView.h"

#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Hangar/View3D/HangarCameraTuning.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
constexpr char kHangar[] = "~res:/3d/Maps/hangarlow/hv01.sc2";
constexpr char kPremiumHangar[] = "~res:/3d/Maps/hangar/hv1.sc2";
constexpr Vector2 kMiddle = {512, 384};
// Far enough from the starting point for the first move of a gesture to count as a drag rather
// than a tap.
constexpr Vector2 kBeyondDragThreshold = {40, 0};

class Hangar3DView : public Testing::UITest
{
protected:
    // Items and sounds are ready before the view exists, and the options are applied before the
    // scene opens, so the first frames already have a camera with the tuned start values.
    Hangar3DView()
    {
        items.Init();
        sfx.LoadGameSfx();
        view = Add<UIHangar3DView>();
        view->SetRect(screen->GetRect());
        view->OnDevOptionsChanged();
        view->SetHangarScene(kHangar);
        RunFrames();
    }

    // The controls go while the fixture's items, sounds and scheduler are still alive: a
    // destructor's body runs before the members are destroyed.
    ~Hangar3DView() override { screen->RemoveAllControls(); }

    // Ticks the scheduler before each frame and rounds up to whole frames, so a wait is never
    // shorter than asked. Zero seconds runs no frame at all.
    void Wait(float seconds)
    {
        for (float waited = 0; waited < seconds; waited += kFrameSeconds)
        {
            scheduler.Update();
            RunFrames();
        }
    }

    // The 0.2 seconds let the model finish loading, so callers can look for its parts straight
    // away. A null vehicle empties the stand.
    void Show(const RefPtr<VehicleDescr>& vehicle, bool destroyed = false)
    {
        view->SelectTank(vehicle.Get(), destroyed);
        Wait(0.2f);
    }

    /// The points of a drag count from where it was recognised as one.
    void Turn(const Vector2& points, bool coast = false)
    {
        constexpr int kSteps = 10;
        // The finger lands 40 points left of the middle and step 0 moves it to the middle, which
        // uses up the threshold. The remaining ten steps then carry exactly the requested points,
        // 10 each for {100, 0}.
        Press(kMiddle - kBeyondDragThreshold);
        for (int step = 0; step <= kSteps; ++step)
        {
            Move(kMiddle + points * (float(step) / kSteps));
        }
        // Resting for 0.3 seconds before lifting lets the finger's speed die away, so the camera
        // stops where the drag ended. With coast the finger lifts while still moving.
        Advance(coast ? 0.0f : 0.3f);
        Release(kMiddle + points);
    }

    // Moves two fingers symmetrically about the middle and leaves both down, so that a test can
    // look at the zoom while it is held. ReleasePinch has to follow before anything that expects
    // the fingers to be gone.
    void Pinch(float fromDistance, float toDistance)
    {
        constexpr int kSteps = 40;
        Press(kMiddle - Vector2(fromDistance / 2, 0), 1);
        Press(kMiddle + Vector2(fromDistance / 2, 0), 2);
        for (int step = 1; step <= kSteps; ++step)
        {
            const Vector2 half(Lerp(fromDistance, toDistance, float(step) / kSteps) / 2, 0);
            Move(kMiddle - half, 1);
            Move(kMiddle + half, 2);
        }
        Wait(1);
    }

    void ReleasePinch()
    {
        Release(kMiddle, 1);
        Release(kMiddle, 2);
    }

    const Camera& GetCamera() const { return *view->GetScene()->GetCurrentCamera(); }
    // The sign of y is turned so that a drag to the right raises the angle: the start at (6.645,
    // -6.645) reads as 45. Results lie between -180 and 180, so expectations beyond that need a
    // full turn added or taken away.
    float GetYaw() const { return RadToDeg(std::atan2(-GetCamera().GetPosition().y, GetCamera().GetPosition().x)); }
    Entity* FindPart(std::string_view name) const { return view->GetScene()->FindByName(name); }
    Vector3 GetPartSize(std::string_view name) const
    {
        return FindPart(name)->GetRenderObject()->GetBoundingBox().GetSize();
    }

    bool IsLoadingShown() const { return screen->FindByName("LoadingControl") != nullptr; }

    TimeScheduler scheduler;
    MapsList maps;
    GameOptions options;
    SfxSystem sfx;
    Items items;
    // Not an owning pointer; it is set once the screen has taken the view in.
    UIHangar3DView* view = nullptr;
};

TEST_F(Hangar3DView, TheShippedOptionsHoldTheTuningThatTheCameraStartsWith)
{
    EXPECT_TRUE(HangarCameraTuning::FromOptions() == HangarCameraTuning());
}

TEST_F(Hangar3DView, TheCameraStartsAtItsDefaultPlaceAndADragTurnsItHalfADegreeAPoint)
{
    // These are 10 units of distance at 20 degrees of height and 45 of yaw: 10 * sin 20 = 3.420,
    // and 10 * cos 20 = 9.397, which split evenly over x and y gives 6.645.
    EXPECT_NEAR(GetCamera().GetPosition().x, 6.645f, 0.001f);
    EXPECT_NEAR(GetCamera().GetPosition().y, -6.645f, 0.001f);
    EXPECT_NEAR(GetCamera().GetPosition().z, 3.420f, 0.001f);

    Turn({100, 0});
    Wait(1);
    EXPECT_NEAR(GetYaw(), 45 + 50, 0.01f);

    // At half a degree a point this asks for 150 degrees downwards, so the limit decides: 10 * sin
    // 10 = 1.736.
    Turn({0, -300});
    Wait(1);
    EXPECT_NEAR(GetCamera().GetPosition().z, 1.736f, 0.001f) << "no lower than ten degrees";
}

TEST_F(Hangar3DView, APanelOnTheRightMovesTheVehicleIntoTheMiddleOfWhatItLeavesFree)
{
    const Rect viewport(0, 0, view->GetSize().x, view->GetSize().y);
    // Projects the world's origin, the point the camera turns round, and returns where it falls
    // across the view.
    const auto centreOnScreen = [&] {
        Vector2 onScreen;
        EXPECT_TRUE(GetCamera().GetOnScreenPosition({0, 0, 0}, viewport, onScreen));
        return onScreen.x;
    };
    const float whole = centreOnScreen();
    // Covering a strip on the right moves the middle of the free part left by half the strip. In a
    // view 1024 wide the panel is 358.4 and the shift 179.2.
    const float panel = viewport.dx * 0.35f;
    view->SetCoveredOnTheRight(panel);
    // No frame runs between the call and this check, so the shift has to reach the camera at once.
    EXPECT_NEAR(centreOnScreen(), whole - panel / 2, 1.0f);
    Turn({100, 0});
    Wait(1);
    EXPECT_NEAR(centreOnScreen(), whole - panel / 2, 1.0f) << "while the camera turns round it";
    view->SetCoveredOnTheRight(0);
    EXPECT_NEAR(centreOnScreen(), whole, 1.0f);
}

TEST_F(Hangar3DView, AFlickCoastsAtLimitedSpeedAndMovesWithinOneFrameDoNot)
{
    // 100 degrees under the finger, then 200 degrees a second for two seconds, slowing down evenly.
    Turn({-200, 0}, true);
    Wait(3);
    // 45 - 100 - 200 is -255; the added turn makes it 105, the form in which GetYaw reports it.
    // The tolerance of 3 degrees leaves room for the coasting being summed frame by frame.
    EXPECT_NEAR(GetYaw(), 45 - 100 - 200 + 360, 3);

    // Applying the options also puts the camera back at its start, so the second half counts from
    // 45 again.
    view->OnDevOptionsChanged();
    UIEvent touch;
    touch.id = 1;
    // The events go straight to the view with no frame between them. No time passes in which a
    // speed could be measured, so the 100 points turn the camera 50 degrees and nothing is added
    // after the lift.
    for (const auto& [phase, x] : {std::pair(UIEvent::PHASE_BEGAN, -kBeyondDragThreshold.x),
                                   std::pair(UIEvent::PHASE_DRAG, 0.0f), std::pair(UIEvent::PHASE_DRAG, 50.0f),
                                   std::pair(UIEvent::PHASE_DRAG, 100.0f), std::pair(UIEvent::PHASE_ENDED, 100.0f)})
    {
        touch.phase = phase;
        touch.point = kMiddle + Vector2(x, 0);
        view->Input(&touch);
    }
    Wait(3);
    EXPECT_NEAR(GetYaw(), 45 + 50, 0.01f);
}

TEST_F(Hangar3DView, APinchZoomsAndSpringsBackFromBeyondTheLimit)
{
    Pinch(200, 300);
    ReleasePinch();
    Wait(1);
    EXPECT_NEAR(GetCamera().GetFOV(), 59, 0.05f);

    // Starting at 21, just above the lower limit of 20, makes the wide pinch run past it. The new
    // default counts once OnDevOptionsChanged has run.
    options.SetValue({"default fov", "Hangar 3D"}, VariantType(21.0f));
    view->OnDevOptionsChanged();
    Pinch(100, 1000);
    EXPECT_LT(GetCamera().GetFOV(), 16);
    EXPECT_GT(GetCamera().GetFOV(), 15) << "beyond the margin it resists";
    // While the fingers are down the field of view stays between 15 and 16; only lifting them lets
    // it spring back to 20.
    ReleasePinch();
    Wait(1);
    EXPECT_FLOAT_EQ(GetCamera().GetFOV(), 20);
}

TEST_F(Hangar3DView, LeftAloneTheCameraReturnsTheShortWayAndThenSways)
{
    Show(VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed("ussr:Siskin")));
    // 210 points to the left are 105 degrees, from 45 to -60. One second later the camera has not
    // yet begun its return.
    Turn({-210, 0});
    Wait(1);
    ASSERT_NEAR(GetYaw(), -60, 0.01f);

    Wait(2);
    // The bounds catch the camera on its way up from -60 to 45, a path of 105 degrees. The other
    // way round would be 255 and would leave this range.
    EXPECT_THAT(GetYaw(), testing::AllOf(testing::Gt(-55), testing::Lt(40)));
    Wait(2);
    EXPECT_NEAR(GetYaw(), 45, 0.5f);
    Wait(4);
    // Having reached 45, the idle camera swings on, and four seconds later it is ten degrees to
    // the side.
    EXPECT_NEAR(GetYaw(), 35, 0.5f);
}

TEST_F(Hangar3DView, AFingerHoldsTheCameraOnlyUntilItIsLifted)
{
    Show(VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed("ussr:Siskin")));
    Turn({100, 0});
    // A finger resting without moving is enough: in the same three seconds an untouched camera
    // would already be on its way home.
    Press(kMiddle);
    Wait(3);
    ASSERT_NEAR(GetYaw(), 95, 0.01f);

    Release(kMiddle);
    Wait(5);
    EXPECT_NEAR(GetYaw(), 45, 0.5f);
}

TEST_F(Hangar3DView, ModulesAndDestructionChangeTheModel)
{
    const ItemCompactDescr siskin = Testing::ItemsTest::VehicleNamed("ussr:Siskin");
    view->SelectTank(VehicleDescr::CreateStock(siskin).Get(), false);
    // Checked before any frame runs, as the overlay has to be up from the moment the vehicle is
    // selected.
    EXPECT_TRUE(IsLoadingShown());
    Wait(0.2f);
    EXPECT_FALSE(IsLoadingShown());
    const Vector3 stockTurret = GetPartSize("turret");
    const Vector3 stockGun = GetPartSize("gun");
    ASSERT_TRUE(FindPart("wheel_L_01") && FindPart("track_R"));

    // Stock and top versions share one model file, so the parts are exchanged within the call and
    // are measured here without a wait.
    view->SelectTank(VehicleDescr::CreateTop(siskin).Get(), false);
    EXPECT_FALSE(IsLoadingShown()) << "the file is the same";
    EXPECT_NE(GetPartSize("turret"), stockTurret);
    EXPECT_GT(GetPartSize("gun").y, stockGun.y);

    const Vector3 bareHull = GetPartSize("hull");
    Show(VehicleDescr::CreateTop(siskin), true);
    // The wreck has no separate wheels; they count towards the hull instead, which makes its box
    // taller than that of the intact hull.
    EXPECT_FALSE(FindPart("wheel_L_01"));
    EXPECT_GT(GetPartSize("hull").z, bareHull.z) << "a wreck's running gear is part of its hull";

    Show(nullptr);
    EXPECT_FALSE(FindPart("hull"));
}

TEST_F(Hangar3DView, TheVehicleStandsInAnEmptySceneWhenTheHangarIsMissingOrBroken)
{
    Show(VehicleDescr::CreateStock(Testing::ItemsTest::VehicleNamed("ussr:Siskin")));
    // One path has no file and the other has one that cannot be parsed. Either way exactly one
    // problem naming the path is reported, and the vehicle outlives the failed change of scene.
    WriteResource("3d/Maps/broken.sc2", "glTF, but not really");
    for (const std::string path : {"~res:/3d/Maps/absent.sc2", "~res:/3d/Maps/broken.sc2"})
    {
        view->SetHangarScene(path);
        RunFrames();
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(path)));
        EXPECT_TRUE(FindPart("hull"));
    }
    view->SetHangarScene("");
    EXPECT_FALSE(FindPart("hull"));
}

TEST_F(Hangar3DView, AnOverlayIsHeardOnTheAmbienceOfTheHangarShownOnly)
{
    const FastName& hover = SfxSystem::SOUND_PARAM_AMBIENT_HOVER;
    // Collects the events of the current scene that know the hover parameter, and skips the
    // others. The references keep an event readable after its scene has been replaced.
    const auto ambience = [&] {
        std::vector<RefPtr<SoundEvent>> events;
        for (const Entity* entity : view->GetScene()->GetChildEntitiesWithComponent(SoundComponent::kType))
        {
            const SoundComponent& sounds = *entity->GetComponent<SoundComponent>();
            for (uint32 index = 0; index < sounds.GetEventsCount(); ++index)
            {
                if (SoundEvent* event = sounds.GetSoundEvent(index); event->IsParameterExists(hover))
                {
                    events.emplace_back(event);
                }
            }
        }
        return events;
    };
    const auto hovers = [&] {
        std::vector<float> values;
        for (const RefPtr<SoundEvent>& event : ambience())
        {
            values.push_back(event->GetParameterValue(hover));
        }
        return values;
    };

    ASSERT_THAT(hovers(), testing::ElementsAre(0.0f));
    view->SetHangarSoundsHovered(true);
    EXPECT_THAT(hovers(), testing::ElementsAre(1.0f));
    // Taken before the change of hangar, so that the old event can still be asked for its value
    // afterwards.
    const RefPtr<SoundEvent> former = ambience().front();

    view->SetHangarScene(kPremiumHangar);
    // A new hangar starts unhovered even though the last call for the old one was true; the state
    // does not carry over.
    EXPECT_THAT(hovers(), testing::ElementsAre(0.0f));
    view->SetHangarSoundsHovered(true);
    EXPECT_THAT(hovers(), testing::ElementsAre(1.0f));
    view->SetHangarSoundsHovered(false);
    EXPECT_THAT(hovers(), testing::ElementsAre(0.0f));
    EXPECT_EQ(former->GetParameterValue(hover), 1.0f) << "the hangar that was replaced is left alone";
}

TEST_F(Hangar3DView, FanfaresPlayUntilTheyAreEnded)
{
    const auto countEffects = [this] {
        return view->GetScene()->GetChildEntitiesWithComponent(ParticleEffectComponent::kType).size();
    };
    // Ending fanfares that never began is allowed. The count that follows is the baseline, because
    // the hangar may have particle effects of its own.
    view->EndFanfares();
    const size_t ofTheHangar = countEffects();

    view->OnFanfares();
    // After 1.5 seconds all seven effects of the fanfares are in the scene; ending them removes
    // those seven at once, without a frame.
    Wait(1.5f);
    EXPECT_EQ(countEffects(), ofTheHangar + 7);
    view->EndFanfares();
    EXPECT_EQ(countEffects(), ofTheHangar);
}
} // namespace
