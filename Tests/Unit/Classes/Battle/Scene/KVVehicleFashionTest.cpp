/*
 * Steps a KVVehicleFashion bound to a live tank model by hand-fed ticks and checks how the hull
 * swings, how the tracks run and when it stops working. The constructor gives it one set of
 * swinging coefficients and an array of speeds; a test then changes a turn value, an impulse or
 * that array, ticks, and reads back the angles, the matrix, the wheels and the shift of the
 * tracks. The refusal of negative coefficients is checked on fresh instances, one for each setter
 * and field.
 */
#include "Classes/Battle/Scene/KVVehicleFashion.h"

#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class KVVehicleFashionTest : public Testing::BattleSceneTest
{
protected:
    // The model is declared before the fashion because the fashion is built from it. The speeds
    // are declared last, but the body runs after they are zeroed, so the vehicle stands still
    // until a test writes to them.
    KVVehicleFashionTest()
        : model(scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get()))
        , fashion(false, model)
    {
        // The deviation of 0.04 is the limit that the expected angles below are worked out from;
        // change it and they change too.
        KVVehicleFashion::DirectionCoeffs pitch{.inertia = 0.1f,
                                                .elasticity = 30.0f,
                                                .friction0 = 0.0f,
                                                .friction1 = 6.0f,
                                                .deviation = 0.04f,
                                                .gravity = 0.0f};
        KVVehicleFashion::DirectionCoeffs roll = pitch;
        fashion.setPitchSwinging("hull", pitch);
        fashion.setRollSwinging("hull", 1.0f, roll);
        fashion.setShotSwinging("hull", 1.0f);
        fashion.setLods(120, 70, 70, 120);
        fashion.setTracks("left", "right", -0.66f);
        fashion.SetSpeedSource(speeds);
    }

    // Only the fashion is stepped, not the scene, so the time that passes is exactly seconds
    // multiplied by times.
    void Tick(float seconds, int times = 1)
    {
        for (int tick = 0; tick < times; ++tick)
        {
            fashion.tick(seconds, 0.0f);
        }
    }

    TankModel* model;
    KVVehicleFashion fashion;
    float speeds[4] = {};
};

TEST_F(KVVehicleFashionTest, AStandingVehicleStaysLevelFromItsFirstTick)
{
    Tick(0.016f);
    EXPECT_EQ(fashion.getSwingingMatrix(), Matrix4());
    Tick(0.016f, 100);
    EXPECT_EQ(fashion.GetPitch(), 0.0f);
    EXPECT_EQ(fashion.GetRoll(), 0.0f);
}

TEST_F(KVVehicleFashionTest, PullingAwayLeansTheHullToHalfItsLimit)
{
    fashion.SetTurnValue(0.5f);
    // 600 ticks of 0.016 make 9.6 seconds, long enough for the swing to settle at 0.5 * 0.04 =
    // 0.02.
    Tick(0.016f, 600);
    EXPECT_NEAR(fashion.GetPitch(), 0.5f * 0.04f, 1e-4f);
    EXPECT_NE(fashion.getSwingingMatrix(), Matrix4());
}

TEST_F(KVVehicleFashionTest, AShellKicksOnceAndTheLimitHoldsTheAngle)
{
    Tick(0.016f);
    // An impulse without direction or strength goes first: if it left a NaN behind, the comparison
    // with the limit would fail.
    fashion.receiveShotImpulse({0.0f, 0.0f, 0.0f}, 0.0f);
    fashion.receiveShotImpulse({1.0f, 0.0f, 0.0f}, 50.0f);
    Tick(0.05f);
    // The kick far exceeds the limit, so the roll stops at it.
    EXPECT_FLOAT_EQ(std::abs(fashion.GetRoll()), 0.04f);
    const float roll = fashion.GetRoll();
    Tick(0.016f, 300);
    EXPECT_LT(std::abs(fashion.GetRoll()), std::abs(roll));
}

TEST_F(KVVehicleFashionTest, ANegativeCoefficientIsNamedStoredAndEndsTheStoringOfTheLaterOnes)
{
    using Coeffs = KVVehicleFashion::DirectionCoeffs;
    // The fields stand in the order in which the setters store them, and kNames must keep the same
    // order. The names are those of the log's messages, so the first differs from its field.
    constexpr float Coeffs::* kFields[] = {&Coeffs::inertia,   &Coeffs::elasticity, &Coeffs::friction0,
                                           &Coeffs::friction1, &Coeffs::deviation,  &Coeffs::gravity};
    constexpr const char* kNames[] = {"inertion", "elasticity", "friction0", "friction1", "deviation", "gravity"};
    struct Setter
    {
        const char* name;
        void (*set)(KVVehicleFashion&, Coeffs&);
        const Coeffs& (KVVehicleFashion::*stored)() const;
    };
    // The lambdas bring two different argument lists to one signature. The roll's pivot height is
    // negative on purpose: it must add no complaint of its own.
    const Setter setters[] = {
        {"setPitchSwinging", [](KVVehicleFashion& f, Coeffs& c) { f.setPitchSwinging("V", c); },
         &KVVehicleFashion::GetPitchCoeffs},
        {"setRollSwinging", [](KVVehicleFashion& f, Coeffs& c) { f.setRollSwinging("V", -2.0f, c); },
         &KVVehicleFashion::GetRollCoeffs},
    };
    for (const Setter& setter : setters)
    {
        for (std::size_t bad = 0; bad < std::size(kFields); ++bad)
        {
            SCOPED_TRACE(testing::Message() << setter.name << " with a negative " << kNames[bad]);
            // A new instance for each case, so that a field that was not stored still reads 0.
            KVVehicleFashion swinging(false, model);
            Coeffs given{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
            given.*kFields[bad] = -0.5f;
            // Cleared for each case, because exactly one error is expected from the call that
            // follows.
            log.Clear();
            setter.set(swinging, given);

            EXPECT_FALSE(swinging.IsActive());
            const Coeffs& stored = (swinging.*setter.stored)();
            for (std::size_t field = 0; field < std::size(kFields); ++field)
            {
                // With friction0 bad (index 2), inertia and elasticity read 1, friction0 reads
                // -0.5 and the three after it read 0.
                const float expected = field < bad ? 1.0f : field == bad ? -0.5f : 0.0f;
                EXPECT_EQ(stored.*kFields[field], expected) << kNames[field];
            }
            const std::string complaint = std::string(setter.name) + " - invalid <" + kNames[bad] + "> parameter.";
            EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(complaint)));
        }
    }

    // A setter that follows makes the model active again, as the appearance's last one does.
    KVVehicleFashion::DirectionCoeffs pitch{.inertia = 1, .elasticity = -1};
    fashion.setPitchSwinging("hull", pitch);
    EXPECT_FALSE(fashion.IsActive());
    fashion.setTracks("left", "right", -0.66f);
    EXPECT_TRUE(fashion.IsActive());
    // A negative pivot height is no error.
    KVVehicleFashion::DirectionCoeffs roll{};
    fashion.setRollSwinging("hull", -2.0f, roll);
    EXPECT_TRUE(fashion.IsActive());
}

TEST_F(KVVehicleFashionTest, TheTracksTurnTheWheelsAndATickWithoutTimeKeepsTheSpeeds)
{
    auto* visual = dynamic_cast<TankVisualAlive*>(model->GetVisual());
    ASSERT_NE(visual, nullptr);
    // The array is read at the tick, so writing to it is enough. 0.16 within a tick of 0.016
    // seconds gives the 10 per second expected below.
    speeds[1] = speeds[2] = 0.16f;
    Tick(0.016f);
    EXPECT_GT(visual->GetWheels().front().angle, 0.0f);
    EXPECT_NE(visual->GetLeftTrackShift(), 0.0f);
    const RenderObject& track = *visual->FindByName("track_L")->GetRenderObject();
    const Vector4* shift = track.GetRenderBatches().front().material->GetPropertyValue(FastName("texture0Shift"));
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(shift->y, visual->GetLeftTrackShift()) << "the track's texture scrolls with it";
    EXPECT_FLOAT_EQ(fashion.GetSpeedsPerSecond()[1], 10.0f);
    // Dividing by a tick of no length would spoil the speed, so the last value of 10 has to stay.
    Tick(0.0f);
    EXPECT_FLOAT_EQ(fashion.GetSpeedsPerSecond()[1], 10.0f);
}

TEST_F(KVVehicleFashionTest, ADisownedModelNeitherSwingsNorTurnsTheWheels)
{
    auto* visual = dynamic_cast<TankVisualAlive*>(model->GetVisual());
    ASSERT_NE(visual, nullptr);
    // Turn value and speeds are both set before the model is disowned; without that call, these
    // 100 ticks would lean the hull and turn the wheels.
    fashion.SetTurnValue(0.5f);
    speeds[1] = speeds[2] = 0.16f;
    fashion.disowned();
    EXPECT_FALSE(fashion.IsActive());
    Tick(0.016f, 100);
    EXPECT_EQ(fashion.getSwingingMatrix(), Matrix4());
    EXPECT_EQ(visual->GetWheels().front().angle, 0.0f);
    EXPECT_EQ(visual->GetLeftTrackShift(), 0.0f);
}
} // namespace
