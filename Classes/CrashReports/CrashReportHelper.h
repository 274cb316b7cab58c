#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/UI/Screens/ScreenSwitchListener.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// Keeps current what a crash report tells about the state of the game. Main thread only.
class CrashReportHelper final : public Pelma::Singleton<CrashReportHelper>, public Pelma::ScreenSwitchListener
{
public:
    class ICrashReport
    {
    public:
        virtual ~ICrashReport() = default;
        virtual void SetString(const std::wstring& key, const std::wstring& value) = 0;
        virtual void SetInteger(const std::wstring& key, std::int32_t value) = 0;
        virtual void SetFloat(const std::wstring& key, float value) = 0;
        virtual void SetBool(const std::wstring& key, bool value) = 0;
        virtual void SetUserName(const std::wstring& name) = 0;
        virtual void SetUserIdentifier(const std::wstring& identifier) = 0;
        virtual void SetUserEmail(const std::wstring& email) = 0;
    };

    CrashReportHelper();
    ~CrashReportHelper() override;

    /// Follows the connection, the squad and the screens from now on.
    void SubscribeOnEvents();
    /// Once a frame.
    void Update(float frameTime);
    void ResetToDefaulValues(bool resetUser);

    void SetApplicationState(const std::wstring& state);
    void SetConnectionState(const std::wstring& state);
    void SetServerStr(const std::wstring& server);
    void SetPlayerNameStr(const std::wstring& name);
    void SetSelectedTankStr(const std::wstring& tank);
    void SetCurrentMap(const std::wstring& map);
    void SetHangarState(const std::wstring& state);
    void SetRequestedScreen(const std::wstring& screen);
    void SetHangarTutorialState(const std::wstring& state);
    void SetHangarTutorialUnknownControl(const std::wstring& path);
    void SetDebugInfo(const std::wstring& info);
    void SetUptimeValue(std::uint64_t milliseconds);
    void SetSessionTimeValue(std::uint64_t milliseconds);
    /// Writes nothing: a login name is personal and stays out of reports.
    void SetLoginStr(const std::wstring& /*login*/) {}
    /// Writes nothing: reports do not carry it.
    void SetResourcesVersion(const std::wstring& /*version*/) {}

    void OnConnected();
    void OnSquadFormed();
    void OnSquadDisbanded();
    void OnScreenWillSwitch(Pelma::UIScreen* next) override;
    void OnScreenDidSwitch(Pelma::UIScreen* screen) override;

private:
    std::unique_ptr<ICrashReport> report;
    std::optional<std::uint64_t> startStamp;
    std::uint64_t sessionStart = 0;
    float secondsToRefresh = 0.0f;
};
