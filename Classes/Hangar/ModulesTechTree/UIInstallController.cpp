#include "Classes/Hangar/ModulesTechTree/UIInstallController.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

void UIInstallController::Init()
{
    ControlBinder(GetPanel())
        .SetText("DescriptionControl", Pelma::LocalizedString("#modules_tech_tree:InstallDescription"));
}
