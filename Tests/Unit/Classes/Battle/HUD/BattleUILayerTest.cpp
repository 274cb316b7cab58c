/*
 * A layer over the battle scene is driven here by hand: the tests pass it marker points, spreads,
 * reload progress, hits and distances, advance the time, and inspect the controls that result. The
 * fixture's camera sits at the origin looking along positive y, so a point with a positive y lies
 * in front of it and one with a negative y behind. Gliding and fading depend on elapsed time,
 * while the marker reaches its place on the screen when PlaceGunMarker projects it through the
 * camera.
 */
#include "Classes/Battle/HUD/BattleUILayer.h"

#include "Classes/Battle/HUD/UISightCursor.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
class WorldLayer : public Testing::UITest
{
public:
    WorldLayer()
    {
        layer = Add<BattleUILayer>(nullptr, Vector2());
        layer->LoadData(false);
        layer->OnDevOptionsChanged();
        // At the origin, looking north, as the battle's camera would.
        camera->SetupPerspective(70.0f, 768.0f / 1024.0f, 1.0f, 1000.0f);
        camera->SetPosition({0.0f, 0.0f, 0.0f});
        camera->SetDirection({0.0f, 1.0f, 0.0f});
    }

    /// Where the glide of the server's marker ends.
    void MarkerAt(const Vector3& point, float spread)
    {
        // The glide takes 0.1 s and the clock moves 0.2 s, so it has ended before the marker is
        // projected. Placing it earlier would project a point still under way.
        layer->UpdateGunMarker(point, spread, 0.1f);
        Advance(0.2f);
        layer->PlaceGunMarker(*camera);
    }

    // The sprite frame of each ring segment, in order: 0 while empty, 1 once the reload has passed
    // it, 2 when the gun is loaded.
    std::vector<int> Frames() const
    {
        std::vector<int> frames;
        for (int i = 0; i < BattleUILayer::kSpreadSegments; ++i)
        {
            frames.push_back(layer->GetSpreadSegment(i)->GetBackground()->GetFrame());
        }
        return frames;
    }

    MapsList maps;
    GameOptions options;
    BattleUILayer* layer = nullptr;
    Pelma::RefPtr<Pelma::Camera> camera = Pelma::MakeRef<Pelma::Camera>();
};

TEST_F(WorldLayer, TheMarkerGlidesToTheServersPointWithItsTopCentreOnIt)
{
    MarkerAt({0.0f, 100.0f, 0.0f}, 1.0f);
    EXPECT_EQ(layer->GetMarkerPosition(), Vector3(0.0f, 100.0f, 0.0f));
    const Pelma::UIControl* marker = layer->GetGunMarker();
    EXPECT_EQ(marker->GetName(), "gunAim");
    EXPECT_NEAR(marker->GetPosition().x, 512.0f, 0.5f) << "straight ahead is the middle of the screen";
    EXPECT_NEAR(marker->GetPosition().y, 384.0f, 0.5f);
    // The pivot is in the middle of the top edge, so that edge, not the marker's centre, sits on
    // the projected point.
    EXPECT_EQ(marker->GetPivotPoint(), Vector2(marker->GetSize().x / 2.0f, 0.0f));

    layer->UpdateGunMarker({10.0f, 100.0f, 0.0f}, 1.0f, 0.1f);
    Advance(0.05f);
    EXPECT_GT(layer->GetMarkerPosition().x, 0.0f);
    EXPECT_LT(layer->GetMarkerPosition().x, 10.0f) << "half-way, it glides rather than jumps";
    // This point arrives while the previous glide is unfinished. The marker must end exactly on
    // the new x of -10, with nothing left over from the glide towards 10.
    layer->UpdateGunMarker({-10.0f, 100.0f, 0.0f}, 1.0f, 0.1f);
    Advance(0.2f);
    EXPECT_EQ(layer->GetMarkerPosition().x, -10.0f) << "a new point restarts the glide";
}

TEST_F(WorldLayer, NaNFromTheServerCountsAsZeroAndIsLogged)
{
    Testing::CapturedLog log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only y is a real number, so x, z and the spread must each be logged and replaced by zero,
    // while y passes through without a message. The resulting point is straight ahead, which keeps
    // the marker visible.
    MarkerAt({nan, 100.0f, nan}, nan);
    EXPECT_EQ(layer->GetMarkerPosition(), Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(layer->GetSpreadSize(), 0.0f);
    EXPECT_TRUE(layer->GetGunMarker()->GetVisible());
    EXPECT_TRUE(log.Contains("received markerPos.x=NAN from server"));
    EXPECT_FALSE(log.Contains("received markerPos.y=NAN"));
    EXPECT_TRUE(log.Contains("received markerPos.z=NAN from server"));
    EXPECT_TRUE(log.Contains("received spreadSize=NAN from server"));
}

TEST_F(WorldLayer, TheSpreadRingGrowsWithTheSpreadBetweenItsBounds)
{
    const float height = layer->GetSpreadSegment(0)->GetSize().y;
    ASSERT_GT(height, 0.0f) << "the sprite ships";
    struct Case
    {
        float spread;
        Vector2 scale;
        float radius;
    };
    // At 100 m a spread of 0.01 m projects to well under 9 units, and one of 200 m far beyond 280.
    for (const Case& c : {Case{0.01f, {1.0f, 1.0f}, 9.0f}, Case{200.0f, {3.0f, 1.8f}, 280.0f}})
    {
        MarkerAt({0.0f, 100.0f, 0.0f}, c.spread);
        // The first segment, the last and one between them stand for the whole ring.
        for (const int i : {0, 17, 31})
        {
            const Pelma::UIControl* segment = layer->GetSpreadSegment(i);
            EXPECT_NEAR(segment->GetScale().x, c.scale.x, 1e-4f) << c.spread;
            EXPECT_NEAR(segment->GetScale().y, c.scale.y, 1e-4f) << c.spread;
            // The pivot is measured in the segment's unscaled units, so the distance on screen is
            // divided by the vertical scale. At the upper bound that is (280 + height) / 1.8, and
            // at the lower one simply 9 + height.
            EXPECT_NEAR(segment->GetPivotPoint().y, (c.radius + height) / c.scale.y, 1e-3f) << c.spread;
        }
    }
    // The 32 segments are 11.25 degrees apart, so segment 8 stands at 90 degrees, about 1.5708
    // radians.
    EXPECT_NEAR(layer->GetSpreadSegment(8)->GetAngle(), 8 * 11.25f * 0.017453292f, 1e-5f);
}

TEST_F(WorldLayer, TheRingFillsAsTheGunReloadsAndTheLoadedGunSounds)
{
    SfxSystem sfx;
    sfx.LoadGameSfx();
    const Pelma::SoundEvent* loaded = sfx.FindSound(SOUND_GUN_RELOAD);
    ASSERT_NE(loaded, nullptr) << "the signal ships";
    IngameSoundNotifications notifications;
    notifications.EnableCategoryAll(true);
    Pelma::SoundSystem& sound = *Pelma::SoundSystem::Instance();
    // Taking the events empties the list, so whatever started during the setup cannot be mistaken
    // for the reload signal.
    sound.TakeStartedEvents();

    layer->ReloadingStart();
    layer->ShowReloadProgress(0.0f);
    EXPECT_THAT(Frames(), testing::Each(0)) << "no progress changes nothing";

    // Half of 32 segments is 16: the first 16 show progress and the rest stay empty.
    layer->ShowReloadProgress(0.5f);
    const std::vector<int> frames = Frames();
    EXPECT_THAT(std::vector<int>(frames.begin(), frames.begin() + 16), testing::Each(1));
    EXPECT_THAT(std::vector<int>(frames.begin() + 16, frames.end()), testing::Each(0));

    RunFrames();
    EXPECT_THAT(sound.TakeStartedEvents(), testing::IsEmpty()) << "still loading";

    layer->ReloadingDone();
    EXPECT_THAT(Frames(), testing::Each(2));
    RunFrames();
    EXPECT_THAT(sound.TakeStartedEvents(), testing::ElementsAre(loaded->GetName()));
    layer->ReloadingStart();
    EXPECT_THAT(Frames(), testing::Each(0));
}

TEST_F(WorldLayer, AMarkerBehindTheCameraHidesUntilItIsInFrontAgain)
{
    MarkerAt({0.0f, -50.0f, 0.0f}, 1.0f);
    EXPECT_FALSE(layer->GetGunMarker()->GetVisible());
    MarkerAt({0.0f, 50.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(layer->GetGunMarker()->GetVisible());
}

TEST_F(WorldLayer, AHitShowsWhereItCameFromHoldsAndFadesAway)
{
    // The fade time is read from the options, so the waits below follow the configured value
    // rather than a fixed one.
    const float fade = GameOptions::GetOptionValue<float>("General", "Damage indicator fade time");
    ASSERT_GT(fade, 0.0f) << "the option ships";
    const Pelma::UIControl* indicator = layer->GetDamageIndicator();
    layer->OnShowHitDirection(0.0f, true);
    EXPECT_EQ(indicator->GetParent(), layer);
    EXPECT_EQ(layer->GetChildren().back(), indicator) << "drawn over the rest";
    EXPECT_EQ(indicator->GetBackground()->GetColor(), Pelma::Color(0.69f, 0.02f, 0.04f, 1.0f));

    // The first indicator has held and is half faded when the second hit comes. The flag picks the
    // colour: opaque red when true, half-transparent black when false.
    Advance(BattleUILayer::kIndicatorHoldSeconds + fade / 2.0f);
    layer->OnShowHitDirection(1.0f, false);
    EXPECT_EQ(indicator->GetBackground()->GetColor(), Pelma::Color(0.0f, 0.0f, 0.0f, 0.5f))
        << "a second hit restarts it";
    // The first fade would have ended half a fade time after the second hit, well before this
    // moment. Still being attached 0.1 s before the second fade's end shows that the old one no
    // longer counts, and the next 0.2 s carry the indicator past its own end.
    Advance(BattleUILayer::kIndicatorHoldSeconds + fade - 0.1f);
    EXPECT_EQ(indicator->GetParent(), layer) << "the fade that was cut short does not take it away";
    Advance(0.2f);
    EXPECT_EQ(indicator->GetParent(), nullptr);
}
} // namespace

namespace
{
TEST_F(WorldLayer, TheDistanceToTheAimedVehicleReadsInWholeMetresInsideTheSight)
{
    ASSERT_TRUE(GameOptions::GetOptionValue<bool>("General", "Show distance to tank")) << "the option ships on";
    const Pelma::UIStaticText* text = layer->GetDistanceText();
    EXPECT_EQ(text->GetParent(), static_cast<Pelma::UIControl*>(layer->GetSightCursor()));

    // The argument is the squared distance. The root of 15600.25 is about 124.9, which is shown as
    // 125, so the metres are not simply cut off.
    layer->ShowDistance(15600.25f);
    EXPECT_EQ(text->GetText(), L"125 m");
    layer->ShowDistance(15600.9f);
    EXPECT_EQ(text->GetText(), L"125 m") << "the same whole square keeps the text";
    // Clearing the text must also forget the last square. Otherwise the repeated 15600.25 below
    // would count as unchanged and the text would stay empty.
    layer->ShowDistance(std::nullopt);
    EXPECT_EQ(text->GetText(), L"") << "no vehicle under the aim";
    layer->ShowDistance(15600.25f);
    EXPECT_EQ(text->GetText(), L"125 m") << "after an empty one, the same distance shows again";
}
} // namespace
