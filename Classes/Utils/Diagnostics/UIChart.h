#pragma once

#include "Engine/UI/UIControl.h"

#include <utility>

/// A bar chart of a list of values within a range, its bars shaded by position from red on the left through yellow
/// to green. When there are more values than points of width, neighbouring values are averaged into one-point bars.
/// The bars are computed when data or geometry change, never per frame.
class UIChart : public Pelma::UIControl
{
public:
    using Range = std::pair<float, float>;

    explicit UIChart(const Pelma::Rect& rect = Pelma::Rect(), bool rectInAbsoluteCoordinates = false);

    void SetDataSource(const Pelma::Vector<float>& source);

    virtual Range GetMinMax() const { return range; }
    /// Rebuilds only when a bound changes. Callers set a maximum above the minimum before data arrive.
    virtual void SetMinMax(float min, float max);
    virtual void SetMinMax(const Range& newRange) { SetMinMax(newRange.first, newRange.second); }
    /// Points per unit of value.
    float GetVerticalScale() const;

    void SetRect(const Pelma::Rect& rect, bool absolute = false) override;
    void SetPosition(const Pelma::Vector2& position, bool absolute = false) override;
    void SetSize(const Pelma::Vector2& size) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    const Pelma::Vector<Pelma::Rect>& GetBars() const { return bars; }
    const Pelma::Vector<Pelma::Color>& GetBarColors() const { return colors; }
    const Pelma::Vector<float>& GetShownValues() const { return shownValues; }

private:
    void GenerateRectRenderData();
    float Clamped(float value) const;

    Range range{0.0f, 0.0f};
    Pelma::Vector<float> values;
    Pelma::Vector<float> shownValues;
    Pelma::Vector<Pelma::Rect> bars;
    Pelma::Vector<Pelma::Color> colors;
};
