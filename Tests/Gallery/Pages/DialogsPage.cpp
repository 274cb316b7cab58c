/*
 * Connects buttons to dialogs, overlays and page transitions, and writes the answers given in most
 * of the dialogs to GalleryCore's notes. The free functions build a new dialog for every tap and
 * show it on the screen that is current at that moment. The overlays and the task switch are
 * members instead, because later taps or delayed calls have to reach the same object again.
 * Loading also shows the first task, so the panel does not start empty.
 */
#include "Classes/Hangar/Prebattle/StartWithBotsDialog.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/BanDialog.h"
#include "Classes/UICommon/Dialogs/ChoiceDialog.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Dialogs/ExitConfirmDlg.h"
#include "Classes/UICommon/Dialogs/FadePopup.h"
#include "Classes/UICommon/Dialogs/ResizableDialog.h"
#include "Classes/UICommon/Info/DebugPopup.h"
#include "Classes/UICommon/Info/UITipsView.h"
#include "Classes/UICommon/Wait/AnimatedTaskSwitch.h"
#include "Classes/UICommon/Wait/LoadingControl.h"
#include "Classes/UICommon/Wait/UICrossFadeTransition.h"
#include "Classes/UICommon/Wait/WaitScreen.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

namespace
{
constexpr float kBusySeconds = 3;
constexpr wchar_t kFailure[] = L"The server did not answer in time. Check your connection and try again.";
constexpr wchar_t kQuestion[] = L"Leave the battle? Your vehicle stays in it until the end.";
constexpr wchar_t kPurchase[] = L"Fit coated optics for 500 000 credits? They stay with the vehicle.";

Message Noting(const char* text)
{
    // Captures the pointer, not a copy of the text, so the argument must outlive the dialog. The
    // string literals passed here last as long as the program.
    return [text] { GalleryCore::Note(text); };
}

UIControl* GetScreen()
{
    return UIControlSystem::Instance()->GetScreen();
}

void ShowMessage(const RefPtr<BaseDialog>& dialog, const wchar_t* text)
{
    // The text and the handler are set before Show, so the dialog appears complete.
    dialog->SetDialogText(text);
    dialog->SetOkMessage(Noting("ok"));
    dialog->Show(GetScreen());
}

void ShowWarning(const char* prototype, const wchar_t* text)
{
    // The prototype chooses the layout, which lets one function serve all four warnings. Only the
    // cancel handler is added here; ShowMessage does the rest.
    const RefPtr<WarningDialog> dialog = MakeRef<WarningDialog>(Rect(), false, prototype);
    dialog->SetCancelMessage(Noting("cancel"));
    ShowMessage(dialog, text);
}

void ShowBan()
{
    const RefPtr<BanDialog> dialog = MakeRef<BanDialog>("BattleErrorDialog.yaml", GetScreen()->GetRect());
    // The text is composed by the dialog from this reason, so ShowMessage, which sets a finished
    // text, is not used.
    dialog->PrepareMessage("Firing at allies", 0);
    dialog->SetOkMessage(Noting("ok"));
    dialog->Show(GetScreen());
}

void ShowChoice()
{
    const RefPtr<ChoiceDialog> dialog = MakeRef<ChoiceDialog>(GetScreen()->GetRect());
    dialog->SetText(L"The ammunition rack is only half full. Go into battle as you are?");
    // Each of the three outcomes has its own handler, so the notes tell a refusal from a cancelled
    // dialog.
    dialog->positiveMessage = Noting("positive");
    dialog->negativeMessage = Noting("negative");
    dialog->cancelMessage = Noting("cancel");
    dialog->Show(GetScreen());
}

void ShowBots()
{
    const auto dialog = MakeRef<StartWithBotsDialog>(GetScreen()->GetRect());
    // A plain pointer is enough, as the dialog itself keeps this handler; a counted reference here
    // would make the dialog keep itself alive. The numbers are read when OK is pressed, so they
    // include what was changed in the dialog, for example "3 with, 4 against".
    dialog->SetOkMessage([bots = dialog.Get()] {
        GalleryCore::Note(Format("%d with, %d against", bots->GetBotsAllies(), bots->GetBotsEnemies()));
    });
    dialog->Show(GetScreen());
}
} // namespace

/// Opens every dialog, overlay and transition.
class DialogsPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        const ControlBinder ui(this);
        ui.OnTap("error", [] { ShowMessage(MakeRef<ErrorDialog>(), kFailure); });
        ui.OnTap("noButton", [] { ShowMessage(MakeRef<ErrorDialog>(Rect(), false, "ErrorDialogNoButton"), kFailure); });
        ui.OnTap("warning", [] { ShowWarning("WarningDialog", kQuestion); });
        ui.OnTap("plain", [] { ShowWarning("WarningDialogWithoutCaption", kQuestion); });
        ui.OnTap("connection", [] { ShowWarning("ConnectionWarningDialog", kFailure); });
        ui.OnTap("purchase", [] { ShowWarning("OptionalDevicePurchaseDialog", kPurchase); });
        ui.OnTap("exit", [] { MakeRef<ExitConfirmDlg>()->Show(GetScreen()); });
        ui.OnTap("ban", ShowBan);
        ui.OnTap("choice", ShowChoice);
        ui.OnTap("bots", ShowBots);
        ui.OnTap("fade", {this, &DialogsPage::BlockScreen});
        ui.OnTap("loading", {this, &DialogsPage::BlockPanel});
        // Asks the popup for its state instead of keeping a flag, so the toggle stays right if the
        // popup is closed in another way.
        ui.OnTap("debug", {this, [this] { debug->IsShown() ? debug->Hide() : debug->Show(); }});
        ui.OnTap("nextTask", {this, &DialogsPage::ShowNextTask});
        ui.OnTap("check", {this, &DialogsPage::ToggleMistake});
        // Each tap makes a new transition, held by a temporary reference until OpenPage returns.
        // The wait screen below is a shared instance.
        ui.OnTap("crossFade",
                 [] { GalleryCore::Instance()->OpenPage("Widgets", MakeRef<UICrossFadeTransition>().Get()); });
        ui.OnTap("waitScreen", [] { GalleryCore::Instance()->OpenPage("Widgets", WaitScreen::Instance().Get()); });

        ui.Get<ResizableDialog>("form")->RefreshSize();
        ui.Get<UITipsView>("tip")->ShowNextTip(0);
        // The switch needs a control from the loaded layout, so it can't be made with the other
        // members. It must exist before ShowNextTask, which uses it unchecked.
        tasks.emplace(ui.Get("tasks"), "task");
        ShowNextTask();
    }

private:
    void BlockScreen()
    {
        fade->SetDescription(L"Synchronising");
        fade->Show();
        // The wait and the call are queued on this page, so Hide runs about 3 seconds after Show
        // while the tap handler returns at once.
        WaitAnimation(kBusySeconds);
        CallAnimation([this] { fade->Hide(); });
    }

    void BlockPanel()
    {
        loading->SetDescription(L"Checking");
        // Covers the form only, unlike the fade, which is shown without a parent.
        loading->Show(FindByName("form"));
        WaitAnimation(kBusySeconds);
        CallAnimation([this] { loading->Hide(); });
    }

    void ShowNextTask()
    {
        // The counter starts at 0, so the call made on load shows task 1 without animation and the
        // next one animates task 2 in.
        const bool animated = ++taskNumber > 1;
        ControlBinder(tasks->SwitchToNextTask(animated)).SetText("text", Format(L"Task %d", taskNumber));
    }

    void ToggleMistake()
    {
        UIControl* mistake = FindByName("mistake");
        mistake->SetVisible(!mistake->GetVisible());
        // Measured again after the change; otherwise the form would keep the size that it had
        // before the line appeared or went.
        FindByName<ResizableDialog>("form")->RefreshSize();
    }

    RefPtr<FadePopup> fade = MakeRef<FadePopup>();
    RefPtr<DebugPopup> debug = MakeRef<DebugPopup>();
    RefPtr<LoadingControl> loading = MakeRef<LoadingControl>();
    std::optional<AnimatedTaskSwitch> tasks;
    int taskNumber = 0;
};

PELMA_REGISTER_CLASS(DialogsPage);
