/*
 * Lays out and fills the screen that sums up a replay's performance. LoadResources builds the
 * chart, the histogram and the text field, and WillAppear needs all three, so it must run later.
 * WillAppear pulls the recorded series from FrameDataIOHelper, hands them to these controls and
 * then releases the helper. UnloadResources undoes the building, and a tap on the close button
 * passes control to ScreensFlow.
 */
#include "Classes/Replay/ReplayResultsScreen.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Diagnostics/FpsCounter.h"
#include "Classes/Utils/Diagnostics/FpsHistogram.h"
#include "Classes/Utils/Diagnostics/FrameDataIOHelper.h"
#include "Classes/Utils/Diagnostics/ReplayChartControl.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
// Scales both frame rate lines of the chart and bounds the histogram, so the two views cover the
// same range.
constexpr float kFpsCeiling = 60.0f;
constexpr float kFragStep = 100.0f;
constexpr int kHistogramVisualSample = 2;
constexpr int kHistogramStatsSample = 10;
} // namespace

ReplayResultsScreen::ReplayResultsScreen()
{
    SetName("ReplayResultsScreen");
}

ReplayResultsScreen::~ReplayResultsScreen() = default;

void ReplayResultsScreen::LoadResources()
{
    // The chart gets the lower half, the text the upper left quarter and the histogram the upper
    // right. On a screen of 1024 by 768 the chart is at (0, 384) with 1024 by 384, and the
    // histogram at (512, 0) with 512 by 384.
    const Rect screen = UIControlSystem::GetVirtualScreenRect();
    const float w = screen.dx;
    const float h = screen.dy;
    UIYamlLoader::Load(this, GetPathToUIYaml(LAYOUT));
    const ControlBinder ui(this);
    UIControl* close = ui.OnTap("CloseButton", {this, &ReplayResultsScreen::OnClose}, SOUND_BUTTON_CLOSE);

    UIControl* placeholder = ui.Get("FpsChart");
    chart = MakeRef<ReplayChartControl>(Rect(0, h / 2, w, h / 2));
    chart->drawGrid = true;
    // The placeholder marks the chart's place among its siblings, so it can be removed only after
    // the insertion.
    if (UIControl* parent = placeholder->GetParent())
    {
        parent->InsertChildAbove(chart.Get(), placeholder);
    }
    placeholder->RemoveFromParent();

    statsText = RefPtr<UIStaticText>(ui.Get<UIStaticText>("CurrentFPSText"));
    statsText->SetRect(Rect(0, 0, w / 2, h / 2));

    histogram = MakeRef<FpsHistogram>(Rect(w / 2, 0, w / 2, h / 2));
    histogram->SetMinMax(0, kFpsCeiling);
    histogram->SetVisualSampleSize(kHistogramVisualSample);
    histogram->SetStatsSampleSize(kHistogramStatsSample);
    // The histogram takes the top right quarter, where the close button lies: the button stays above it, in sight and
    // in reach.
    if (close->GetParent() == this)
    {
        InsertChildBelow(histogram.Get(), close);
    }
    else
    {
        AddControl(histogram.Get());
    }
    ui.Get("RightPanel")->RemoveFromParent();

    UIControl* header = ui.Get("ReplayResultsHeader");
    // Only the left edge and the width change: the header stays within the left half, clear of the
    // histogram, and keeps its own height and vertical place.
    header->SetRect(Rect(0, header->GetPosition().y, w / 2, header->GetSize().y));
}

// With maxima of 230 and 310 the larger gives 3.1 steps, rounded up to 4, hence 400. A maximum of
// exactly 300 stays at 300.
float ReplayResultsScreen::FragCeiling(const std::vector<float>& current, const std::vector<float>& reference)
{
    float ceiling = 0.0f;
    for (const std::vector<float>* series : {&current, &reference})
    {
        // For an empty series max_element returns the end iterator, which must not be
        // dereferenced.
        if (!series->empty())
        {
            ceiling = std::max(ceiling, *std::max_element(series->begin(), series->end()));
        }
    }
    return std::ceil(ceiling / kFragStep) * kFragStep;
}

void ReplayResultsScreen::WillAppear()
{
    // Static, so that the lambda can return a reference to it when there is no helper.
    static const FrameDataIOHelper::Series none;
    const FrameDataIOHelper* frames = FrameDataIOHelper::Instance();
    // The return type is spelled out to keep a reference; a deduced one would copy the series.
    const auto series = [frames](bool reference, const FastName& name) -> const FrameDataIOHelper::Series& {
        return frames ? FrameDataIOHelper::Find(reference ? frames->referenceDataMap : frames->dataMap, name) : none;
    };
    const FrameDataIOHelper::Series& fps = series(false, FrameDataIOHelper::FPS_DATA_TAG);
    const FrameDataIOHelper::Series& frag = series(false, FrameDataIOHelper::FRAG_DATA_TAG);
    const FrameDataIOHelper::Series& fpsReference = series(true, FrameDataIOHelper::FPS_DATA_TAG);
    const FrameDataIOHelper::Series& fragReference = series(true, FrameDataIOHelper::FRAG_DATA_TAG);

    chart->AssignDataPoints(ReplayChartControl::CHART_FPS_NAME, fps, kFpsCeiling);
    histogram->SetDataSource(fps);
    if (!fpsReference.empty())
    {
        chart->AssignDataPoints(ReplayChartControl::CHART_FPS_REF_NAME, fpsReference, kFpsCeiling);
    }
    // One ceiling for both fragment lines keeps their heights comparable on the chart.
    const float fragCeiling = FragCeiling(frag, fragReference);
    if (!frag.empty())
    {
        chart->AssignDataPoints(ReplayChartControl::CHART_FRAG_NAME, frag, fragCeiling);
    }
    if (!fragReference.empty())
    {
        chart->AssignDataPoints(ReplayChartControl::CHART_FRAG_REF_NAME, fragReference, fragCeiling);
    }
    const FpsCounter::Stats stats = FpsCounter::GetStatsFPS(fps);
    statsText->SetText(Format(L"Current stats:\nMin: %.1f\nMax: %.1f\nAvg: %.1f\nAvg weighted: %.1f", stats[0],
                              stats[1], stats[2], stats[3]));
    // Comes last because the series used above are references, not copies of the helper's data.
    FrameDataIOHelper::Release();
}

void ReplayResultsScreen::OnClose()
{
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        flow->InitAfterReplay();
    }
}

void ReplayResultsScreen::UnloadResources()
{
    statsText.Reset();
    chart.Reset();
    histogram.Reset();
    // The control tree refers to these controls as well, so dropping the fields alone would not
    // let them go.
    RemoveAllControls();
}
