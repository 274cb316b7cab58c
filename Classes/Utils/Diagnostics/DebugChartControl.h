#pragma once

#include "Engine/UI/UIControl.h"

/// A developer's scrolling line chart: a fixed number of series, a colour each, a column per point of width. Each
/// sample set fills the next column, wrapping round, so the oldest is overwritten and the chart scrolls left.
class DebugChartControl : public Pelma::UIControl
{
public:
    /// Copies `seriesCount` colours. There are no columns until a rect with a width is set.
    DebugChartControl(unsigned seriesCount, const Pelma::Color* seriesColors, const Pelma::Rect& rect,
                      bool rectInAbsoluteCoordinates = false);

    /// One value per series, each a fraction of the height: 0 at the bottom, 1 at the top.
    void AddData(const Pelma::Vector<float>& values);

    void SetRect(const Pelma::Rect& rect, bool absolute = false) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    unsigned GetWriteIndex() const { return writeIndex; }
    /// Each empty or holding a value per series, already in points from the bottom.
    const Pelma::Vector<Pelma::Vector<float>>& GetColumns() const { return columns; }

private:
    void ResizeColumns();

    unsigned writeIndex = 0;
    unsigned seriesCount;
    Pelma::Vector<Pelma::Vector<float>> columns;
    Pelma::Vector<Pelma::Color> colors;
};
