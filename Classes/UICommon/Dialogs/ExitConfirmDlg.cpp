/*
 * Sets the texts of an exit question when built, and binds the OK message to a handler that asks
 * the core to quit.
 */
#include "Classes/UICommon/Dialogs/ExitConfirmDlg.h"

#include "Engine/Application/Core.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

ExitConfirmDlg::ExitConfirmDlg(const Rect& rect)
    : WarningDialog(rect)
{
    SetDialogText(LocalizedString("#garage_screen:ExitConfirmation"));
    SetOkText(LocalizedString("#garage_screen:ExitYes"));
    SetCancelText(LocalizedString("#garage_screen:ExitNo"));
    SetOkMessage({this, &ExitConfirmDlg::OnExitConfirmed});
}

void ExitConfirmDlg::OnExitConfirmed()
{
    Core::Instance()->Quit();
}
