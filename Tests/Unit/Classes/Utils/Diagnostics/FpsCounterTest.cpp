/*
 * Drives an FPS counter with invented frame times and checks its figures. The fixture writes each
 * frame's length into the global timer and then calls OnFrame, so no real time passes. The static
 * GetStatsFPS needs no clock and is checked apart, on plain lists of samples.
 */
#include "Classes/Utils/Diagnostics/FpsCounter.h"

#include "Engine/Core/Time/SystemTimer.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
class FrameClock : public testing::Test
{
public:
    // The frame delta is global, so a value left behind would reach later tests.
    ~FrameClock() override { Pelma::SystemTimer::realFrameDelta = 0.0f; }

    void Frames(FpsCounter& counter, int count, float seconds)
    {
        Pelma::SystemTimer::realFrameDelta = seconds;
        for (int frame = 0; frame < count; ++frame)
        {
            counter.OnFrame();
        }
    }
};

TEST_F(FrameClock, AWindowClosesOnTheFrameThatTakesItPastOneSecondAndStartsAfreshFromZero)
{
    // The limit is strict: four frames of 0.25 s make exactly 1 s and leave the window open; the
    // fifth closes it at 5 / 1.25 = 4 FPS.
    const struct
    {
        float frameSeconds;
        int framesToClose;
        float fps;
    } cases[] = {{0.25f, 5, 4.0f}, {0.5f, 3, 2.0f}};
    for (const auto& [frameSeconds, framesToClose, fps] : cases)
    {
        FpsCounter counter;
        Frames(counter, framesToClose - 1, frameSeconds);
        EXPECT_EQ(counter.GetMinFps(), std::numeric_limits<float>::max()) << frameSeconds;
        EXPECT_EQ(counter.GetMaxFps(), 0.0f) << frameSeconds;
        Frames(counter, 1, frameSeconds);
        EXPECT_FLOAT_EQ(counter.GetMinFps(), fps) << frameSeconds;
        EXPECT_FLOAT_EQ(counter.GetMaxFps(), fps) << frameSeconds;
        // The next window holds no carried-over time: it too needs the full count of frames.
        Frames(counter, framesToClose - 1, frameSeconds * 0.5f);
        // Had the closed window's 1.25 s and five frames been kept, one more frame of 0.125 s
        // would give 6 / 1.375 = 4.36 FPS and raise the maximum.
        EXPECT_FLOAT_EQ(counter.GetMaxFps(), fps) << frameSeconds;
    }
}

TEST_F(FrameClock, KeepsTheLowestHighestAndAverageAcrossWindowsUntilStartedAgain)
{
    FpsCounter counter;
    Frames(counter, 61, 1.0f / 60.0f); // 61 frames over 1.0167 s
    Frames(counter, 11, 0.1f);         // 11 frames over 1.1 s
    EXPECT_NEAR(counter.GetMaxFps(), 60.0f, 0.01f);
    EXPECT_NEAR(counter.GetMinFps(), 10.0f, 0.01f);
    // The average is total frames over total time, 72 / 2.1167 = 34.02, not the mean of the two
    // window rates, which would be 35.
    EXPECT_NEAR(counter.GetAverageFps(), 72.0f / (61.0f / 60.0f + 1.1f), 0.01f);
    counter.Stop();
    EXPECT_NEAR(counter.GetMinFps(), 10.0f, 0.01f);
    counter.Start();
    EXPECT_EQ(counter.GetMinFps(), std::numeric_limits<float>::max());
    EXPECT_EQ(counter.GetMaxFps(), 0.0f);
}

TEST(FpsStats, GivesMinimumMaximumMeanAndAMeanWeightedByAboutSixtyOverTheRate)
{
    // Figures come in the order minimum, maximum, mean, weighted mean. For 60 and 30 the weights
    // are 1 and 2, so the last is (60 + 60) / 3 = 40. The maximum never falls below 0, even for a
    // lone -5, and a total weight of zero gives 0.
    const struct
    {
        Pelma::Vector<float> samples;
        FpsCounter::Stats stats;
    } cases[] = {
        {{60.0f, 30.0f}, {30.0f, 60.0f, 45.0f, 40.0f}},
        // Weights 1000 and 1: a second of 0 FPS outweighs one of 60.
        {{0.0f, 60.0f}, {0.0f, 60.0f, 30.0f, 60.0f / 1001.0f}},
        // Weights 3, 6 and 57.
        {{20.0f, 10.0f, 1.0f}, {1.0f, 20.0f, 31.0f / 3.0f, (60.0f + 60.0f + 57.0f) / 66.0f}},
        {{-5.0f}, {-5.0f, 0.0f, -5.0f, -5.0f}},
        {{}, {0.0f, 0.0f, 0.0f, 0.0f}},
        // No sample weighs anything above 120 FPS.
        {{200.0f}, {200.0f, 200.0f, 200.0f, 0.0f}},
    };
    for (const auto& [samples, stats] : cases)
    {
        const FpsCounter::Stats got = FpsCounter::GetStatsFPS(samples);
        for (std::size_t index = 0; index < stats.size(); ++index)
        {
            EXPECT_NEAR(got[index], stats[index], 1e-4f) << "figure " << index << " of " << samples.size();
        }
    }
}
} // namespace
