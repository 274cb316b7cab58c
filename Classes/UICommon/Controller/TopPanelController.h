#pragma once

#include "Engine/UI/Controls/UIStaticText.h"

/// Fills a lobby screen's header, whose parts are "leftContent" with its "label", "rightContent", and "menuButton"
/// with its "icon". Any of them may be missing.
class TopPanelController : public Pelma::BaseObject
{
public:
    explicit TopPanelController(Pelma::UIControl* headerControl);

    /// Brings the label back in place of a custom control.
    void SetTitle(const std::wstring& text);
    void SwitchLeftContentToCustomControl(Pelma::UIControl* control);
    void SwitchRightContentToCustomControl(Pelma::UIControl* control);
    void HideRightContent();
    void SetMainMenuIconFrame(int frame);

private:
    Pelma::RefPtr<Pelma::UIControl> leftContent;
    Pelma::RefPtr<Pelma::UIControl> rightContent;
    Pelma::RefPtr<Pelma::UIStaticText> label;
    Pelma::RefPtr<Pelma::UIControl> menuButton;
};
