#include "Classes/Login/Screens/KeyArtScreen.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

using namespace Pelma;

RefPtr<UIPackage> KeyArtScreen::LoadScreen(const std::string& fileName)
{
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage("~res:/UI/Screens/Login/" + fileName);
    if (UIControl* content = package ? package->GetControl("Screen") : nullptr)
    {
        AddControl(content);
    }
    return package ? package : MakeRef<UIPackage>();
}

void KeyArtScreen::UnloadResources()
{
    RemoveFromGroup();
    RemoveAllControls();
}

void KeyArtScreen::WillAppear()
{
    ScreensFlow::Instance()->AttachKeyArt(this);
    ScreensFlow::Instance()->ShowDebugPopup();
}

void KeyArtScreen::DidDisappear()
{
    ScreensFlow::Instance()->DetachKeyArt(this);
    ScreensFlow::Instance()->HideDebugPopup();
}
