#pragma once

#include "Engine/UI/UIControl.h"

#include <optional>

/// A bar on a scale from 0 to 100, drawn as coloured intervals with gaps between them.
class UIHangarTankBaseParamBar final : public Pelma::UIControl
{
public:
    struct Interval
    {
        bool operator==(const Interval&) const = default;

        float end;
        Pelma::Color color;
    };

    using UIControl::UIControl;

    /// Shows the gain or loss from `current` to `compared`, room up to `potential`, and a mark at `reference`.
    void SetValue(float current, float reference, float compared, float potential);
    void SetValue(float value);
    const std::vector<Interval>& GetIntervals() const { return intervals; }

    void SetParentColor(const Pelma::Color& color) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    void Fill(const Pelma::Rect& rect, const Pelma::Color& color) const;

    std::vector<Interval> intervals;
    std::optional<float> marker;
    Pelma::Color parentColor;
};
