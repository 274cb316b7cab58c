#pragma once

#include "Engine/UI/Controls/UIStaticText.h"

/// A spinner and a description, laid over a control that is busy. It blocks that control's touches and the back key.
class LoadingControl : public Pelma::BaseObject
{
public:
    LoadingControl();

    /// With `centred` the spinner stands in the middle of the screen instead of the parent's.
    void Show(Pelma::UIControl* parent, bool centred = false);
    void Hide();
    bool IsShown() const { return overlay->GetParent() != nullptr; }
    void SetDescription(const std::wstring& text);

private:
    void CentreOnScreen();

    Pelma::RefPtr<Pelma::UIControl> overlay;
    Pelma::UIControl* progressControl = nullptr; // these three are owned by the overlay
    Pelma::UIControl* card = nullptr;
    Pelma::UIStaticText* descriptionControl = nullptr;
};
