#pragma once

#include "Classes/PreLogin/Dlc/DownloadSpeedMeter.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/UIControl.h"

/// The panel of the download screen: a bar with a travelling glow and, while downloading, the amount, the speed,
/// the time left and the network.
class DlcProgressUI final : public Pelma::UIControl
{
public:
    /// When the download begins, and with false when the patching does.
    void SetupForDownload(bool isDownload);
    /// In bytes, every `DlcUtils::UPDATE_PROGRESS_PERIOD`.
    void UpdateProgress(std::uint64_t current, std::uint64_t total);

    void LoadFromYamlNodeCompleted() override;
    void WillBecomeInvisible() override;

private:
    void UpdateDownloadAmount(std::uint64_t current, std::uint64_t total);
    void UpdateDownloadSpeed();
    void UpdateDownloadTime(std::uint64_t remaining);
    void UpdateNetworkState();

    void StartGlowAnimation();
    void OnGlowAnimationFinished();
    void StopGlow();

    // Owned by the control tree.
    Pelma::UIControl* glow = nullptr;
    Pelma::UIControl* progressBar = nullptr; // its horizontal scale is the fraction done

    bool downloading = false;
    DownloadSpeedMeter speedMeter;
    Timer glowTimer;
};
