#pragma once

#include "Engine/UI/Controls/UIStaticText.h"

/// A label and an icon as its two children. The icon keeps beside the text: before it when that is right-aligned.
class UIStaticTextWithAlignedIcon : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    /// Ends the control where the icon ends.
    void FitSize();

    void Update(float timeElapsed) override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    void FindParts();
    float MeasureIconOffset() const;
    void FollowText();

    // Both are set, or neither.
    Pelma::RefPtr<Pelma::UIStaticText> text;
    Pelma::RefPtr<Pelma::UIControl> icon;
    float iconOffset = 0; ///< From the label's x.
};
