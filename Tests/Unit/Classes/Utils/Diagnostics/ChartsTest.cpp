/*
 * Checks the numbers behind the diagnostic charts, such as bar rectangles, grid lines, labels and
 * curve points, which are worked out from the data set and read back through getters. The
 * histogram sorts frame rates into buckets and shows their percentages in an inner UIChart, while
 * the replay and debug charts keep series of their own. Lists of lines are flat, with four floats
 * to a line: x, y, x, y. Heights are measured downwards, so a larger value has a smaller y.
 */
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Classes/Utils/Diagnostics/FpsHistogram.h"
#include "Classes/Utils/Diagnostics/ReplayChartControl.h"
#include "Classes/Utils/Diagnostics/UIChart.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

#include <cmath>

namespace
{
using Charts = Testing::UITest;

// Compares with a small tolerance, as the shades are computed in floats; the bar number tells
// which one failed.
void ExpectColor(const Pelma::Color& got, const Pelma::Color& wanted, int bar)
{
    EXPECT_NEAR(got.r, wanted.r, 1e-5f) << "bar " << bar;
    EXPECT_NEAR(got.g, wanted.g, 1e-5f) << "bar " << bar;
    EXPECT_NEAR(got.b, wanted.b, 1e-5f) << "bar " << bar;
    EXPECT_NEAR(got.a, wanted.a, 1e-5f) << "bar " << bar;
}

TEST_F(Charts, BarsShadeFromRedThroughYellowTowardsGreenAndClampToTheRange)
{
    UIChart* chart = Add<UIChart>(Pelma::Rect(0.0f, 0.0f, 100.0f, 50.0f));
    chart->SetMinMax(0.0f, 10.0f);
    chart->SetDataSource({2.0f, 12.0f, -3.0f, 5.0f});
    ASSERT_EQ(chart->GetBars().size(), 4u);
    // The shade follows the bar's place, not its value: bar i of 4 lies i / 4 of the way from red,
    // through yellow at a half, towards green, which the last bar at 0.75 does not reach.
    const Pelma::Color wanted[] = {
        {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.5f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 1.0f}};
    for (int bar = 0; bar < 4; ++bar)
    {
        ExpectColor(chart->GetBarColors()[bar], wanted[bar], bar);
        EXPECT_FLOAT_EQ(chart->GetBars()[bar].x, 25.0f * static_cast<float>(bar));
        EXPECT_FLOAT_EQ(chart->GetBars()[bar].dx, 25.0f);
    }
    EXPECT_EQ(chart->GetShownValues(), (Pelma::Vector<float>{2.0f, 10.0f, 0.0f, 5.0f}));
    // 12 is cut to the top; 2 stands 10 points tall on the bottom edge.
    EXPECT_FLOAT_EQ(chart->GetBars()[1].y, 0.0f);
    EXPECT_FLOAT_EQ(chart->GetBars()[1].dy, 50.0f);
    EXPECT_FLOAT_EQ(chart->GetBars()[0].y, 40.0f);
    EXPECT_FLOAT_EQ(chart->GetBars()[0].dy, 10.0f);
    RunFrames();
}

TEST_F(Charts, MoreValuesThanPointsAreAveragedIntoOnePointBarsAndTheTailIsDropped)
{
    UIChart* chart = Add<UIChart>(Pelma::Rect(0.0f, 0.0f, 2.0f, 10.0f));
    chart->SetMinMax(0.0f, 100.0f);
    chart->SetDataSource({1.0f, 2.0f, 3.0f, 10.0f, 20.0f});
    // Five values share two points: 1, 2 and 3 average 2, while 10 and 20 average 15.
    EXPECT_EQ(chart->GetShownValues(), (Pelma::Vector<float>{2.0f, 15.0f}));
    ASSERT_EQ(chart->GetBars().size(), 2u);
    EXPECT_FLOAT_EQ(chart->GetBars()[1].x, 1.0f);
    EXPECT_FLOAT_EQ(chart->GetBars()[1].dx, 1.0f);

    chart->SetDataSource({});
    EXPECT_TRUE(chart->GetBars().empty());
}

TEST_F(Charts, HistogramBucketsFoldEverythingFromSixtyUpIntoTheLastAndShowThemAsText)
{
    FpsHistogram* histogram = Add<FpsHistogram>(Pelma::Rect(0.0f, 0.0f, 512.0f, 384.0f));
    histogram->SetMinMax(0.0f, 60.0f);
    histogram->SetVisualSampleSize(2);
    histogram->SetStatsSampleSize(10);
    // The statistics buckets are 10 wide: 5 falls into the first, 15 into the second, and both 60s
    // into the last, though they lie on its upper end.
    histogram->SetDataSource({60.0f, 15.0f, 5.0f, 60.0f});
    EXPECT_EQ(histogram->FindByName<Pelma::UIStaticText>("StatsContainer")->GetText(), L"1;1;0;0;0;2");
    // The text is filled in even while its label is hidden.
    EXPECT_FALSE(histogram->FindByName("StatsContainer")->GetVisible());
    // Thirty bars of 2 FPS; the two samples of 60 make the tallest, half of all samples.
    EXPECT_EQ(histogram->GetChart()->GetBars().size(), 30u);
    EXPECT_EQ(histogram->GetChart()->GetMinMax(), (UIChart::Range{0.0f, 50.0f}));
    EXPECT_FLOAT_EQ(histogram->GetChart()->GetShownValues().back(), 50.0f);

    Pelma::Vector<float> buckets;
    int maxCount = 0;
    // A single bucket as wide as the range takes in all four samples, -4 and 61 included.
    FpsHistogram::GetDiscreteData({-4.0f, 0.5f, 59.9f, 61.0f}, 60, buckets, maxCount);
    EXPECT_EQ(buckets, Pelma::Vector<float>{4.0f});
    EXPECT_EQ(maxCount, 4);
    RunFrames();
}

TEST_F(Charts, HistogramGridStepsByTheSmallestPowerOfTenWhoseSquareReachesTheTallestBar)
{
    const struct
    {
        float maxPercent;
        float step;
    } steps[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {25.0f, 10.0f}, {100.0f, 10.0f}, {100.5f, 100.0f}};
    for (const auto& [maxPercent, step] : steps)
    {
        // 10 squared is 100, so 100 still steps by 10, while 100.5 needs 100. For 0.5 the step is
        // 1, as 0.1 squared is only 0.01.
        EXPECT_EQ(FpsHistogram::GridStep(maxPercent), step) << maxPercent;
    }

    // 25 % tallest: one sample of four in one bucket of the ten visual buckets.
    FpsHistogram* histogram = Add<FpsHistogram>(Pelma::Rect(0.0f, 0.0f, 342.0f, 242.0f));
    histogram->SetVisualSampleSize(6);
    histogram->SetDataSource({3.0f, 9.0f, 15.0f, 21.0f});
    // Eight floats are two lines, and [1] and [5] are their heights. With 25 % on 200 points, 10 %
    // takes 80 points and 20 % takes 160.
    ASSERT_EQ(histogram->GetGridLines().size(), 8u);
    // The chart is 300 x 200 at (21, 21): 25 % at its top, 10 % 80 points up from its bottom.
    EXPECT_FLOAT_EQ(histogram->GetGridLines()[1], 221.0f - 80.0f);
    EXPECT_FLOAT_EQ(histogram->GetGridLines()[5], 221.0f - 160.0f);
    // The third label names the tallest value, which has no grid line of its own.
    ASSERT_EQ(histogram->GetGridLabels().size(), 3u);
    EXPECT_EQ(histogram->GetGridLabels()[0]->GetText(), L"10");
    EXPECT_EQ(histogram->GetGridLabels()[1]->GetText(), L"20");
    EXPECT_EQ(histogram->GetGridLabels()[2]->GetText(), L"25 %");
    // The axis: seven labelled marks a sixth of the 302-point frame (10 FPS) apart, six short ones between.
    ASSERT_EQ(histogram->GetAxisLabels().size(), 7u);
    EXPECT_EQ(histogram->GetAxisLabels()[6]->GetText(), L"60");
    // The labelled marks come first in the list, so index 6 is the one for 60, at 20 + 302 = 322.
    // Index 7 is the first short mark, half a step in.
    EXPECT_FLOAT_EQ(histogram->GetAxisLines()[6 * 4], 322.0f);
    EXPECT_FLOAT_EQ(histogram->GetAxisLines()[7 * 4], 20.0f + 302.0f / 12.0f);
    EXPECT_EQ(histogram->GetAxisLines().size(), 13u * 4u);

    histogram->SetStatsSampleSize(10);
    histogram->SetDataSource({});
    EXPECT_TRUE(histogram->GetChart()->GetBars().empty());
    EXPECT_TRUE(histogram->GetGridLines().empty());
    EXPECT_EQ(histogram->FindByName<Pelma::UIStaticText>("StatsContainer")->GetText(), L"0;0;0;0;0;0");
    RunFrames();
}

TEST_F(Charts, ReplayTimelineMarksEveryHalfMinuteAndLongerEveryMinute)
{
    ReplayChartControl* chart = Add<ReplayChartControl>(Pelma::Rect(0.0f, 468.0f, 1024.0f, 300.0f));
    chart->SetMaxTicksCount(420);
    const Pelma::Vector<float>& lines = chart->GetTimelineLines();
    // 420 / 30 would make 14 marks, but the one on the right edge is left out. Another line stands
    // before the marks in the list, so the first mark begins at float 4.
    ASSERT_EQ(lines.size(), (1u + 13u) * 4u);
    for (std::size_t mark = 1; mark <= 13; ++mark)
    {
        const float tick = 30.0f * static_cast<float>(mark);
        EXPECT_FLOAT_EQ(lines[mark * 4], tick / 420.0f * 1024.0f) << tick;
        EXPECT_FLOAT_EQ(lines[mark * 4 + 3], static_cast<int>(tick) % 60 == 0 ? 8.0f : 4.0f) << tick;
    }
    RunFrames();
}

TEST_F(Charts, ReplaySeriesKeepTheirLabelsScaleToTheirCeilingAndNeverDivideByZero)
{
    ReplayChartControl* chart = Add<ReplayChartControl>(Pelma::Rect(0.0f, 0.0f, 1000.0f, 330.0f));
    chart->AssignDataPoints(ReplayChartControl::CHART_FPS_NAME, {60.0f, 30.0f, 0.0f}, 60.0f);
    chart->AssignDataPoints(ReplayChartControl::CHART_FRAG_NAME, {0.0f, 0.0f}, 0.0f);
    // The same name again replaces the data of its series and adds no new one, so two remain.
    chart->AssignDataPoints(ReplayChartControl::CHART_FPS_NAME, {60.0f, 30.0f, 90.0f}, 60.0f);
    ASSERT_EQ(chart->GetCharts().size(), 2u);
    const ReplayChartControl::ChartData& fps = chart->GetCharts()[0];
    const ReplayChartControl::ChartData& frag = chart->GetCharts()[1];
    EXPECT_EQ(fps.ceilingLabel->GetText(), L"60.0");
    EXPECT_FLOAT_EQ(frag.ceilingLabel->GetPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(frag.nameLabel->GetPosition().y, 330.0f - 30.0f * 3.0f);
    EXPECT_EQ(fps.nameLabel->GetTextColor(), Pelma::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Two ticks over the width; the ceiling on the plot's top edge, 0 on its bottom, 90 above the top.
    ASSERT_EQ(fps.polyline.points.size(), 3u);
    // 30 of the 330 points lie below the plot, so y = 300 - value / 60 * 300: 60 gives 0, 30 gives
    // 150, and 90, which is not clamped, gives -150.
    EXPECT_EQ(fps.polyline.points[0], Pelma::Vector2(0.0f, 0.0f));
    EXPECT_EQ(fps.polyline.points[1], Pelma::Vector2(500.0f, 150.0f));
    EXPECT_EQ(fps.polyline.points[2], Pelma::Vector2(1000.0f, -150.0f));
    for (const Pelma::Vector2& point : frag.polyline.points)
    {
        EXPECT_FALSE(std::isnan(point.y));
        // A ceiling of 0 gives no scale to divide by, so the points lie on the bottom edge.
        EXPECT_FLOAT_EQ(point.y, 300.0f);
    }

    chart->SetCurrentTick(1);
    EXPECT_EQ(fps.nameLabel->GetText(), L"FPS: 30.0");
    EXPECT_EQ(frag.nameLabel->GetText(), L"Frag: 0.0");
    chart->SetCurrentTick(2);
    EXPECT_EQ(fps.nameLabel->GetText(), L"FPS: 90.0");
    // This series has samples for ticks 0 and 1 only, so at tick 2 both its labels go blank
    // instead of showing an old value.
    EXPECT_EQ(frag.nameLabel->GetText(), L"");
    EXPECT_EQ(frag.ceilingLabel->GetText(), L"");
    RunFrames();

    // A single sample sets no tick count: it lies at x = 0.
    ReplayChartControl* lone = Add<ReplayChartControl>(Pelma::Rect(0.0f, 0.0f, 100.0f, 100.0f));
    lone->AssignDataPoints(ReplayChartControl::CHART_FPS_NAME, {30.0f}, 60.0f);
    // 70 points remain above the lower 30, and 30 is half the ceiling of 60: 70 / 2 = 35.
    EXPECT_EQ(lone->GetCharts()[0].polyline.points[0], Pelma::Vector2(0.0f, 35.0f));
    RunFrames();
}

TEST_F(Charts, DebugChartOverwritesItsOldestColumnAndScalesValuesToItsHeight)
{
    const Pelma::Color colors[] = {Pelma::Color::White};
    DebugChartControl* chart = Add<DebugChartControl>(1u, colors, Pelma::Rect(0.0f, 0.0f, 3.0f, 10.0f));
    for (float value : {0.1f, 0.2f, 0.3f, 0.4f})
    {
        chart->AddData({value});
    }
    // A width of 3 gives three columns. The fourth value wraps round onto column 0 as 0.4 * 10 =
    // 4, and the next would go to column 1.
    EXPECT_EQ(chart->GetWriteIndex(), 1u);
    ASSERT_EQ(chart->GetColumns().size(), 3u);
    EXPECT_FLOAT_EQ(chart->GetColumns()[0][0], 4.0f);
    EXPECT_FLOAT_EQ(chart->GetColumns()[1][0], 2.0f);
    EXPECT_FLOAT_EQ(chart->GetColumns()[2][0], 3.0f);
    RunFrames();

    chart->SetRect(Pelma::Rect(0.0f, 0.0f, 1.0f, 10.0f));
    // The number of columns follows the width, so a new width drops the old ones and writing
    // starts at 0 again.
    EXPECT_EQ(chart->GetWriteIndex(), 0u);
    EXPECT_EQ(chart->GetColumns().size(), 1u);
}
} // namespace
