#pragma once

#include "Engine/UI/Controls/UIStaticText.h"

/// A text that is struck through by its last child.
class UIStaticTextStriked : public Pelma::UIStaticText
{
public:
    using UIStaticText::UIStaticText;

    void Update(float timeElapsed) override;
    void LoadFromYamlNodeCompleted() override;

private:
    void FitLineToText();
};
