/*
 * Sorts the samples, counts them into buckets and shows each bucket as a percentage of all
 * samples. Bars are drawn by the child chart; the frame, axis ticks and grid are kept as line
 * lists and drawn over the children. `InitLayout` depends on the size alone, whereas `InitGrid`
 * also needs the chart's rect and vertical scale, so it has to run after the layout and after the
 * chart has got its range. Labels are child controls, replaced at each rebuild.
 */
#include "Classes/Utils/Diagnostics/FpsHistogram.h"

#include "Classes/Utils/Diagnostics/UIChart.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIGeometricData.h"

#include <algorithm>
#include <cstdio>

namespace
{
/// The axis runs over this many frames per second.
constexpr float kAxisFps = 60.0f;
// One tick per 10 FPS, with the tick at 0 coming on top of these.
constexpr int kAxisTicks = 6;
constexpr float kFrameMargin = 20.0f;
constexpr float kLongTick = 10.0f;
constexpr float kShortTick = 5.0f;
constexpr float kLabelFontSize = 14.0f;

std::wstring Formatted(const wchar_t* format, double value)
{
    wchar_t text[32];
    std::swprintf(text, std::size(text), format, value);
    return text;
}

// Lines are stored flat, four floats each, as x and y of both ends.
void AddLine(Pelma::Vector<float>& lines, float x1, float y1, float x2, float y2)
{
    lines.insert(lines.end(), {x1, y1, x2, y2});
}
} // namespace

FpsHistogram::FpsHistogram(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
    , chart(Pelma::MakeRef<UIChart>())
    , statsContainer(Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0.0f, 0.0f, 0.0f, 0.0f)))
{
    AddControl(chart.Get());
    statsContainer->SetName("StatsContainer");
    statsContainer->SetVisible(false);
    AddControl(statsContainer.Get());
    InitLayout();
}

void FpsHistogram::SetDataSource(const Pelma::Vector<float>& source)
{
    samples = source;
    // `GetDiscreteData` walks the samples once and relies on ascending order.
    std::sort(samples.begin(), samples.end());
    FillChart();
    FillStatsContainer();
    // Comes after `FillChart`, which sets both `maxPercentage` and the range behind the chart's
    // scale.
    InitGrid(maxPercentage);
}

void FpsHistogram::SetMinMax(float min, float max)
{
    chart->SetMinMax(min, max);
}

void FpsHistogram::SetRect(const Pelma::Rect& rect, bool absolute)
{
    UIControl::SetRect(rect, absolute);
    InitLayout();
    // The grid lines are stored as coordinates within the control, so a new size makes them stale.
    // Before there are samples there is no percentage to draw a grid for.
    if (!samples.empty())
    {
        InitGrid(maxPercentage);
    }
}

void FpsHistogram::SetSize(const Pelma::Vector2& size)
{
    UIControl::SetSize(size);
    InitLayout();
    if (!samples.empty())
    {
        InitGrid(maxPercentage);
    }
}

// With step 20 the samples 10, 25, 45 and 70 meet the thresholds 20, 40 and 60 and give 1, 1, 1;
// then 70 is left over and joins the last, making 1, 1, 2 and a `maxCount` of 2.
void FpsHistogram::GetDiscreteData(const Pelma::Vector<float>& sorted, int step, Pelma::Vector<float>& buckets,
                                   int& maxCount)
{
    buckets.clear();
    maxCount = 0;
    // A step of 0 would keep the threshold from ever reaching the end of the axis.
    if (step <= 0)
    {
        return;
    }
    std::size_t next = 0;
    // The first bucket also takes everything below one step, negative rates included.
    for (float threshold = static_cast<float>(step); threshold <= kAxisFps; threshold += static_cast<float>(step))
    {
        int count = 0;
        while (next < sorted.size() && sorted[next] < threshold)
        {
            ++count;
            ++next;
        }
        maxCount = std::max(maxCount, count);
        buckets.push_back(static_cast<float>(count));
    }
    // A step above 60 makes no bucket at all, and `back` needs one.
    if (!buckets.empty() && next < sorted.size())
    {
        buckets.back() += static_cast<float>(sorted.size() - next);
        maxCount = std::max(maxCount, static_cast<int>(buckets.back()));
    }
}

float FpsHistogram::GridStep(float maxPercent)
{
    float step = 1.0f;
    if (maxPercent > 1.0f)
    {
        // For 50 % the step goes from 1 to 10 and stops, as 10 is not below 50 / 10. That gives
        // lines at 10, 20, 30 and 40.
        while (step < maxPercent / step)
        {
            step *= 10.0f;
        }
    }
    return step;
}

void FpsHistogram::FillChart()
{
    Pelma::Vector<float> buckets;
    int maxCount = 0;
    GetDiscreteData(samples, visualSampleSize, buckets, maxCount);
    if (samples.empty())
    {
        // Nothing to divide by: no bars.
        maxPercentage = 0.0f;
        chart->SetDataSource({});
        return;
    }
    const float total = static_cast<float>(samples.size());
    for (float& bucket : buckets)
    {
        // 3 of 12 samples make a bar of 25.
        bucket = bucket / total * 100.0f;
    }
    maxPercentage = static_cast<float>(maxCount) / total * 100.0f;
    // The range ends at the tallest bar's percentage, not at 100, so small shares stay readable.
    chart->SetMinMax(0.0f, maxPercentage);
    chart->SetDataSource(buckets);
}

void FpsHistogram::FillStatsContainer()
{
    Pelma::Vector<float> buckets;
    int maxCount = 0;
    // Counts again with a bucket width of its own, and keeps the raw counts instead of
    // percentages.
    GetDiscreteData(samples, statsSampleSize, buckets, maxCount);
    std::wstring text;
    for (std::size_t index = 0; index < buckets.size(); ++index)
    {
        if (index > 0)
        {
            text += L';';
        }
        text += Formatted(L"%.0f", buckets[index]);
    }
    statsContainer->SetText(text);
}

void FpsHistogram::RemoveLabels(Pelma::Vector<Pelma::RefPtr<Pelma::UIStaticText>>& labels)
{
    for (const Pelma::RefPtr<Pelma::UIStaticText>& label : labels)
    {
        // Clearing the vector alone would not take the labels out of the child list.
        RemoveControl(label.Get());
    }
    labels.clear();
}

void FpsHistogram::InitLayout()
{
    const Pelma::Vector2 size = GetSize();
    // The chart lies one point inside the frame on each side: at a width of 200 the frame starts
    // at 20 and is 160 wide, the chart starts at 21 and is 158 wide.
    chart->SetRect(Pelma::Rect(kFrameMargin + 1.0f, kFrameMargin + 1.0f, size.x - 2.0f * (kFrameMargin + 1.0f),
                               size.y - 2.0f * (kFrameMargin + 1.0f)));
    frame = Pelma::Rect(kFrameMargin, kFrameMargin, size.x - 2.0f * kFrameMargin, size.y - 2.0f * kFrameMargin);
    RemoveLabels(axisLabels);
    axisLines.clear();
    // The width of 10 FPS in points: a frame 300 wide gives 50.
    const float step = frame.dx / kAxisFps * 10.0f;
    const float bottom = frame.y + frame.dy;
    for (int tick = 0; tick <= kAxisTicks; ++tick)
    {
        const float x = frame.x + step * static_cast<float>(tick);
        AddLine(axisLines, x, bottom, x, bottom + kLongTick);
        // The box is 50 wide and starts 25 to the left, which centres the number under its tick.
        Pelma::RefPtr<Pelma::UIStaticText> label =
            CreateText(Pelma::Rect(x - 25.0f, bottom + kLongTick, 50.0f, 20.0f), std::to_wstring(10 * tick),
                       Pelma::ALIGN_HCENTER | Pelma::ALIGN_TOP);
        AddControl(label.Get());
        axisLabels.push_back(label);
    }
    // Short ticks stand halfway between the long ones, at 5, 15 and so on up to 55 FPS, and carry
    // no label.
    for (int tick = 0; tick < kAxisTicks; ++tick)
    {
        const float x = frame.x + step * (static_cast<float>(tick) + 0.5f);
        AddLine(axisLines, x, bottom, x, bottom + kShortTick);
    }
    BringChildBack(chart.Get());
}

void FpsHistogram::InitGrid(float maxPercent)
{
    const float step = GridStep(maxPercent);
    gridLines.clear();
    RemoveLabels(gridLabels);
    // The position refers to the pivot point, so taking the pivot off gives the top left corner.
    const float left = chart->GetPosition().x - chart->GetPivotPoint().x;
    const float right = left + chart->GetSize().x;
    const float top = chart->GetPosition().y - chart->GetPivotPoint().y;
    const float bottom = top + chart->GetSize().y;
    const float scale = chart->GetVerticalScale();
    const int align = Pelma::ALIGN_LEFT | Pelma::ALIGN_TOP;
    // Stops short of the maximum, whose own label is added after the loop, above the chart.
    for (float line = step; line < maxPercent; line += step)
    {
        // With the bottom at 180 and 2 points per percent, the 10 % line lies at 160.
        const float y = bottom - scale * line;
        AddLine(gridLines, left, y, right, y);
        Pelma::RefPtr<Pelma::UIStaticText> label =
            CreateText(Pelma::Rect(left + 1.0f, y + 1.0f, 50.0f, 20.0f), Formatted(L"%.0f", line), align);
        AddControl(label.Get());
        gridLabels.push_back(label);
    }
    Pelma::RefPtr<Pelma::UIStaticText> topLabel =
        CreateText(Pelma::Rect(left + 1.0f, top - 20.0f, 50.0f, 20.0f), Formatted(L"%.0f %%", maxPercent), align);
    AddControl(topLabel.Get());
    gridLabels.push_back(topLabel);
    BringChildBack(chart.Get());
}

Pelma::RefPtr<Pelma::UIStaticText> FpsHistogram::CreateText(const Pelma::Rect& rect, const std::wstring& text,
                                                            int align)
{
    Pelma::RefPtr<Pelma::UIStaticText> label = Pelma::MakeRef<Pelma::UIStaticText>(rect);
    // Without a font from the presets the label keeps the one it was made with.
    if (Pelma::RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(kLabelFontSize, false, 0))
    {
        label->SetFont(font.Get());
    }
    label->SetTextAlign(align);
    label->SetText(text);
    return label;
}

// Runs after the children, so the lines lie over the bars. The stored coordinates are relative to
// the control, and the origin is added to a copy at each draw; moving the control therefore needs
// no rebuild.
void FpsHistogram::DrawAfterChilds(const Pelma::UIGeometricData& geometry)
{
    const Pelma::Vector2 origin = geometry.GetUnrotatedRect().GetPosition();
    Pelma::RenderHelper::DrawRect(frame + origin);
    Pelma::Vector<float> lines;
    for (const Pelma::Vector<float>* list : {&gridLines, &axisLines})
    {
        lines.assign(list->begin(), list->end());
        // Steps by two because x and y alternate, so each pass shifts one end of a line.
        for (std::size_t index = 0; index < lines.size(); index += 2)
        {
            lines[index] += origin.x;
            lines[index + 1] += origin.y;
        }
        Pelma::RenderHelper::DrawLines(lines);
    }
}
