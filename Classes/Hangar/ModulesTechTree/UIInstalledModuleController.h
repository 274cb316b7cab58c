#pragma once

#include "Classes/Hangar/ModulesTechTree/UIStatePanelController.h"

/// For the mounted module: nothing to do but say so.
class UIInstalledModuleController final : public UIStatePanelController
{
public:
    using UIStatePanelController::UIStatePanelController;

    void Init() override;
};
