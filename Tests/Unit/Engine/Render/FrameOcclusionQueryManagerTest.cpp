/*
 * Checks the fragment counts kept for each layer name: additions gather for the frame being drawn,
 * and BeginFrame makes their sums readable while the next frame starts again from zero.
 */
#include "Engine/Render/FrameOcclusionQueryManager.h"

#include <gtest/gtest.h>

#include <limits>

using Pelma::FrameOcclusionQueryManager;

namespace
{
TEST(FrameOcclusionQueries, AFrameIsReadDuringTheNextOneAndEachLayerOnItsOwn)
{
    FrameOcclusionQueryManager queries;
    queries.AddFragments("TransclucentRenderLayer", 1000);
    queries.AddFragments("TransclucentRenderLayer", 500);
    queries.AddFragments("AlphaTestLayer", 7);
    EXPECT_EQ(queries.GetFrameStats("TransclucentRenderLayer"), 0u) << "still being drawn";

    queries.BeginFrame();
    EXPECT_EQ(queries.GetFrameStats("TransclucentRenderLayer"), 1500u);
    EXPECT_EQ(queries.GetFrameStats("AlphaTestLayer"), 7u);
    // A name that was never added reads as zero, just like a layer that drew nothing.
    EXPECT_EQ(queries.GetFrameStats("Unknown"), 0u);

    queries.AddFragments("AlphaTestLayer", 3);
    queries.BeginFrame();
    EXPECT_EQ(queries.GetFrameStats("TransclucentRenderLayer"), 0u) << "it drew nothing in this frame";
    EXPECT_EQ(queries.GetFrameStats("AlphaTestLayer"), 3u) << "not added to the frame before";
}

TEST(FrameOcclusionQueries, AnOverflowingCountStaysAtTheLargestFigure)
{
    FrameOcclusionQueryManager queries;
    constexpr auto kLargest = std::numeric_limits<Pelma::uint32>::max();
    // Plain 32-bit addition would wrap here: the largest value less 1, plus 5, comes to 3, and a
    // very heavy layer would look almost empty.
    queries.AddFragments("TransclucentRenderLayer", kLargest - 1);
    queries.AddFragments("TransclucentRenderLayer", 5);
    queries.BeginFrame();
    EXPECT_EQ(queries.GetFrameStats("TransclucentRenderLayer"), kLargest);
}
} // namespace
