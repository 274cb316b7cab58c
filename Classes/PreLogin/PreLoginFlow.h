#pragma once

#include "Classes/Facebook/FacebookResultCode.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/BaseObject.h"

#include <memory>
#include <vector>

class ExternalAccountService;
class IngameSoundNotifications;

/// The steps from the launch to an automatic log-on, or to the first screen at which the player has a say.
/// A step that fails does not stop the others. `ScreensFlow` owns it.
class PreLoginFlow
{
public:
    /// In the order in which they run.
    enum class State : std::int32_t
    {
        NotStarted = 0,
        LaunchEvent = 1,
        MemoryPreparation = 2,
        SocialNetwork = 3,
        ExternalAuthentication = 4,
        GuestDataSync = 5,
        RegionDetection = 6,
        ResourcesVersion = 7,
        SoundSetUp = 8,
        WaitForExternalAuth = 9,
        RegionResult = 10,
        AutoLogin = 11,
    };

    PreLoginFlow();
    ~PreLoginFlow();

    /// Once the device archive is loaded. The first run of the game begins with the splash video.
    void Initialize();

    /// Runs the last steps again, after the connection was given up while the player was away.
    void WaitForExternalAuthAndTryAutoLogin() { StartState(State::WaitForExternalAuth); }
    /// The caller data is a flag: whether a log-on has been started.
    void OnAutoLoginComplete(Pelma::BaseObject* caller, void* userData, void* callerData);

    State GetState() const { return state; }

private:
    enum class RegionDecision
    {
        Undecided = 0,
        AskPlayer = 1,
        Known = 3,
    };

    void StartState(State next);
    void GoOn();

    void OnVideoScreenClosed() { GoOn(); }

    void StartMemoryPreparation();
    void OnAllocateMemory();

    void InitFacebook();
    void OnFacebookInitComplete(FacebookResultCode /*code*/) { GoOn(); }

    void StartExternalAuthentication();
    void WaitForExternalAuth();
    void AwaitAuthentication(ExternalAccountService& service);
    void OnExternalAuthCompleted();

    void SyncGuestData();
    void OnExternalDataStorageSynced() { GoOn(); }

    void AutoDetermineRegion();
    void AutoDetermineRegionAfterDelay();
    void OnAutoRegionQueryCompleted() { GoOn(); }
    void ProcessAutoRegionQueryResult();
    void OnManualDetermineRegion();

    void SetUpSound();
    void TryAutoLogin();

    State state = State::NotStarted;
    RegionDecision regionDecision = RegionDecision::Undecided;
    bool initialised = false;
    Timer memoryTimer;
    Timer regionDelayTimer;
    Timer regionResultTimer;
    std::vector<std::unique_ptr<std::byte[]>> memoryBlocks;
    std::unique_ptr<IngameSoundNotifications> soundNotifications;
};
