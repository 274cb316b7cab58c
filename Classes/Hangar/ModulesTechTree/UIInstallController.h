#pragma once

#include "Classes/Hangar/ModulesTechTree/UIStatePanelController.h"

/// For a researched module that is not mounted.
class UIInstallController final : public UIStatePanelController
{
public:
    using UIStatePanelController::UIStatePanelController;

    void Init() override;
};
