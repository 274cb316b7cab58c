#pragma once

#include "Engine/UI/UIControl.h"

/// A badge whose first child, a label, shows a percentage. Hidden until it has a positive value.
class UIDiscountLabel : public Pelma::UIControl
{
public:
    enum eDiscountDisplayStyle
    {
        STYLE_PLUS = 0,
        STYLE_MINUS = 1,
    };

    explicit UIDiscountLabel(const Pelma::Rect& rect = {});

    /// 0.25 is 25 %.
    void SetValue(float fraction);
    void SetDisplayStyle(eDiscountDisplayStyle style);

    void LoadFromYamlNodeCompleted() override;

private:
    float value = 0;
    eDiscountDisplayStyle displayStyle = STYLE_MINUS;
};
