#pragma once

#include "Engine/UI/UIControl.h"

/// Five segments in a row, centred on the control's position and spread over its width.
class UINetworkSignalStrength final : public Pelma::UIControl
{
public:
    UINetworkSignalStrength();

    void SetSignalStrength(int percent) { bars = percent * kSegments / 100; }
    int GetLitSegments() const { return bars; }

    void Draw(const Pelma::UIGeometricData& geometry) override;

private:
    static constexpr int kSegments = 5;

    Pelma::RefPtr<Pelma::UIControlBackground> segment;
    int bars = 0;
};
