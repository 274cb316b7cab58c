/*
 * Shows a loading overlay with a spinner, a card and a description over a given parent. The
 * overlay is loaded once and then attached and detached by Show and Hide, so a description set
 * while it is hidden is kept.
 */
#include "Classes/UICommon/Wait/LoadingControl.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Wait/SpinAnimation.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
constexpr float kDescriptionBelowCentre = 25;
} // namespace

LoadingControl::LoadingControl()
    : overlay(MakeRef<UIControl>())
{
    const ControlBinder ui = ControlBinder::Load(overlay.Get(), "LoadingControl.yaml");
    progressControl = ui.Get("ProgressControl");
    card = ui.Get("Card");
    descriptionControl = ui.Get<UIStaticText>("DescriptionControl");
    descriptionControl->SetMultiline(true);
    descriptionControl->SetVisible(true);
    overlay->SetName("LoadingControl");
    overlay->AnchorToParentEdges();
    SwallowBackKey(overlay.Get());
}

void LoadingControl::Show(UIControl* parent, bool centred)
{
    // Makes a repeated Show start cleanly: the old spin is stopped and the overlay leaves its
    // former parent.
    Hide();
    StartSpinning(progressControl);
    parent->AddControl(overlay);
    // The overlay takes its size from the parent's edges, so the layout is brought up to date
    // before CentreOnScreen reads positions from it.
    overlay->UpdateChildrenLayout();
    if (centred)
    {
        CentreOnScreen();
    }
}

void LoadingControl::Hide()
{
    progressControl->StopAnimations();
    overlay->RemoveFromParent();
}

void LoadingControl::SetDescription(const std::wstring& text)
{
    descriptionControl->SetText(text);
}

void LoadingControl::CentreOnScreen()
{
    const Vector2 screenSize = UIControlSystem::GetVirtualScreenRect().GetSize();
    // Must be measured before the spinner moves. With the spinner at (100, 100) and the card at
    // (100, 140), a screen of 800 by 600 puts them at (400, 300) and (400, 340).
    const Vector2 cardFromSpinner = card->GetPosition(true) - progressControl->GetPosition(true);
    progressControl->SetPosition(screenSize / 2, true);
    card->SetPosition(screenSize / 2 + cardFromSpinner, true);
    descriptionControl->SetSize({screenSize.x, descriptionControl->GetSize().y});
    descriptionControl->SetPosition({0, screenSize.y / 2 + kDescriptionBelowCentre}, true);
}
