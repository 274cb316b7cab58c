/*
 * Takes a download through checking, transfer and patching, and mirrors its state in a panel,
 * dialogs and a status bar notification. LoadResources creates the download and WillAppear starts
 * the check. Update and the progress timer poll the state and hand each change to
 * OnDlcStateChanged. When the check ends in the ready state, the storage choice and the network
 * test lead to OnTryAgain, which builds a new download and starts it. The flags checkOnly and
 * forceFull steer that step, so they must be set before it.
 */
#include "Classes/PreLogin/Dlc/DlcScreen.h"

#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/PreLogin/Dlc/DlcChooseStorageHelper.h"
#include "Classes/PreLogin/Dlc/DlcProgressUI.h"
#include "Classes/PreLogin/Dlc/DlcUtils.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/ClientVersion.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Controls/UIParticles.h"
#include "Engine/Services/LocalNotificationController.h"

using namespace Pelma;

namespace
{
/// A download may take long, so the screen spares the battery: few frames, and no particles.
constexpr int kFramesPerSecond = 15;

// The search goes down through the whole tree but stops at a particle control, whose own children
// are not visited.
void SetEffectsVisible(UIControl& parent, bool visible)
{
    for (const RefPtr<UIControl>& child : parent.GetChildren())
    {
        if (dynamic_cast<UIParticles*>(child.Get()))
        {
            child->SetVisible(visible);
        }
        else
        {
            SetEffectsVisible(*child, visible);
        }
    }
}

void StoreRoot(const std::string& root)
{
    ApplicationData().SetString(GameOptions::PATH_TO_DLC_RESOURCES_ROOT, root);
}

bool IsTransferring(DLC::DLCState state)
{
    return state == DLC::DS_DOWNLOADING || state == DLC::DS_PATCHING;
}

// A snapshot, read once on construction. Fresh numbers need a new object.
struct Progress
{
    explicit Progress(const DLC& download) { download.GetProgress(current, total); }

    uint64 current = 0;
    uint64 total = 0;
};
} // namespace

DlcScreen::DlcScreen() = default;

DlcScreen::~DlcScreen() = default;

void DlcScreen::LoadResources()
{
    progress = ControlBinder::Load(this, "DLCScreen.yaml").Get<DlcProgressUI>("Progress");
    progress->SetVisible(false);
    storageChooser = MakeRef<DlcChooseStorageHelper>(Message(this, &DlcScreen::OnStorageChosen));

    // The root comes first, since the working folders and the version file are derived from it.
    ChooseRoot();
    checkOnly = true;
    forceFull = false;
    CreateDLC();
    // This is read before anything is transferred and then kept, so the later analytics messages
    // still tell a first install from an update once the version has changed.
    firstInstall = DlcUtils::ReadVersion(GetVersionFile()) == 0;
    GameCore::GetCore()->AddBackgroundTickListener(this);
}

void DlcScreen::UnloadResources()
{
    // The listener and the timer go first, because both lead to code that uses the download
    // released below.
    GameCore::GetCore()->RemoveBackgroundTickListener(this);
    progressTimer.Stop();
    RemoveNotification();
    download.reset();
    storageChooser.Reset();
    progress = nullptr;
    RemoveFromGroup();
    RemoveAllControls();
}

void DlcScreen::ChooseRoot()
{
    root = DlcUtils::DOC_FILE_PATH_PREFIX;
    const bool usable = FileSystem::CreateDirectory(root, true) != FileSystem::CreateDirectoryResult::Failed;
    // For an empty stored root the storage chooser sends no message, so the ready state does not
    // lead on to a transfer. The member keeps the path either way.
    StoreRoot(usable ? root : "");
}

FilePath DlcScreen::GetVersionFile() const
{
    return root + DlcUtils::RES_VERSION_FILE;
}

void DlcScreen::WillAppear()
{
    framesPerSecondBefore = RenderManager::Instance()->GetFPS();
    RenderManager::Instance()->SetFPS(kFramesPerSecond);
    ScreensFlow::Instance()->AttachKeyArt(this);
    SetEffectsVisible(*this, false);
    ScreensFlow::Instance()->ShowDebugPopup();

    if (download)
    {
        // FollowState reports only changes, so the present state is replayed here to bring the
        // screen in line with it. If the folders could not be made there is no download yet, and
        // the retry of the error dialog takes over.
        OnDlcStateChanged(lastState);
        download->Check();
    }
}

void DlcScreen::DidDisappear()
{
    RenderManager::Instance()->SetFPS(framesPerSecondBefore);
    SetEffectsVisible(*this, true);
    ScreensFlow::Instance()->DetachKeyArt(this);
    ScreensFlow::Instance()->HideDebugPopup();
}

void DlcScreen::Update(float /*timeElapsed*/)
{
    FollowState();
}

bool DlcScreen::CreateDLC()
{
    FilePath dataFolder;
    FilePath workingFolder;
    if (!DlcUtils::GetOrCreateDirectories(root, dataFolder, workingFolder))
    {
        // OK on this dialog leads back here through OnTryAgain, so the player can repeat the
        // attempt as often as needed.
        DlcUtils::ShowErrorDialog(this, LocalizedString(DlcUtils::GetErrorKeyAndAction(DLC::DE_WRITE_ERROR)),
                                  {this, &DlcScreen::OnTryAgain});
        return false;
    }

    // The old download must be gone before its files are deleted and a new one takes over the same
    // folders.
    download.reset();
    if (forceFull)
    {
        FileSystem::DeleteDirectoryFiles(dataFolder, true);
    }
    const String& url = KVXService::Instance()->GetPredefinedHosts()->GetCommon().dlc;
    download =
        std::make_unique<DLC>(url, dataFolder, dataFolder, workingFolder, kClientVersion, GetVersionFile(), forceFull);
    // Taking over the starting state keeps FollowState from reporting it as a change.
    lastState = download->GetState();
    return true;
}

// Each attempt gets a new download object. When checkOnly is set the check is repeated, otherwise
// the transfer starts.
void DlcScreen::OnTryAgain()
{
    if (CreateDLC())
    {
        checkOnly ? download->Check() : download->Start();
    }
}

void DlcScreen::FollowState()
{
    if (const DLC::DLCState state = download ? download->GetState() : lastState; state != lastState)
    {
        // This is stored before the handler runs, for two reasons: ShowProgress relies on it, and
        // the handler may create a new download with a starting state of its own, which a later
        // assignment would overwrite.
        lastState = state;
        OnDlcStateChanged(state);
    }
}

void DlcScreen::OnDlcStateChanged(DLC::DLCState state)
{
    // Fading, panel and timer are all switched off first, and each case turns on just what it
    // needs.
    ScreensFlow::Instance()->StopFading();
    progress->SetVisible(false);
    progressTimer.Stop();

    switch (state)
    {
    case DLC::DS_INIT:
    case DLC::DS_CHECKING_INFO:
    case DLC::DS_CHECKING_PATCH:
    case DLC::DS_CHECKING_META:
    case DLC::DS_CLEANING:
        ScreensFlow::Instance()->StartFading(LocalizedString("Initialize_data"));
        break;
    case DLC::DS_READY:
        HandleDlcReadyForDownload();
        break;
    case DLC::DS_DOWNLOADING:
        SetupProgressDialog(true);
        DlcUtils::SendDlcStartAnalyticMessage(firstInstall);
        break;
    case DLC::DS_PATCHING:
        SetupProgressDialog(false);
        DlcUtils::SendDlcUnpackAnalyticMessage(firstInstall);
        break;
    case DLC::DS_CANCELLING:
        break;
    case DLC::DS_DONE:
        HandleDlcResult();
        break;
    }

    // The cases above may have put a new download in place, so its state is asked again instead of
    // using the parameter. An error keeps the notification, which then tells of it.
    if (!IsTransferring(download->GetState()) && !download->GetError())
    {
        RemoveNotification();
        return;
    }
    if (!notification)
    {
        notification = LocalNotificationController::Instance()->CreateNotificationProgress({}, {});
    }
    notificationActive = true;
    UpdateStatusBarNotification();
}

void DlcScreen::HandleDlcReadyForDownload()
{
    // The flag is cleared before the call, because the chooser can answer at once and lead
    // straight to OnTryAgain.
    checkOnly = false;
    storageChooser->FindStorageForResources(Progress(*download).total,
                                            DlcUtils::ParseResourcesSize(download->GetMetaStorePath()));
}

void DlcScreen::OnStorageChosen(BaseObject* /*caller*/, void* /*userData*/, void* newRoot)
{
    // Null leaves the root as it is. A new one takes effect when OnTryAgain builds the next
    // download.
    if (newRoot)
    {
        root = FilePath(*static_cast<const std::string*>(newRoot)).GetAbsolutePathname();
        StoreRoot(root);
        GameOptions::Instance()->SaveApplicationData();
    }
    CheckNetworkAndStartDownload();
}

void DlcScreen::CheckNetworkAndStartDownload()
{
    // On a cellular network the transfer waits for the player's OK, with its size in the text. On
    // other types it starts right away.
    if (DeviceInfo::GetNetworkInfo().networkType != DeviceInfo::NetworkType::Cellular)
    {
        OnTryAgain();
        return;
    }
    const auto dialog = MakeRef<WarningDialog>(GetRect());
    dialog->SetDialogText(StringFormat(LocalizedString("Wifi_req_notice"), "down_data:%ls",
                                       DlcUtils::FormatBytes(Progress(*download).total)));
    dialog->Show(this);
    dialog->SetOkMessage({this, &DlcScreen::OnTryAgain});
    dialog->SetOkText(LocalizedString("Button_download"));
}

void DlcScreen::HandleDlcResult()
{
    const DLC::DLCError error = download->GetError();
    if (error == DLC::DE_NO_ERROR)
    {
        HandleDlcSuccess();
    }
    else if (error == DLC::DE_FULL_DOWNLOAD_NEEDED)
    {
        // Both flags are needed before the call: forceFull makes CreateDLC empty the data folder,
        // and a cleared checkOnly makes the new download start, without asking about storage or
        // network again. forceFull then holds for later retries too, until LoadResources resets
        // it.
        checkOnly = false;
        forceFull = true;
        OnTryAgain();
    }
    else if (const std::string key = DlcUtils::GetErrorKeyAndAction(error); !key.empty())
    {
        DlcUtils::ShowErrorDialog(this, LocalizedString(key), {this, &DlcScreen::OnTryAgain});
    }
}

void DlcScreen::HandleDlcSuccess()
{
    GameOptions::Instance()->SaveApplicationData();
    FilePath::AddTopResourcesFolder(root);
    DlcUtils::SendDlcFinishAnalyticMessage(firstInstall);
    CrashReportHelper::Instance()->SetResourcesVersion(Format(L"%u", DlcUtils::ReadVersion(GetVersionFile())));
    // Sent last, so that the receiver finds the resource folder already added.
    completionMessage(this);
}

void DlcScreen::SetupProgressDialog(bool isDownload)
{
    progress->SetVisible(true);
    progress->SetupForDownload(isDownload);
    // The first numbers appear at once instead of after the first period of the timer.
    ShowProgress();
    progressTimer.Start(DlcUtils::UPDATE_PROGRESS_PERIOD, true, {this, &DlcScreen::OnProgressTimer});
}

void DlcScreen::OnProgressTimer()
{
    // Following the state comes first, as it may end the transfer or replace the download.
    // ShowProgress then tests the new state before it reads any numbers.
    FollowState();
    ShowProgress();
    UpdateStatusBarNotification();
}

void DlcScreen::ShowProgress()
{
    if (IsTransferring(lastState))
    {
        const Progress done(*download);
        progress->UpdateProgress(done.current, done.total);
    }
}

void DlcScreen::RemoveNotification()
{
    notificationActive = false;
    LocalNotificationController::Instance()->Remove(notification.Get());
    notification.Reset();
}

void DlcScreen::UpdateStatusBarNotification()
{
    // The flag is raised only when a notification exists, and UnloadResources lowers it before it
    // drops the download. Both can therefore be used below without a test for null.
    if (!notificationActive)
    {
        return;
    }
    const DLC::DLCState state = download->GetState();
    const Progress done(*download);

    // A notification that is hidden and shown again catches the eye.
    if (const DLC::DLCError error = download->GetError())
    {
        notification->Hide();
        notification->SetTitle(LocalizedString("DLC_download_error_status_bar"));
        notification->SetText(LocalizationSystem::GetLocalizedStringQuiet(DlcUtils::GetErrorKeyAndAction(error)));
        // With the flag down, later ticks leave this text alone until OnDlcStateChanged raises it
        // again.
        notificationActive = false;
    }
    else if (state == DLC::DS_DOWNLOADING || (state == DLC::DS_PATCHING && done.current != done.total))
    {
        notification->SetTitle(LocalizedString("DLC_status_title"));
        notification->SetText(
            LocalizedString(state == DLC::DS_DOWNLOADING ? "DLC_download_status_bar" : "DLC_patching_status_bar"));
        // Multiplying before dividing keeps the integer result useful: 250 of 1000 gives 25, while
        // dividing first would give 0.
        notification->SetProgressCurrent(done.total == 0 ? 0 : uint32(done.current * 100 / done.total));
    }
    else
    {
        notification->Hide();
        notification->SetTitle(LocalizedString("DLC_download_finish_status_bar"));
        notification->SetText({});
        notificationActive = false;
    }
    notification->Update();
}
