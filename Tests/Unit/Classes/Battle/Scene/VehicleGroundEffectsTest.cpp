/*
 * Checks which particle effects a vehicle throws up from the ground and in water, and how
 * strongly. Two tests drive the chassis and wave pools directly with the shipped groups; the
 * others go through the visual of a whole tank, which passes the ground and speed of its tracks on
 * to its pools. What runs is read back from the particle component of each effect. The graphics
 * level decides whether the pools exist, so it has to be chosen before a model is made.
 */
#include "Classes/Battle/Scene/ChassisEffectPool.h"
#include "Classes/Battle/Scene/DustWaveEffectPool.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
using Material = MaterialIndex::MaterialEnum;

// A missing effect, or one without particles, counts as not running, so callers may pass the
// result of a lookup unchecked.
bool IsRunning(const Entity* effect)
{
    const auto* particles = effect ? effect->GetComponent<ParticleEffectComponent>() : nullptr;
    return particles && !particles->IsStopped();
}

// Unlike IsRunning() it needs an effect that exists and has particles, so tests make sure of the
// effect first. The value's name has to be spelled exactly so.
float Velosity(const Entity* effect)
{
    return effect->GetComponent<ParticleEffectComponent>()->GetExternalValue("Velosity");
}

/// The shipped dust, mud and wave groups, on the high graphics level that throws all of them up.
class VehicleGroundEffectsTest : public Testing::BattleSceneTest
{
protected:
    static constexpr int kLow = 1;
    static constexpr int kHigh = 3;

    VehicleGroundEffectsTest() { ChooseGraphics(kHigh); }

    // The choice alone is not enough: the settings are read again for models made afterwards to
    // follow it.
    void ChooseGraphics(int choice)
    {
        options.SetSelectedComboIndex({GRAPHICS_SETTINGS, GENERAL_GROUP}, choice);
        graphics.ReloadSettings();
    }

    // An unknown name throws from at(), which fails the test at once instead of giving it an empty
    // group.
    static const Effect& Group(const std::string& name)
    {
        return VehicleCache::Instance()->GetChassisEffects().at(name);
    }

    // Throws instead of asserting, because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    TankVisualAlive* Visual()
    {
        auto* visual =
            dynamic_cast<TankVisualAlive*>(scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get())->GetVisual());
        return visual ? visual : throw std::runtime_error("no live visual");
    }
};

// An effect is found by ground, track (0 or 1) and direction (0 forwards, 1 backwards). The sign
// of the speed picks the direction and its size the strength.
TEST_F(VehicleGroundEffectsTest, EachTrackRunsOneEffectByGroundAndDirectionAsStrongAsItIsFast)
{
    ChassisEffectPool dust(Group("trackDust"), scene.Get());
    // Nothing runs until a track meets ground with an effect.
    EXPECT_EQ(dust.GetActiveEffect(0), nullptr);
    for (const Material ground : {Material::Water, Material::Default})
    {
        // Splits a column into track and direction: column 1 is track 1 forwards, column 2 is
        // track 0 backwards.
        for (int column = 0; column < ChassisEffectPool::kColumnCount; ++column)
        {
            EXPECT_EQ(dust.GetEffect(ground, column % 2, column / 2), nullptr) << ground;
        }
    }

    // A speed of 0 counts as forwards, and the effect runs even so.
    dust.UpdateChassisEffect(Material::Sand, 0.0f, 0);
    Entity* forwards = dust.GetEffect(Material::Sand, 0, 0);
    ASSERT_NE(forwards, nullptr);
    EXPECT_EQ(dust.GetActiveEffect(0), forwards);
    EXPECT_TRUE(IsRunning(forwards));

    // -0.4 moves track 0 to its backwards effect at strength 0.4. The forwards one must stop,
    // since a track runs one effect at a time.
    dust.UpdateChassisEffect(Material::Sand, -0.4f, 0);
    Entity* backwards = dust.GetEffect(Material::Sand, 0, 1);
    EXPECT_EQ(dust.GetActiveEffect(0), backwards);
    EXPECT_FLOAT_EQ(Velosity(backwards), 0.4f);
    EXPECT_TRUE(IsRunning(backwards));
    EXPECT_FALSE(IsRunning(forwards));
    EXPECT_EQ(dust.GetActiveEffect(1), nullptr) << "the other track is on its own";

    // Through water and back: the ground's effect starts again.
    dust.UpdateChassisEffect(Material::Water, 0.6f, 0);
    EXPECT_EQ(dust.GetActiveEffect(0), nullptr);
    dust.UpdateChassisEffect(Material::Ground, 0.6f, 0);
    EXPECT_TRUE(IsRunning(dust.GetEffect(Material::Ground, 0, 0)));
    EXPECT_FLOAT_EQ(Velosity(dust.GetEffect(Material::Ground, 0, 0)), 0.6f);
}

// The pool keeps one wave for a ground. Showing a wave stops the last one, also when the new
// ground has none.
TEST_F(VehicleGroundEffectsTest, AShotsWaveShowsTurnedOnItsGroundAndNothingWhereThereIsNone)
{
    DustWaveEffectPool waves(Group("trackWave"), scene.Get(), 0.5f);
    Entity* sand = waves.GetEffect(Material::Sand);
    ASSERT_NE(sand, nullptr);
    // The pool's last argument reaches the effect as its amount, already before any wave is shown.
    EXPECT_FLOAT_EQ(sand->GetComponent<ParticleEffectComponent>()->GetExternalValue("amount"), 0.5f);
    EXPECT_FALSE(IsRunning(sand));
    EXPECT_EQ(waves.GetEffect(Material::Default), nullptr);
    // A ground value without a wave gives null, as Default does.
    EXPECT_EQ(waves.GetEffect(static_cast<Material>(6)), nullptr);

    waves.ShowWave(Material::Sand, kPi / 2);
    EXPECT_TRUE(IsRunning(sand));
    // Axis 1 is the effect's own forward direction. A quarter turn takes it from +y to +x, so the
    // angle runs clockwise seen from above.
    const Vector3 ahead = sand->GetLocalTransform().GetAxis(1);
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);

    // Where the ground has no wave the last one stops, and none shows.
    waves.ShowWave(Material::Default, 0.0f);
    EXPECT_FALSE(IsRunning(sand));
    waves.ShowWave(Material::Sand, 0.0f);
    EXPECT_TRUE(IsRunning(sand));
}

TEST_F(VehicleGroundEffectsTest, TheGroundUnderTheTracksChoosesTheirDustAndMudWhichHangAtTheTracks)
{
    TankVisualAlive* visual = Visual();
    ASSERT_NE(visual->GetDustPool(), nullptr);
    ASSERT_NE(visual->GetMudPool(), nullptr);
    ASSERT_NE(visual->GetWavePool(), nullptr);
    // The left track comes first, then the right one. They differ in ground and speed, so that a
    // mix-up of the two would show.
    const Material kinds[2] = {Material::Sand, Material::Stone};
    const float speeds[2] = {0.5f, 1.0f};
    visual->UpdateTerrainMaterial(kinds, speeds);

    // With a different ground under each track, the vehicle's own material is the left one's.
    EXPECT_EQ(visual->GetCurrentMaterial(), Material::Sand);
    Entity* leftDust = visual->GetDustPool()->GetActiveEffect(0);
    // An assertion and not an expectation, because the effect is dereferenced below.
    ASSERT_EQ(leftDust, visual->GetDustPool()->GetEffect(Material::Sand, 0, 0));
    EXPECT_FLOAT_EQ(Velosity(leftDust), 0.5f);
    EXPECT_EQ(visual->GetDustPool()->GetActiveEffect(1), visual->GetDustPool()->GetEffect(Material::Stone, 1, 0));
    // The mud is thrown backwards, behind the track.
    Entity* rightMud = visual->GetMudPool()->GetActiveEffect(1);
    ASSERT_EQ(rightMud, visual->GetMudPool()->GetEffect(Material::Stone, 1, 1));
    EXPECT_FLOAT_EQ(Velosity(rightMud), 1.0f);

    // Forwards a track's dust stands at its front point, turned to blow back; backwards at the rear one.
    const std::vector<Vector3>& points = visual->GetTrackPoints();
    // Point 2 is the front of the left track and point 5 the rear of the right one. The mud uses
    // the rear point even though the tank drives forwards.
    const Matrix4 place = leftDust->GetLocalTransform();
    EXPECT_NEAR((place.GetTranslationVector() - points[2]).Length(), 0.0f, 1e-5f);
    EXPECT_NEAR(place.GetAxis(1).y, -1.0f, 1e-5f);
    EXPECT_NEAR((rightMud->GetLocalTransform().GetTranslationVector() - points[5]).Length(), 0.0f, 1e-5f);

    // Seen from the right the dust of both tracks moves right, out from under the hull.
    visual->UpdateDustPosition({-1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(leftDust->GetLocalTransform().GetTranslationVector().x, points[2].x + visual->GetDustSideOffset(),
                1e-5f);
    EXPECT_GE(visual->GetDustSideOffset(), 0.3f);
}

TEST_F(VehicleGroundEffectsTest, WithoutDustAndMudInTheGraphicsLevelNothingIsThrownUp)
{
    // Replaces the high level set by the constructor, and has to precede Visual(), which makes the
    // model.
    ChooseGraphics(kLow);
    TankVisualAlive* visual = Visual();
    EXPECT_EQ(visual->GetDustPool(), nullptr);
    EXPECT_EQ(visual->GetMudPool(), nullptr);
    EXPECT_EQ(visual->GetWavePool(), nullptr);
    // The node that would hold the effects is missing as well, not just the pools.
    EXPECT_EQ(visual->FindByName("chassisEffects"), nullptr);
}

TEST_F(VehicleGroundEffectsTest, WaterTrailsRunOnlyWhileStartedAndAStopLetsThemDieOut)
{
    TankVisualAlive* visual = Visual();
    for (int trail = 0; trail < TankVisualAlive::TRAIL_COUNT; ++trail)
    {
        ASSERT_NE(visual->GetWaterTrail(TankVisualAlive::WaterTrail(trail)), nullptr) << trail;
    }
    ASSERT_NE(visual->GetWaterWave(), nullptr);
    visual->StartWaterEffects();
    EXPECT_TRUE(visual->AreWaterEffectsRunning());
    EXPECT_TRUE(IsRunning(visual->GetWaterTrail(TankVisualAlive::TRAIL_RIGHT_REAR)));

    // In water the tracks throw up no dust.
    const Material kinds[2] = {Material::Ground, Material::Ground};
    const float speeds[2] = {1.0f, 1.0f};
    visual->UpdateTerrainMaterial(kinds, speeds);
    // The ground's dust stays the active effect but gets strength 0 in spite of a speed of 1, so
    // leaving the water needs no new choice of effect.
    EXPECT_FLOAT_EQ(Velosity(visual->GetDustPool()->GetActiveEffect(0)), 0.0f);

    visual->StopWaterEffects();
    EXPECT_FALSE(visual->AreWaterEffectsRunning());
    // A second stop must change nothing, so callers need not ask first whether the effects run.
    visual->StopWaterEffects();
    EXPECT_FALSE(visual->AreWaterEffectsRunning());
}
} // namespace
