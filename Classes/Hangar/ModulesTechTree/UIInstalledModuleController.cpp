/*
 * Fills the panel of a mounted module with one localised line, as it offers no action.
 */
#include "Classes/Hangar/ModulesTechTree/UIInstalledModuleController.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

void UIInstalledModuleController::Init()
{
    ControlBinder(GetPanel())
        .SetText("DescriptionControl", Pelma::LocalizedString("#modules_tech_tree:InstalledDescription"));
}
