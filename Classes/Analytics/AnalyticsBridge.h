#pragma once

#include "Classes/Analytics/AnalyticsImpl.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

class UrlRequestSender;

/// The moments of a player's life that the region's partner hears of.
enum class eRequestToPartnerSystem : std::int32_t
{
    Installation = 1,
    RegistrationBasic = 2,
    RegistrationFull = 3,
    Login = 4,
};

/// The one way by which the game reports usage. `AccountSingleton` owns it; main thread only.
/// A `level` is that of the player's vehicle.
class AnalyticsBridge final : public Pelma::BaseObject, public Pelma::Singleton<AnalyticsBridge>
{
public:
    using Pelma::BaseObject::Release;

    explicit AnalyticsBridge(bool testMode);
    ~AnalyticsBridge() override;

    void StartSession();
    void StopSession();
    /// A change restarts the kit's session in the new mode.
    void SetAnalyticsTestMode(bool mode);

    /// Starts the session if need be, and sends the event unless the current region is not public.
    /// `st1` is the category, `st2` and `st3` are subcategories; null texts and zero numbers are left out.
    void CustomEvent(const std::string& name, int level, int value, const char* st1, const char* st2 = nullptr,
                     const char* st3 = nullptr);
    void SendAttributionEvent(const std::string& name);

    /// Posts the event in the background, with retries; `accountId` is 0 when there is none. The callback is not
    /// called when no address is configured, nor for an installation event while another is in flight.
    void LogEventToPartnerSystem(eRequestToPartnerSystem kind, std::int64_t accountId,
                                 Pelma::Function<void(bool sent)> callback = {});

    // Battles.
    void LogEnemyKilled(int level) { CustomEvent("enemies_killed", level, 0, "Battle"); }
    void LogTeammateKilled(int level) { CustomEvent("friend_killed", level, 0, "Battle"); }
    void LogSuicide(int level) { CustomEvent("suicide", level, 0, "Battle"); }
    void LogTankDestroyed(int level) { CustomEvent("destroyed", level, 0, "Battle"); }
    void LogWin(int level) { CustomEvent("won", level, 0, "Battle"); }
    void LogDefeat(int level) { CustomEvent("lost", level, 0, "Battle"); }
    void LogDraw(int level) { CustomEvent("draw", level, 0, "Battle"); }
    void LogExpGained(int level, int experience) { CustomEvent("exp_gained", level, experience, "Battle"); }
    void LogAlive(int level) { CustomEvent("alive", level, 0, "Battle"); }
    void LogMapName(int level, const std::string& mapName) { CustomEvent(mapName, level, 0, "Battle", "Map"); }
    void LogBattleStart(int level, const std::string& nation, const std::string& vehicleClass,
                        const std::string& vehicleName);
    void LogBattleSearchTime(int level, int seconds) { CustomEvent("search_time", level, seconds, "MatchMaking"); }
    void LogNumberOfOpponents(int level, int count) { CustomEvent("opps_in_session", level, count, "MatchMaking"); }
    void LogAverageFps(const std::string& deviceModel, const std::string& mapName, int fps);
    void LogMinFps(const std::string& deviceModel, const std::string& mapName, int fps);
    void LogMaxFps(const std::string& deviceModel, const std::string& mapName, int fps);

    // Time spent. A second or less is not reported.
    void LogScreen(const std::string& name, int seconds);
    void LogTimeInBattle(int level, int seconds);
    void LogTimeOutOfBattle(int seconds);

    // The tutorials.
    void LogEnterTutorQueue() { LogStep("enter_tutor_queue"); }
    void LogTimeInTutorialQueue(int seconds) { LogStep("time_in_tutorial_queue", seconds); }
    void LogTutorialSkip(int seconds) { LogStep("tutorial_skip_requested", seconds); }
    void LogTutorialStart() { LogStep("start_tutor"); }
    void LogTutorialCancel() { LogStep("cancel_tutor"); }
    void LogTutorialTimeout() { LogStep("timeout_tutor"); }
    void LogTutorialStepFinished(int step);
    void LogTutorialEnd() { LogStep("end_tutor"); }
    void LogTutorialLessonComplete(const std::string& lessonName, int seconds);
    void LogTutorialCanceled(const std::string& lessonName);
    void LogTutorialNationSelect(const std::string& nationName);

    // From the first start to the account.
    void LogVideoIntro() { LogStep("video_intro"); }
    void LogShowTapToPlay() { LogStep("show_tap_to_play"); }
    void LogChangeRegionScreen(int index) { LogStep("change_region_screen", index); }
    void LogGCRegistrationStart() { LogStep("start_registration_gc"); }
    void LogGCRegistrationComplete() { LogStep("finished_registration_gc"); }
    void LogCheckGcPresence() { LogStep("check_gc_presence"); }
    void LogGcError() { LogStep("gc_error"); }
    void LogGcNicknameIsNotAvailable() { LogStep("gc_nickname_is_not_available"); }
    void LogGcRefusedToEnterCredentials() { LogStep("gc_refused_to_enter_credentials"); }
    void LogGcNewNicknameConfirmed() { LogStep("gc_new_nickname_confirmed"); }
    void LogStartGcRegFromLogin() { LogStep("start_gc_reg_from_login"); }
    void LogAfterTutorNicknameError() { LogStep("after_tutor_nickname_error"); }
    void LogFullRegistrationStart() { LogStep("start_registration_full"); }
    void LogFullRegistrationComplete() { LogStep("finished_registration_full"); }
    void LogFullRegCaptchaRefresh() { LogStep("full_reg_captcha_refresh"); }
    void LogFullRegActivateYourAccount() { LogStep("full_reg_activate_your_account"); }
    void LogFullRegFormError(int code) { LogStep("full_reg_form_error", code); }
    void LogBackFromLoginScreen() { LogStep("back_from_login_screen"); }
    void LogEnterOnLoginScreen() { LogStep("enter_on_login_screen"); }
    void LogFailedToLoginScreen() { LogStep("failed_to_login_screen"); }
    void LogServerOverloadDialog() { LogStep("server_overload_dialog"); }
    void LogNewRegistrationEvent(const std::string& name) { LogStep(name); }
    /// A negative value is not reported.
    void LogDlcEvent(const std::string& name, int value);

    // The hangar.
    void LogFriendshipRequest() { CustomEvent("friend_sent", 0, 0, "Flow"); }
    void LogFriendshipAccepted() { CustomEvent("friend_accepted", 0, 0, "Flow"); }
    void LogPlatoonCreated() { CustomEvent("platoon_created", 0, 0, "Friends", "Platoon"); }
    void LogPlatoonBattle(int level) { CustomEvent("platoon_battle", level, 0, "Friends", "Platoon"); }
    void LogCrewScreenOpened() { CustomEvent("crew_screen_opened", 0, 0, "Crew"); }
    void LogCrewActiveSkillChanged() { CustomEvent("crew_skill_changed", 0, 0, "Crew"); }
    void LogMonetization(const std::string& subcategory, const std::string& name, int value, int level);

    /// Set when the player joins a queue and cleared by the battle that reports its start, so that a battle that is
    /// rejoined is not counted twice.
    bool battleStartPending = false;

private:
    void LogStep(const std::string& name, int value = 0) { CustomEvent(name, 0, value, "Flow", "Steps"); }
    void OnLogEventToPartnerSystemComplete(eRequestToPartnerSystem kind, const Pelma::Function<void(bool)>& callback,
                                           UrlRequestSender* sender, bool success);

    std::string apiKey;
    AnalyticsImpl impl;
    bool testMode;
    bool sessionStarted = false;
    bool installationInFlight = false;
    std::vector<Pelma::RefPtr<UrlRequestSender>> pendingSenders;
};
