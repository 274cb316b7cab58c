#pragma once

#include "Classes/Hangar/ModulesTechTree/UIStatePanelController.h"

/// For a module still to research: what it costs, in white when the experience is there and red when it is not.
class UIResearchController final : public UIStatePanelController
{
public:
    using UIStatePanelController::UIStatePanelController;

    void Init() override;
};
