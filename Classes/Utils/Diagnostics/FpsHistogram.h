#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
class UIStaticText;
}
class UIChart;

/// The distribution of per-second frame rates as bars over a fixed 0 to 60 FPS axis, with a percentage grid. The
/// bucket counts are also kept as text ("1;1;0;0;0;2") in a hidden child named "StatsContainer".
class FpsHistogram : public Pelma::UIControl
{
public:
    explicit FpsHistogram(const Pelma::Rect& rect = Pelma::Rect(), bool rectInAbsoluteCoordinates = false);

    /// Copies and sorts the samples, then rebuilds bars, statistics and grid.
    void SetDataSource(const Pelma::Vector<float>& samples);
    /// Bucket widths in FPS, from 1 to 60; they take effect at the next data source.
    void SetVisualSampleSize(int size) { visualSampleSize = size; }
    void SetStatsSampleSize(int size) { statsSampleSize = size; }
    /// Only matters before the first data source, which sets the chart's range again.
    virtual void SetMinMax(float min, float max);

    void SetRect(const Pelma::Rect& rect, bool absolute = false) override;
    void SetSize(const Pelma::Vector2& size) override;
    void DrawAfterChilds(const Pelma::UIGeometricData& geometry) override;

    UIChart* GetChart() const { return chart.Get(); }
    const Pelma::Vector<float>& GetGridLines() const { return gridLines; }
    const Pelma::Vector<Pelma::RefPtr<Pelma::UIStaticText>>& GetGridLabels() const { return gridLabels; }
    const Pelma::Vector<float>& GetAxisLines() const { return axisLines; }
    const Pelma::Vector<Pelma::RefPtr<Pelma::UIStaticText>>& GetAxisLabels() const { return axisLabels; }

    /// Counts the sorted samples below each multiple of `step` up to 60; what is left, 60 and above, joins the last.
    static void GetDiscreteData(const Pelma::Vector<float>& sorted, int step, Pelma::Vector<float>& buckets,
                                int& maxCount);
    /// The smallest power of ten whose square is at least the tallest bar's percentage (1 up to 1 %).
    static float GridStep(float maxPercent);

private:
    void InitLayout();
    void InitGrid(float maxPercent);
    void FillChart();
    void FillStatsContainer();
    static Pelma::RefPtr<Pelma::UIStaticText> CreateText(const Pelma::Rect& rect, const std::wstring& text, int align);
    void RemoveLabels(Pelma::Vector<Pelma::RefPtr<Pelma::UIStaticText>>& labels);

    Pelma::RefPtr<UIChart> chart;
    Pelma::Vector<float> samples;
    int visualSampleSize = 1;
    int statsSampleSize = 1;
    Pelma::Vector<float> gridLines;
    Pelma::Vector<Pelma::RefPtr<Pelma::UIStaticText>> gridLabels;
    Pelma::Vector<float> axisLines;
    Pelma::Vector<Pelma::RefPtr<Pelma::UIStaticText>> axisLabels;
    Pelma::Rect frame;
    float maxPercentage = 0.0f;
    Pelma::RefPtr<Pelma::UIStaticText> statsContainer;
};
