/*
 * Writes the game's current state into the crash reporter as pairs of a fixed label and a text, so
 * that a report carries the values last set before it. Callers push some values through the
 * setters, the events of the connection, the squad and the screens bring others once
 * SubscribeOnEvents() has been called, and Update() renews the two running times. Everything
 * passes through `report`, which the constructor makes and then fills with defaults. The
 * destructor takes back the subscriptions.
 */
#include "Classes/CrashReports/CrashReportHelper.h"

#include "Classes/CrashReports/CrashReportImpl.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
// Counted in frame time; the uptime and the session time in a report may be older than the crash
// by about this much.
constexpr float kRefreshSeconds = 2.0f;

constexpr wchar_t kConnectionState[] = L"CONNECTION STATE";
constexpr wchar_t kAppState[] = L"APP STATE";
constexpr wchar_t kServerName[] = L"SERVER NAME";
constexpr wchar_t kPlayerName[] = L"PLAYER NAME";
constexpr wchar_t kSelectedTank[] = L"SELECTED TANK";
constexpr wchar_t kCurrentMap[] = L"CURRENT MAP";
constexpr wchar_t kHangarState[] = L"HANGAR STATE";
constexpr wchar_t kScreenWillAppear[] = L"SCREEN WILL APPEAR";
constexpr wchar_t kScreenDidAppear[] = L"SCREEN DID APPEAR";
constexpr wchar_t kRequestedScreen[] = L"REQUESTED SCREEN";
constexpr wchar_t kSquadInfo[] = L"SQUAD INFO";
constexpr wchar_t kDebugInfo[] = L"DEBUG INFO";
constexpr wchar_t kUptime[] = L"UPTIME";
constexpr wchar_t kSessionTime[] = L"SESSION TIME";
constexpr wchar_t kHangarTutorial[] = L"HANGAR TUTORIAL";
constexpr wchar_t kUnknownControl[] = L"HANGAR TUTORIAL UNKNOWN CONTROL";

constexpr wchar_t kUnknown[] = L"unknown";
constexpr wchar_t kNotInSquad[] = L"Not in squad";
constexpr wchar_t kNoTime[] = L"00:00:00";

// What each label reads until something sets it. The player's name is left out, because a reset
// may have to keep the user; ResetToDefaulValues() deals with it apart.
constexpr std::pair<const wchar_t*, const wchar_t*> kDefaults[] = {
    {kConnectionState, kUnknown},
    {kAppState, kUnknown},
    {kServerName, kUnknown},
    {kSelectedTank, kUnknown},
    {kCurrentMap, kUnknown},
    {kHangarState, kUnknown},
    {kScreenWillAppear, kUnknown},
    {kScreenDidAppear, kUnknown},
    {kRequestedScreen, kUnknown},
    {kSquadInfo, kNotInSquad},
    {kDebugInfo, L""},
    {kUptime, kNoTime},
    {kSessionTime, kNoTime},
    {kHangarTutorial, kUnknown},
    {kUnknownControl, L""},
};

// Hours do not wrap at a day, and parts of a second are dropped. 3725000 ms is 3725 s: 1 hour, 62
// % 60 = 2 minutes and 5 seconds, so "01:02:05".
WideString FormatDuration(std::uint64_t milliseconds)
{
    const std::uint64_t seconds = milliseconds / 1000;
    return Format(L"%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// A null screen gives an empty text, which tells it from the "unknown" that stands after a reset.
WideString GetScreenName(const UIScreen* screen)
{
    return screen ? StringToWString(screen->GetName()) : WideString();
}
} // namespace

CrashReportHelper::CrashReportHelper()
    : report(std::make_unique<CrashReportImpl>())
{
    // False: the player's name stays unwritten until SetPlayerNameStr() is called.
    ResetToDefaulValues(false);
}

// A singleton that is already gone when the program ends is skipped. The pairs of object and
// method must match those in SubscribeOnEvents(): a subscription added there needs its removal
// here, or the event would call a destroyed object.
CrashReportHelper::~CrashReportHelper()
{
    if (ConnectionManager* connection = ConnectionManager::Instance())
    {
        connection->RemoveEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &CrashReportHelper::OnConnected});
    }
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        PlayerEvents& events = account->GetPlayerEvents();
        events.RemoveEvent(PLAYER_EVENT_SQUAD_FORMED, {this, &CrashReportHelper::OnSquadFormed});
        events.RemoveEvent(PLAYER_EVENT_SQUAD_DISBANDED, {this, &CrashReportHelper::OnSquadDisbanded});
    }
    if (UIControlSystem* controls = UIControlSystem::Instance())
    {
        controls->RemoveScreenSwitchListener(this);
    }
}

// The connection manager and the UI control system must exist by now, since neither is checked.
// Without an account singleton the squad events are left out.
void CrashReportHelper::SubscribeOnEvents()
{
    ConnectionManager::Instance()->AddEvent(ConnectionManager::EVENT_LOGGED_ON,
                                            {this, &CrashReportHelper::OnConnected});
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->GetPlayerEvents().AddEvent(PLAYER_EVENT_SQUAD_FORMED, {this, &CrashReportHelper::OnSquadFormed});
        account->GetPlayerEvents().AddEvent(PLAYER_EVENT_SQUAD_DISBANDED, {this, &CrashReportHelper::OnSquadDisbanded});
    }
    UIControlSystem::Instance()->AddScreenSwitchListener(this);
}

void CrashReportHelper::Update(float frameTime)
{
    const std::uint64_t now = SystemTimer::stampTime;
    // Set by the first frame and kept from then on, so the uptime counts from the first Update()
    // and not from the start of the process.
    startStamp = startStamp.value_or(now);

    secondsToRefresh -= frameTime;
    // The countdown starts at 0, so the first frame that takes any time writes at once. Exactly 0
    // still waits: with frames of 0.5 s it runs 1.5, 1.0, 0.5, 0.0, -0.5, and the fifth frame
    // writes.
    if (secondsToRefresh >= 0.0f)
    {
        return;
    }
    secondsToRefresh = kRefreshSeconds;

    SetUptimeValue(now - *startStamp);
    // Nothing is written while offline, so the length of the last session stays in the report.
    if (const ConnectionManager* connection = ConnectionManager::Instance(); connection && !connection->IsOffline())
    {
        // A session that began in this frame did so after the frame's stamp.
        SetSessionTimeValue(now > sessionStart ? now - sessionStart : 0);
    }
}

void CrashReportHelper::ResetToDefaulValues(bool resetUser)
{
    for (const auto& [key, value] : kDefaults)
    {
        report->SetString(key, value);
    }
    if (resetUser)
    {
        SetPlayerNameStr(kUnknown);
    }
}

// The name goes both under its label and into the reporter's own user field; setting it only here
// keeps the two alike.
void CrashReportHelper::SetPlayerNameStr(const std::wstring& name)
{
    report->SetString(kPlayerName, name);
    report->SetUserName(name);
}

void CrashReportHelper::SetApplicationState(const std::wstring& state)
{
    report->SetString(kAppState, state);
}

void CrashReportHelper::SetConnectionState(const std::wstring& state)
{
    report->SetString(kConnectionState, state);
}

void CrashReportHelper::SetServerStr(const std::wstring& server)
{
    report->SetString(kServerName, server);
}

void CrashReportHelper::SetSelectedTankStr(const std::wstring& tank)
{
    report->SetString(kSelectedTank, tank);
}

void CrashReportHelper::SetCurrentMap(const std::wstring& map)
{
    report->SetString(kCurrentMap, map);
}

void CrashReportHelper::SetHangarState(const std::wstring& state)
{
    report->SetString(kHangarState, state);
}

void CrashReportHelper::SetRequestedScreen(const std::wstring& screen)
{
    report->SetString(kRequestedScreen, screen);
}

void CrashReportHelper::SetHangarTutorialState(const std::wstring& state)
{
    report->SetString(kHangarTutorial, state);
}

void CrashReportHelper::SetHangarTutorialUnknownControl(const std::wstring& path)
{
    report->SetString(kUnknownControl, path);
}

void CrashReportHelper::SetDebugInfo(const std::wstring& info)
{
    report->SetString(kDebugInfo, info);
}

void CrashReportHelper::SetUptimeValue(std::uint64_t milliseconds)
{
    report->SetString(kUptime, FormatDuration(milliseconds));
}

void CrashReportHelper::SetSessionTimeValue(std::uint64_t milliseconds)
{
    report->SetString(kSessionTime, FormatDuration(milliseconds));
}

// Each login starts the count anew, so after a reconnection the session time leaves out the
// earlier session.
void CrashReportHelper::OnConnected()
{
    sessionStart = SystemTimer::AbsoluteMS();
}

void CrashReportHelper::OnSquadFormed()
{
    const ClientPrebattle* squad = ClientPrebattle::GetCurrent();
    // Without a current squad object the text falls back to the plain "In squad", as the creator
    // cannot be told.
    report->SetString(kSquadInfo, squad && squad->IsPlayerCreator() ? L"In squad(Creator)" : L"In squad");
}

void CrashReportHelper::OnSquadDisbanded()
{
    report->SetString(kSquadInfo, kNotInSquad);
}

void CrashReportHelper::OnScreenWillSwitch(UIScreen* next)
{
    report->SetString(kScreenWillAppear, GetScreenName(next));
}

void CrashReportHelper::OnScreenDidSwitch(UIScreen* screen)
{
    report->SetString(kScreenDidAppear, GetScreenName(screen));
}
