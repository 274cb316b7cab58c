/*
 * Feeds the avatar filters made-up inputs and compares what they show with the motion that went
 * in. Input and At wrap one AvatarFilterHelper, and Drive runs them together as a stream of
 * frames, long enough for the delay to settle. The filter answers the moment it shows, which lies
 * behind the time asked for, so the tests of steady motion compare positions with that moment. The
 * last test hands a history from one AvatarFilter to another.
 */
#include "Libs/connection/Filters/AvatarFilter.h"
#include "Libs/connection/Filters/AvatarFilterSettings.h"
#include "Libs/connection/Filters/MovementFilterTarget.h"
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
            // Runs from 1.0 to 30.98 s. The input of a frame goes in before its output is read,
            // and the last fifty frames begin at 30.0 s.
            const double time = 1.0 + frame * 0.02;
            if (frame % 5 == 0)
            {
                input(time);
            }
            frames.push_back(At(time));
        }
        return {frames.end() - 50, frames.end()};
    }

    // Declared before the filter, which is built from it.
    FlatEnvironment environment;
    AvatarFilterHelper filter{environment};
};

/// Where a filter last put it.
struct Target final : MovementFilterTarget
{
    void setSpaceVehiclePositionAndDirection(SpaceID, EntityID, const NQ::Vector3& shown, const Direction3D&) override
    {
        position = shown;
    }

    // No test puts an entity here, so a filter that never showed anything is noticed.
    NQ::Vector3 position{-1, -1, -1};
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
    // This first input sets the place to exactly 20. The later ones swing 0.3 either way, less
    // than the error of 0.5, so nothing may move.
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
        // Inputs come at 30.3 and 30.4, so the switch falls between them whatever the rounding. At
        // 30.4 the world x is 152, sent as 52 from vehicle 1 at x = 100.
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
    // From 3 to -3 the short way crosses pi and covers 0.28 rad, so no frame may show a yaw nearer
    // to zero than 3.
    for (const Output& out : Drive([&](double time) { Input(time, 0.f, 0.f, yaw = -yaw); }))
    {
        EXPECT_GE(std::fabs(out.direction.yaw), 2.999f);
        EXPECT_LE(std::fabs(out.direction.yaw), 3.1416f);
    }
}

TEST_F(AvatarFilterTest, LateInputsAreDroppedAndAResetJumps)
{
    Input(5.0, 1.f);
    // Neither an input with the time of the last one nor an older one counts, and at 9.0 the
    // filter still shows 1.
    Input(5.0, 2.f);
    Input(4.0, 3.f);
    EXPECT_EQ(At(5.0).position.x, 1.f);
    EXPECT_EQ(At(9.0).position.x, 1.f);

    filter.reset(9.0);
    Input(9.0, 500.f);
    EXPECT_EQ(At(9.0).position.x, 500.f);

    Input(9.1, 600.f);
    AvatarFilterSettings::s_isActive_ = false;
    // Switched off, the filter shows the newest input, even that of 9.1 when asked for 9.0, and a
    // velocity of zero.
    const Output unfiltered = At(9.0);
    // The flag is static and would stay off for later tests too, so it is set back before the
    // checks.
    AvatarFilterSettings::s_isActive_ = true;
    EXPECT_EQ(unfiltered.position.x, 600.f);
    EXPECT_EQ(unfiltered.velocity, NQ::Vector3::s_zero);
}

TEST_F(AvatarFilterTest, AFilterThatTakesOverGoesOnFromTheHistory)
{
    AvatarFilter former(environment);
    former.initHelper();
    for (int i = 0; i < 8; ++i)
    {
        former.input(1.0 + i * 0.1, 1, 0, {float(i), 0, 0}, {}, {});
    }
    AvatarFilter successor(environment);
    successor.initHelper();
    successor.copyState(former);

    Output last;
    NQ::Vector3 error;
    const auto lastInput = [&] {
        return successor.getLastInput(last.time, last.spaceID, last.vehicleID, last.position, error, last.direction);
    };
    ASSERT_TRUE(lastInput());
    EXPECT_DOUBLE_EQ(last.time, 1.7);
    EXPECT_EQ(last.position.x, 7.f);

    // The next input joins the history, where it would have primed a new one and made the entity jump to it.
    Target formerShows;
    Target successorShows;
    for (AvatarFilter* each : {&former, &successor})
    {
        each->input(1.8, 1, 0, {8, 0, 0}, {}, {});
    }
    former.output(1.85, formerShows);
    successor.output(1.85, successorShows);
    EXPECT_EQ(successorShows.position, formerShows.position);
    EXPECT_GT(successorShows.position.x, 7.f);
    EXPECT_LT(successorShows.position.x, 8.f);

    // From then on, each has a history of its own.
    former.input(1.9, 1, 0, {9, 0, 0}, {}, {});
    ASSERT_TRUE(lastInput());
    EXPECT_DOUBLE_EQ(last.time, 1.8);
}
