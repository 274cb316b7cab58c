/*
 * Builds a lobby screen from one package, whose "Screen" control is added as a child; header and
 * content are then found by their paths beneath it.
 */
#include "Classes/Lobby/LobbyBaseNewUIScreen.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;

UIControl* LobbyBaseNewUIScreen::LoadUIAndFindHeader()
{
    const RefPtr<UIPackage> package = LoadPackage(GetScreenFile());
    // If nothing can be loaded, no control is added.
    if (UIControl* root = package ? package->GetControl("Screen") : nullptr)
    {
        AddControl(root);
        UpdateChildrenLayout();
    }
    return ControlBinder(this).Get("Screen/Header");
}

UIControl* LobbyBaseNewUIScreen::GetContentControl() const
{
    return FindByPath("Screen/Content");
}

FilePath LobbyBaseNewUIScreen::GetScreenFile() const
{
    return "~res:/UI/Screens/Hangar/HangarBaseScreen.yaml";
}
