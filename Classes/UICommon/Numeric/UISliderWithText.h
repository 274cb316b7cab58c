#pragma once

#include "Engine/UI/Controls/UISlider.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <optional>

/// A slider that shows its value above the thumb.
class UISliderWithText : public Pelma::UISlider
{
public:
    explicit UISliderWithText(const Pelma::Rect& rect = {});

    void Update(float timeElapsed) override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    Pelma::RefPtr<Pelma::UIStaticText> label;
    std::optional<float> shownValue;
};
