#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
class UIStaticText;
}

/// A one-line tooltip under a control, on the current screen, that fades out and removes itself.
class HintControl : public Pelma::UIControl
{
public:
    static constexpr float kFadeSeconds = 3;

    explicit HintControl(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    /// Nothing for an empty text.
    static void ShowHint(Pelma::UIControl* anchor, const std::wstring& text);

    Pelma::UIStaticText* GetTextControl() const { return text; }

protected:
    ~HintControl() override = default;

private:
    Pelma::UIStaticText* text = nullptr; // owned by the control tree
};
