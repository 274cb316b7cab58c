/*
 * Turns sample series into polylines and draws them over a time axis with a marker at the current
 * tick. AssignDataPoints keeps a copy of the samples and scales them into a polyline, while
 * GenerateTimeline builds the axis, grid and marks as a list of segments. Both hold coordinates
 * local to the plot area, the part of the control below the top strip, and Draw adds the position
 * on screen each frame. The tick count is the shared horizontal scale of polylines, marks and
 * marker.
 */
#include "Classes/Utils/Diagnostics/ReplayChartControl.h"

#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIGeometricData.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr char kBigFontPreset[] = "KestrinCondC_Bold_21";
constexpr float kSmallFontSize = 14.0f;
constexpr int kGridLines = 6;
/// Marks every half minute, long ones every minute.
constexpr int kTickEvery = 30;
constexpr int kLongTickEvery = 60;
constexpr float kLongTick = 8.0f;
constexpr float kShortTick = 4.0f;
constexpr float kLabelWidth = 50.0f;
constexpr float kNameLabelHeight = 30.0f;
const Pelma::Color kMarkerColor(0.0f, 1.0f, 0.0f, 1.0f);

std::wstring Formatted(const wchar_t* format, double value)
{
    wchar_t text[64];
    std::swprintf(text, std::size(text), format, value);
    return text;
}

// Alpha is scaled along with the colour, so a shadow made this way is both darker and more
// transparent than its line.
Pelma::Color Scaled(const Pelma::Color& color, float factor)
{
    return Pelma::Color(color.r * factor, color.g * factor, color.b * factor, color.a * factor);
}

void DrawShifted(const Pelma::Polygon2& polyline, const Pelma::Vector2& offset)
{
    // Works on a copy, because the stored polyline has to stay in local coordinates for the next
    // frame.
    Pelma::Polygon2 shifted = polyline;
    for (Pelma::Vector2& point : shifted.points)
    {
        point = point + offset;
    }
    Pelma::RenderHelper::DrawPolygon(shifted, false);
}
} // namespace

const Pelma::FastName ReplayChartControl::CHART_FPS_NAME("FPS");
const Pelma::FastName ReplayChartControl::CHART_FPS_REF_NAME("FPS Ref");
const Pelma::FastName ReplayChartControl::CHART_FRAG_NAME("Frag");
const Pelma::FastName ReplayChartControl::CHART_FRAG_REF_NAME("Frag Ref");

ReplayChartControl::ReplayChartControl(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetInputEnabled(false);
    // The fonts are clones, so that SetSize below changes only this control's small font and not
    // the preset others get from the manager. If the preset is missing, both fonts stay null.
    if (Pelma::Font* preset = Pelma::FontManager::Instance()->GetFont(kBigFontPreset))
    {
        bigFont = preset->Clone();
        smallFont = preset->Clone();
        smallFont->SetSize(kSmallFontSize);
    }
    colors[CHART_FPS_NAME] = Pelma::Color(1.0f, 0.0f, 0.0f, 1.0f);
    colors[CHART_FPS_REF_NAME] = Pelma::Color(0.0f, 0.0f, 1.0f, 1.0f);
    colors[CHART_FRAG_NAME] = Pelma::Color(1.0f, 1.0f, 0.0f, 1.0f);
    colors[CHART_FRAG_REF_NAME] = Pelma::Color(0.0f, 1.0f, 1.0f, 1.0f);
}

ReplayChartControl::~ReplayChartControl() = default;

float ReplayChartControl::PlotHeight() const
{
    // A control 270 points high with a strip of 30 leaves 240 for the plot.
    return GetSize().y - stripHeight;
}

Pelma::Color ReplayChartControl::ColorOf(const Pelma::FastName& name) const
{
    return colors[name];
}

void ReplayChartControl::AssignDataPoints(const Pelma::FastName& name, const Pelma::Vector<float>& data, float ceiling)
{
    // Samples lie on ticks 0 to size - 1, so 121 samples need a range of 120 ticks for the last to
    // fall on the right edge. The range only grows here: a shorter series keeps the longer scale,
    // and an empty one changes nothing.
    if (!data.empty() && maxTicksCount < static_cast<int>(data.size()) - 1)
    {
        maxTicksCount = static_cast<int>(data.size()) - 1;
        GenerateTimeline();
    }
    // A name already present has its data replaced in place and keeps its labels; only a new name
    // goes through the creation below.
    auto chart = std::find_if(charts.begin(), charts.end(), [&](const ChartData& c) { return c.name == name; });
    if (chart == charts.end())
    {
        // The number of existing charts picks the label slots. Ceiling labels go left to right in
        // the top strip, at x = 0, 50, 100, while name labels stack upwards from the bottom: in a
        // control 270 high the first is at y = 210 and the second at y = 180.
        const float column = static_cast<float>(charts.size());
        const Pelma::Color color = ColorOf(name);
        ChartData created;
        created.name = name;
        Pelma::RefPtr<Pelma::UIStaticText> ceilingLabel =
            Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(kLabelWidth * column, 0.0f, kLabelWidth, stripHeight));
        ceilingLabel->SetFont(smallFont.Get());
        ceilingLabel->SetTextAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_VCENTER);
        ceilingLabel->SetTextColor(color);
        ceilingLabel->SetShadowColor(Scaled(color, 1.0f / 3.0f));
        ceilingLabel->SetShadowOffset(Pelma::Vector2(1.0f, 1.0f));
        Pelma::RefPtr<Pelma::UIStaticText> nameLabel = Pelma::MakeRef<Pelma::UIStaticText>(
            Pelma::Rect(0.0f, GetSize().y - kNameLabelHeight * (column + 2.0f), kLabelWidth, kNameLabelHeight));
        nameLabel->SetFont(bigFont.Get());
        nameLabel->SetTextAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_VCENTER);
        nameLabel->SetTextColor(color);
        nameLabel->SetShadowColor(Scaled(color, 0.25f));
        nameLabel->SetShadowOffset(Pelma::Vector2(2.0f, 2.0f));
        created.ceilingLabel = AddControl(ceilingLabel);
        created.nameLabel = AddControl(nameLabel);
        charts.push_back(std::move(created));
        // The push may have moved the elements, so the iterator is taken anew.
        chart = charts.end() - 1;
    }
    chart->data = data;
    chart->ceiling = ceiling;
    // Only the ceiling text is set here. The name label gets its text from UpdateCurrentTickText,
    // on the next tick or change of size.
    chart->ceilingLabel->SetText(Formatted(L"%.1f", ceiling));
    GeneratePolygon(chart->data, chart->polyline, ceiling);
}

void ReplayChartControl::UpdateCeilValue(const Pelma::FastName& name, float ceiling)
{
    for (ChartData& chart : charts)
    {
        if (chart.name == name)
        {
            chart.ceiling = ceiling;
            // The polyline is rebuilt from the samples kept in the chart, so the caller need not
            // supply them again. An unknown name changes nothing.
            GeneratePolygon(chart.data, chart.polyline, ceiling);
        }
    }
}

void ReplayChartControl::SetChartColor(const Pelma::FastName& name, const Pelma::Color& color)
{
    colors[name] = color;
    for (ChartData& chart : charts)
    {
        if (chart.name == name)
        {
            chart.nameLabel->SetTextColor(color);
            chart.ceilingLabel->SetTextColor(color);
        }
    }
}

void ReplayChartControl::SetCurrentTick(unsigned tick)
{
    currentTick = static_cast<int>(tick);
    UpdateCurrentTickText();
}

void ReplayChartControl::SetMaxTicksCount(unsigned count)
{
    if (static_cast<int>(count) == maxTicksCount)
    {
        return;
    }
    maxTicksCount = static_cast<int>(count);
    GenerateTimeline();
}

void ReplayChartControl::SetRect(const Pelma::Rect& rect, bool absolute)
{
    const Pelma::Vector2 before = GetSize();
    UIControl::SetRect(rect, absolute);
    // A mere move needs no rebuilding, because the stored geometry is local and Draw adds the
    // position.
    if (GetSize() == before)
    {
        return;
    }
    for (ChartData& chart : charts)
    {
        GeneratePolygon(chart.data, chart.polyline, chart.ceiling);
    }
    GenerateTimeline();
    UpdateCurrentTickText();
}

void ReplayChartControl::GenerateTimeline()
{
    const float width = GetSize().x;
    const float height = PlotHeight();
    timelineLines.clear();
    // Each segment is four floats: x and y of its start, then x and y of its end. The first is the
    // time axis, which runs along the top of the plot area at y = 0.
    timelineLines.insert(timelineLines.end(), {0.0f, 0.0f, width, 0.0f});
    if (drawGrid)
    {
        for (int line = 1; line <= kGridLines; ++line)
        {
            // With a plot 240 high the lines fall at 40, 80 and so on to 240, the last one on the
            // bottom edge.
            const float y = static_cast<float>(line) / kGridLines * height;
            timelineLines.insert(timelineLines.end(), {0.0f, y, width, y});
        }
    }
    // For 120 ticks over a width of 400 the marks stand at x = 100, 200 and 300, and the one at
    // tick 60 is long, from y = -8 to 8. The end of the range gets no mark. With 30 ticks or fewer
    // the loop does not run, so the division below never meets a zero count.
    for (int tick = kTickEvery; tick < maxTicksCount; tick += kTickEvery)
    {
        const float x = static_cast<float>(tick) / static_cast<float>(maxTicksCount) * width;
        const float length = tick % kLongTickEvery == 0 ? kLongTick : kShortTick;
        timelineLines.insert(timelineLines.end(), {x, -length, x, length});
    }
}

void ReplayChartControl::GeneratePolygon(const Pelma::Vector<float>& data, Pelma::Polygon2& polyline,
                                         float ceiling) const
{
    polyline.Clear();
    const float width = GetSize().x;
    const float height = PlotHeight();
    for (std::size_t sample = 0; sample < data.size(); ++sample)
    {
        // Without a tick count or a ceiling there is nothing to scale by: such samples lie at x = 0 or along the
        // bottom of the plot area.
        const float x =
            maxTicksCount > 0 ? static_cast<float>(sample) * width / static_cast<float>(maxTicksCount) : 0.0f;
        // y grows downwards, so a sample equal to the ceiling lies at 0 and a zero sample at the
        // bottom. With a ceiling of 60 and a height of 240, a sample of 45 gives y = 60. Values
        // are not clamped: one above the ceiling gets a negative y.
        const float y = ceiling != 0.0f ? (1.0f - data[sample] / ceiling) * height : height;
        polyline.AddPoint(Pelma::Vector2(x, y));
    }
}

void ReplayChartControl::UpdateCurrentTickText()
{
    for (ChartData& chart : charts)
    {
        // Series may differ in length. One of 100 samples has values for ticks 0 to 99, and from
        // tick 100 on both of its labels go blank while longer series still show theirs.
        if (currentTick >= 0 && currentTick < static_cast<int>(chart.data.size()))
        {
            wchar_t text[96];
            std::swprintf(text, std::size(text), L"%s: %.1f", chart.name.c_str(),
                          static_cast<double>(chart.data[currentTick]));
            chart.nameLabel->SetText(text);
            chart.ceilingLabel->SetText(Formatted(L"%.1f", chart.ceiling));
        }
        else
        {
            chart.nameLabel->SetText(L"");
            chart.ceilingLabel->SetText(L"");
        }
    }
}

void ReplayChartControl::Draw(const Pelma::UIGeometricData& geometry)
{
    Pelma::RenderManager* renderer = Pelma::RenderManager::Instance();
    const Pelma::Color previous = renderer->GetColor();
    // The stored geometry has its zero point below the label strip, hence the shift by
    // stripHeight.
    const Pelma::Vector2 origin = geometry.GetUnrotatedRect().GetPosition() + Pelma::Vector2(0.0f, stripHeight);

    renderer->SetColor(Pelma::Color::White);
    // A copy is shifted, since adding the origin to the stored list would move the timeline
    // further every frame.
    Pelma::Vector<float> lines = timelineLines;
    for (std::size_t index = 0; index < lines.size(); index += 2)
    {
        lines[index] += origin.x;
        lines[index + 1] += origin.y;
    }
    Pelma::RenderHelper::DrawLines(lines);
    // All shadows are drawn before any line, so that the shadow of one series never covers the
    // line of another.
    for (const ChartData& chart : charts)
    {
        renderer->SetColor(Scaled(ColorOf(chart.name), 1.0f / 3.0f));
        DrawShifted(chart.polyline, origin + Pelma::Vector2(1.0f, 1.0f));
    }
    for (const ChartData& chart : charts)
    {
        renderer->SetColor(ColorOf(chart.name));
        DrawShifted(chart.polyline, origin);
    }
    // Without a tick range there is no position to compute, so the marker is left out rather than
    // divided by zero.
    if (maxTicksCount > 0)
    {
        renderer->SetColor(kMarkerColor);
        const float x = GetSize().x * static_cast<float>(currentTick) / static_cast<float>(maxTicksCount);
        Pelma::RenderHelper::DrawLine(origin + Pelma::Vector2(x, 0.0f), origin + Pelma::Vector2(x, PlotHeight()));
    }
    // The renderer's colour is shared state, so the value found on entry is put back before the
    // base class draws.
    renderer->SetColor(previous);
    UIControl::Draw(geometry);
}
