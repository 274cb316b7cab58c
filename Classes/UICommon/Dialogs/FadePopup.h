#pragma once

#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Screens/UIPopup.h"

/// Covers every screen with a spinner, and blocks touches and the back key, while a long request runs.
class FadePopup : public Pelma::UIPopup
{
public:
    FadePopup();

    /// Shown from the next frame on.
    void SetDescription(const std::wstring& text);
    const std::wstring& GetDescription() const { return description; }

    void Show() override;
    void Hide() override;
    void Update(float timeElapsed) override;

private:
    Pelma::RefPtr<Pelma::UIControl> progressControl;
    Pelma::RefPtr<Pelma::UIStaticText> descriptionControl;
    Pelma::RefPtr<Pelma::UIControl> card; ///< under the spinner and the description, and gone with the description
    std::wstring description;
    bool descriptionChanged = false;
};
