/*
 * Moves a panel in and out of its owner's state control, running Init before it is attached and
 * Uninit after it is detached.
 */
#include "Classes/Hangar/ModulesTechTree/UIStatePanelController.h"

#include "Classes/Hangar/ModulesTechTree/UIModuleStateController.h"
#include "Engine/UI/UIControl.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

UIStatePanelController::UIStatePanelController(UIControl* panel, UIModuleStateController* owner)
    : panel(panel)
    , owner(owner)
{
}

UIStatePanelController::~UIStatePanelController() = default;

bool UIStatePanelController::IsShown() const
{
    return panel && panel->GetParent();
}

void UIStatePanelController::Show()
{
    if (!panel)
    {
        return;
    }
    // Taken out first, so without a state control the panel ends up hidden.
    panel->RemoveFromParent();
    if (UIControl* place = owner->GetStateControl())
    {
        Init();
        place->AddControl(panel.Get());
    }
}

void UIStatePanelController::Hide()
{
    // A panel already out is left alone, so Uninit runs once per hiding.
    if (panel && panel->GetParent())
    {
        panel->RemoveFromParent();
        Uninit();
    }
}

void UIStatePanelController::Uninit()
{
    if (UIControlSystem* system = UIControlSystem::Instance())
    {
        system->CancelInputsOffScreen();
    }
}
