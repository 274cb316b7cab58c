#include "Libs/connection/Filters/AvatarFilterHelper.h"
#include "Libs/connection/Filters/AvatarFilterSettings.h"
#include "Tests/Unit/Libs/connection/Filters/FlatEnvironment.h"

#include <gtest/gtest.h>

namespace
{

class AvatarFilterTest : public testing::Test
{
protected:
    struct Output
    {
        double time = 0.0;
        SpaceID spaceID = 0;
        EntityID vehicleID = 0;
        NQ::Vector3 position;
        NQ::Vector3 velocity;
        Direction3D direction;
    };

    void Input(double time, float x, float error = 0.f, float yaw = 0.f, EntityID vehicleID = 0)
    {
        filter.input(time, 1, vehicleID, {x, 0, 0}, {error, error, error}, {0, 0, yaw});
    }

    Output At(double time)
    {
        Output out;
        out.time = filter.output(time, out.spaceID, out.vehicleID, out.position, out.velocity, out.direction);
        return out;
    }

    /// Ten inputs and fifty frames a second, for half a minute. Returns the frames of the last second.
    std::vector<Output> Drive(const std::function<void(double time)>& input)
    {
        std::vector<Output> frames;
        for (int frame = 0; frame < 1500; ++frame)
        {
            const double time = 1.0 + frame * 0.02;
            if (frame % 5 == 0)
            {
                input(time);
            }
            frames.push_back(At(time));
        }
        return {frames.end() - 50, frames.end()};
    }

    FlatEnvironment environment;
    AvatarFilterHelper filter{environment};
};

} // namespace

TEST_F(AvatarFilterTest, SteadyMotionIsShownAboutTwoInputsLate)
{
    const auto frames = Drive([&](double time) { Input(time, 5.f * time); });
    for (const Output& out : frames)
    {
        EXPECT_NEAR(out.position.x, 5.0 * out.time, 1e-3);
        EXPECT_NEAR(out.velocity.x, 5.0, 1e-2);
    }

    // The gap to the ideal 0.2 s closes ever more slowly: about 1 / (10 + seconds) is left.
    EXPECT_NEAR(30.98 - frames.back().time, 0.2 - 1.0 / 36, 0.01);
}

TEST_F(AvatarFilterTest, JitterWithinTheErrorIsNoMovement)
{
    Input(0.9, 20.f, 0.5f);
    float jitter = 0.3f;
    for (const Output& out : Drive([&](double time) { Input(time, 20.f + (jitter = -jitter), 0.5f); }))
    {
        EXPECT_FLOAT_EQ(out.position.x, 20.f);
    }
}

TEST_F(AvatarFilterTest, BoardingAVehicleMakesNoJump)
{
    const auto frames = Drive([&](double time) {
        const EntityID vehicleID = time > 30.35 ? 1 : 0;
        Input(time, 5.f * time - 100.f * vehicleID, 0.f, 0.f, vehicleID);
    });

    EXPECT_EQ(frames.front().vehicleID, 0);
    EXPECT_EQ(frames.back().vehicleID, 1);
    for (const Output& out : frames)
    {
        EXPECT_NEAR(out.position.x + 100.f * out.vehicleID, 5.0 * out.time, 1e-3);
    }
}

TEST_F(AvatarFilterTest, TurnsGoTheShortWayRound)
{
    float yaw = 3.f;
    for (const Output& out : Drive([&](double time) { Input(time, 0.f, 0.f, yaw = -yaw); }))
    {
        EXPECT_GE(std::fabs(out.direction.yaw), 2.999f);
        EXPECT_LE(std::fabs(out.direction.yaw), 3.1416f);
    }
}

TEST_F(AvatarFilterTest, LateInputsAreDroppedAndAResetJumps)
{
    Input(5.0, 1.f);
    Input(5.0, 2.f);
    Input(4.0, 3.f);
    EXPECT_EQ(At(5.0).position.x, 1.f);
    EXPECT_EQ(At(9.0).position.x, 1.f);

    filter.reset(9.0);
    Input(9.0, 500.f);
    EXPECT_EQ(At(9.0).position.x, 500.f);

    Input(9.1, 600.f);
    AvatarFilterSettings::s_isActive_ = false;
    const Output unfiltered = At(9.0);
    AvatarFilterSettings::s_isActive_ = true;
    EXPECT_EQ(unfiltered.position.x, 600.f);
    EXPECT_EQ(unfiltered.velocity, NQ::Vector3::s_zero);
}
