#pragma once

#include "Engine/Core/Base/HashMap.h"
#include "Engine/Core/Math/Polygon2.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
class Font;
class UIStaticText;
} // namespace Pelma

/// A timeline of named series over ticks, a tick a second of a replay: a polyline per series scaled to its own
/// ceiling, a time axis with marks every 30 ticks (long every 60), an optional grid, a marker at the current tick and
/// labels with each series' name, value and ceiling in a strip along the top.
class ReplayChartControl : public Pelma::UIControl
{
public:
    struct ChartData
    {
        Pelma::FastName name;
        Pelma::Polygon2 polyline;
        Pelma::UIStaticText* nameLabel = nullptr;    // owned by the control tree
        Pelma::UIStaticText* ceilingLabel = nullptr; // owned by the control tree
        Pelma::Vector<float> data;
        float ceiling = 0.0f;
    };

    static const Pelma::FastName CHART_FPS_NAME;
    static const Pelma::FastName CHART_FPS_REF_NAME;
    static const Pelma::FastName CHART_FRAG_NAME;
    static const Pelma::FastName CHART_FRAG_REF_NAME;

    explicit ReplayChartControl(const Pelma::Rect& rect = Pelma::Rect(), bool rectInAbsoluteCoordinates = false);
    ~ReplayChartControl() override;

    /// Creates the series with its labels on first use.
    void AssignDataPoints(const Pelma::FastName& name, const Pelma::Vector<float>& data, float ceiling);
    /// The label keeps its old ceiling until the next change of the current tick.
    void UpdateCeilValue(const Pelma::FastName& name, float ceiling);
    void SetChartColor(const Pelma::FastName& name, const Pelma::Color& color);
    void SetCurrentTick(unsigned tick);
    void SetMaxTicksCount(unsigned count);

    void SetRect(const Pelma::Rect& rect, bool absolute = false) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    const Pelma::Vector<ChartData>& GetCharts() const { return charts; }
    const Pelma::Vector<float>& GetTimelineLines() const { return timelineLines; }
    int GetMaxTicksCount() const { return maxTicksCount; }

    /// Six horizontal lines over the plot area; set before data arrive.
    bool drawGrid = false;

private:
    void GenerateTimeline();
    void GeneratePolygon(const Pelma::Vector<float>& data, Pelma::Polygon2& polyline, float ceiling) const;
    void UpdateCurrentTickText();
    Pelma::Color ColorOf(const Pelma::FastName& name) const;
    float PlotHeight() const;

    Pelma::Vector<ChartData> charts;
    /// A series of a name without a colour of its own is white.
    Pelma::HashMap<Pelma::FastName, Pelma::Color> colors{128, Pelma::Color::White};
    int currentTick = 0;
    int maxTicksCount = 0;
    float stripHeight = 30.0f;
    Pelma::RefPtr<Pelma::Font> smallFont;
    Pelma::RefPtr<Pelma::Font> bigFont;
    Pelma::Vector<float> timelineLines;
};
