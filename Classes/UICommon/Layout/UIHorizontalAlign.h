#pragma once

#include "Engine/UI/UIControl.h"

/// Spreads its children across its width, with equal gaps between them and at both ends.
class UIHorizontalAlign : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetSize(const Pelma::Vector2& newSize) override;
    void LoadFromYamlNodeCompleted() override;

private:
    void SpreadChildren();
};
