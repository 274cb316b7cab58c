/*
 * Ties the tree controller to the life of the screen: loading initialises it, appearing and
 * disappearing start and stop its listening, and each system update drives it. While offline,
 * appearing and updating are skipped, but disappearing and unloading still run in full. The
 * premium vehicle dialog takes the content's place on the screen and gives it back when closed.
 */
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/TopPanel/UIHangarTopPanelController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTechTreeController.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace
{
// Having no connection manager at all counts as offline.
bool IsOffline()
{
    const ConnectionManager* connection = ConnectionManager::Instance();
    return !connection || connection->IsOffline();
}
} // namespace

VoduvTreeScreen::VoduvTreeScreen()
    : treeController(MakeRef<VoduvTechTreeController>(this))
    , screenTimer(MakeRef<ScreenTimer>())
{
}

VoduvTreeScreen::~VoduvTreeScreen() = default;

void VoduvTreeScreen::SetPendingNationAndLevel(Nations::eNationId nation, int32_t level)
{
    treeController->SetPending(nation, level);
}

UIControl* VoduvTreeScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "VoduvTechTree.yaml").Get("Header");
}

void VoduvTreeScreen::LoadResources()
{
    LobbyBaseScreen::LoadResources();
    SetPrevScreenId(SCREEN_GARAGE);
    ResetMenuIconFrame();
    GetTopPanel()->HidePlayerNameAndAccountButton();
    // Held by reference because the premium dialog takes the content out of the screen, and it
    // must survive until it is put back.
    content = RefPtr<UIControl>(ControlBinder(this).Get("Content"));
    treeController->Init();
}

void VoduvTreeScreen::UnloadResources()
{
    premiumInfoDialog.Reset();
    content.Reset();
    // The controller still looks up the content and the hangar context through this screen, so it
    // is cleared before the base class unloads.
    treeController->Clear();
    LobbyBaseScreen::UnloadResources();
}

void VoduvTreeScreen::WillAppear()
{
    if (!IsOffline())
    {
        LobbyBaseScreen::WillAppear();
    }
}

void VoduvTreeScreen::DidAppear()
{
    // Neither the controller nor the timer is started offline.
    if (IsOffline())
    {
        return;
    }
    LobbyBaseScreen::DidAppear();
    treeController->OnScreenAppear();
    screenTimer->Start(0);
}

void VoduvTreeScreen::WillDisappear()
{
    // No offline check here: the connection may have been lost while the screen was shown, and the
    // controller must stop listening all the same.
    treeController->OnScreenDisappear();
    // The seconds are read before the timer is stopped, and sent as a whole number.
    AnalyticsBridge::Instance()->LogScreen("screen_voduv_tree", static_cast<int>(screenTimer->GetSeconds()));
    screenTimer->Stop();
    LobbyBaseScreen::WillDisappear();
}

void VoduvTreeScreen::SystemUpdate(float timeElapsed)
{
    if (IsOffline())
    {
        return;
    }
    LobbyBaseScreen::SystemUpdate(timeElapsed);
    treeController->Update(timeElapsed);
}

// Built on first use and kept until UnloadResources, so later showings reuse the same dialog, at
// the size the screen had when it was built.
UIControl* VoduvTreeScreen::GetPremiumVehicleInfoDlg()
{
    if (!premiumInfoDialog)
    {
        premiumInfoDialog = MakeRef<UIControl>(Rect({}, GetSize()));
        UIYamlLoader::Load(premiumInfoDialog.Get(), GetPathToUIYaml("InfoDialog.yaml"));
        premiumInfoDialog->SetName(PREMIUM_DIALOG_NAME);
        premiumInfoDialog->SetCustomSystemInput({this, &VoduvTreeScreen::InfoDialogCustomSystemInput});
    }
    return premiumInfoDialog.Get();
}

void VoduvTreeScreen::OnShowPremiumVehicleInfo()
{
    UIControl* dialog = GetPremiumVehicleInfoDlg();
    // A tap on the exit button or anywhere else on the dialog closes it.
    for (UIControl* control : {ControlBinder(dialog).Get("ExitButton"), dialog})
    {
        // The dialog is reused, so without this each showing would add one more handler and a
        // single tap would close it several times.
        control->RemoveAllEvents();
        control->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &VoduvTreeScreen::OnHidePremiumVehicleInfo});
    }
    AddControl(dialog);
    if (content)
    {
        RemoveControl(content.Get());
    }
}

void VoduvTreeScreen::OnHidePremiumVehicleInfo()
{
    if (UIControl* dialog = FindByName(PREMIUM_DIALOG_NAME, false))
    {
        RemoveControl(dialog);
    }
    // The parent check keeps content that never left the screen from being inserted a second time.
    if (content && !content->GetParent())
    {
        // Back under the header, where the layout had it.
        InsertChildBelow(content.Get(), ControlBinder(this).Get("Header"));
    }
    UISounds::Instance()->PlayButtonClose();
}

// The back key closes the dialog just as a tap does. Other events return false.
bool VoduvTreeScreen::InfoDialogCustomSystemInput(UIControl* /*control*/, UIEvent* event)
{
    if (IsBackKeyEvent(event))
    {
        OnHidePremiumVehicleInfo();
        return true;
    }
    return false;
}
