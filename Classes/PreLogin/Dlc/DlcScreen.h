#pragma once

#include "Classes/Framework/BackgroundTickListener.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Download/DLC.h"
#include "Engine/UI/Screens/UIScreen.h"

#include <memory>

class DlcChooseStorageHelper;
class DlcProgressUI;

namespace Pelma
{
class LocalNotificationProgress;
}

/// Brings the game's resources up to date and lays them over its own. The game ships complete, so nothing leads here
/// by itself.
class DlcScreen final : public Pelma::UIScreen, public BackgroundTickListener
{
public:
    DlcScreen();

    /// Sent once the resources are up to date.
    void SetCompletionMessage(const Pelma::Message& message) { completionMessage = message; }

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidDisappear() override;
    void Update(float timeElapsed) override;
    void OnBackgroundTick() override { UpdateStatusBarNotification(); }

private:
    ~DlcScreen() override;

    void ChooseRoot();
    Pelma::FilePath GetVersionFile() const;

    /// Replaces the download, by `checkOnly` and `forceFull`. False, with a dialog, when it has no folders to work in.
    bool CreateDLC();
    void OnTryAgain();

    void FollowState();
    void OnDlcStateChanged(Pelma::DLC::DLCState state);
    void HandleDlcReadyForDownload();
    void OnStorageChosen(Pelma::BaseObject* caller, void* userData, void* newRoot);
    void CheckNetworkAndStartDownload();
    void HandleDlcResult();
    void HandleDlcSuccess();

    void SetupProgressDialog(bool isDownload);
    void OnProgressTimer();
    void ShowProgress();

    void RemoveNotification();
    void UpdateStatusBarNotification();

    std::unique_ptr<Pelma::DLC> download;
    Pelma::DLC::DLCState lastState = Pelma::DLC::DS_INIT;
    bool checkOnly = true;
    bool forceFull = false;
    bool firstInstall = false;
    std::string root;
    Pelma::RefPtr<DlcChooseStorageHelper> storageChooser;
    Pelma::Message completionMessage;

    DlcProgressUI* progress = nullptr; // owned by the control tree
    Timer progressTimer;
    Pelma::RefPtr<Pelma::LocalNotificationProgress> notification;
    bool notificationActive = false; ///< still follows the download
    int framesPerSecondBefore = 0;
};
