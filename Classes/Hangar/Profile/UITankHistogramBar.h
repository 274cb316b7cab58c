#pragma once

#include "Engine/UI/UIControl.h"

#include <string>

/// One bar of a histogram of battles: an icon under a column, and the count at its top.
class UITankHistogramBar final : public Pelma::UIControl
{
public:
    explicit UITankHistogramBar(const Pelma::Rect& rect = {});

    /// Loaded from "TankHistogramBar.yaml".
    static Pelma::RefPtr<UITankHistogramBar> Create(const Pelma::Vector2& size);

    void SetIcon(const std::string& path, int frame);
    void SetValue(unsigned count);

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
};
