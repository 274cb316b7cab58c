/*
 * Builds a map of log-on fields for each way of entering the game, turns it into JSON and hands it
 * to `NQWrapper` with the password. Results come back through `onLoggedOn`, `onLogOnFailure` and
 * `onLoggedOff`, which update the stored state first and then raise the event, so handlers can
 * read it through the getters. The reason for a disconnect is noted when it is requested or
 * announced, and is consumed when `onLoggedOff` runs. Crash reports are told of the state at the
 * main steps.
 */
#include "Classes/NQ/ConnectionManager.h"

#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/SharedStrings.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/Utils/Helpers.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/VariantType.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Libs/connection/SmartServerConnection.h"

using namespace Pelma;

namespace
{
VariantType Text(std::string_view utf8)
{
    return VariantType(UTF8Utils::EncodeToWideString(utf8));
}

// Crash reporting may be absent, in which case the state is simply not recorded.
void NoteStateForCrashReports(const std::wstring& state)
{
    if (CrashReportHelper* crashReports = CrashReportHelper::Instance())
    {
        crashReports->SetConnectionState(state);
    }
}
} // namespace

ConnectionManager::ConnectionManager() = default;

ConnectionManager::~ConnectionManager() = default;

void ConnectionManager::Login(std::int32_t peripheryId, const std::string& host, const std::string& serverName,
                              const std::string& login, const std::string& password, const std::string& token2)
{
    NoteStateForCrashReports(L"Login request");
    LoginData data = {{"login", Text(login)}, {"session", Text(GetSessionID())}};
    // An empty `token2` selects the password way. The password itself never enters this map:
    // `StartLogOn` passes it beside the JSON.
    if (token2.empty())
    {
        data.insert({{"auth_method", Text("basic")}, {"temporary", Text("1")}});
    }
    else
    {
        data.insert({{"auth_method", Text("token2")}, {"token2", Text(token2)}});
    }
    RememberServer(peripheryId, host, serverName);
    StartLogOn(host, serverName, std::move(data), password);
}

void ConnectionManager::LoginExternal(std::int32_t peripheryId, const std::string& host, const std::string& serverName,
                                      std::int64_t accountId, const std::string& token, const std::string& token2)
{
    // The account is named by its id, sent as decimal text: 42 travels as "42", not as a JSON
    // number.
    LoginData data = {
        {"account_id", Text(std::to_string(accountId))}, {"login", Text("")}, {"session", Text(GetSessionID())}};
    if (token2.empty())
    {
        data.insert({{"auth_method", Text("token")},
                     {"token", Text(token)},
                     {"requested_for", Text(TARVO_SHORT_NAME)},
                     {"check_ip", Text("0")}});
    }
    else
    {
        data.insert({{"auth_method", Text("token2")}, {"token2", Text(token2)}});
    }
    RememberServer(peripheryId, host, serverName);
    StartLogOn(host, serverName, std::move(data), "");
}

// Unlike the other two ways, this does not call `RememberServer`, so the getters go on naming the
// server of the earlier log-on.
void ConnectionManager::LoginTutorial(const std::string& host, const std::string& serverName, Nations::eNationId nation)
{
    LoginData data = {{"auth_method", Text("basic")},
                      {"login", Text("")},
                      {"tutorial", VariantType(true)},
                      {"nation_id", VariantType(static_cast<int32>(nation))},
                      {"has_native_social_network", VariantType(false)}};
    StartLogOn(host, serverName, std::move(data), "");
}

void ConnectionManager::FillCommonLoginData(LoginData& data)
{
    // Assignment, unlike the `insert` used by the callers, replaces a "game" entry that is already
    // there.
    data["game"] = Text(TARVO_SHORT_NAME);
}

// All ways of logging on meet here. `data` is taken by value because the common fields are added
// to it before it becomes JSON.
void ConnectionManager::StartLogOn(const std::string& host, const std::string& serverName, LoginData data,
                                   const std::string& password)
{
    if (CrashReportHelper* crashReports = CrashReportHelper::Instance())
    {
        // Set before the log-on starts, so that a crash during it is already reported with the
        // right server.
        crashReports->SetServerStr(UTF8Utils::EncodeToWideString(serverName));
    }
    FillCommonLoginData(data);
    NQWrapper::Login(host, {UTF8Utils::EncodeToUTF8(Helpers::DictionaryToJSON(data)), password});
}

void ConnectionManager::RememberServer(std::int32_t newPeripheryId, const std::string& newHost,
                                       const std::string& newServerName)
{
    peripheryId = newPeripheryId;
    host = newHost;
    serverName = newServerName;
}

// Takes the MD5 digest of the device id, so the same id gives the same text each time.
std::string ConnectionManager::GetSessionID()
{
    const String deviceId = DeviceInfo::GetUDID();
    MD5 md5;
    md5.append(deviceId.data(), static_cast<int>(deviceId.size()));
    MD5::Digest digest;
    md5.getDigest(digest);

    std::string text;
    for (const std::uint8_t byte : digest.bytes)
    {
        // The padding to two digits keeps the length fixed: byte 10 becomes "0a", not "a".
        text += Format("%02x", byte);
    }
    return text;
}

void ConnectionManager::RequestDisconnect(eDisconnectReason reason, float delaySeconds)
{
    // Noted before the wait, so a connection that drops by itself during the delay is still
    // reported with this reason. A later request replaces it.
    disconnectReason = reason;
    if (offline)
    {
        return;
    }
    if (delaySeconds <= 0.0f)
    {
        Disconnect();
        return;
    }
    // The timer is kept in the vector so that a reference to it remains while it waits. With a
    // delay of 5, `Disconnect` runs after five seconds unless `onLoggedOff` clears the list first.
    const RefPtr<AnimatedObject>& wait = delayedDisconnects.emplace_back(MakeRef<AnimatedObject>());
    wait->WaitAnimation(delaySeconds)->AddEvent(Animation::EVENT_ANIMATION_END, {this, &ConnectionManager::Disconnect});
}

// Ends the chat connection before the server one. `offline` stays false here; it changes when
// `onLoggedOff` comes.
void ConnectionManager::Disconnect()
{
    if (const XChatService* chat = XChatService::Instance())
    {
        chat->GetChatInstance()->Disconnect();
    }
    NQWrapper::Logout();
}

// Only stores the details and ends nothing. `onLoggedOff` later publishes the reason, while its
// handlers fetch the text and expiry through the getters.
void ConnectionManager::OnKickedFromServer(const std::string& text, std::uint32_t expiry)
{
    disconnectReason = REASON_KICKED;
    kickText = text;
    banExpireTime = expiry;
}

void ConnectionManager::onLoggedOn()
{
    NoteStateForCrashReports(L"Logged on");
    // The message holds the login token, so it stays out of the log.
    Logger::Debug("ConnectionManager::onLoggedOn");
    // Set before the event, so handlers that request a disconnect do not find the manager offline.
    offline = false;
    std::string message = NQApp::Instance()->GetServerConnection().serverMsg();
    events.PerformEventWithData(EVENT_LOGGED_ON, &message);
}

void ConnectionManager::onLogOnFailure(const LogOnStatus& status, const std::string& message)
{
    NoteStateForCrashReports(L"Login failure");
    // Stored before the event because its data carry only the text; handlers get the status from
    // `GetLastLogOnStatus`.
    lastLogOnStatus = status;
    Logger::Debug("ConnectionManager::onLogOnFailure, status: %d, %s", status.value(), message);
    std::string text = message;
    events.PerformEventWithData(EVENT_LOGON_FAILURE, &text);
}

void ConnectionManager::onLoggedOff()
{
    Logger::Debug("ConnectionManager::%s", "onLoggedOff");
    offline = true;

    // One that is still waiting would end the next connection.
    delayedDisconnects.clear();

    // Handlers get a pointer to this copy, so writing through it does not touch the member.
    eDisconnectReason reason = disconnectReason;
    events.PerformEventWithData(EVENT_LOGGED_OFF, &reason);

    // Reset only after the event, as handlers still read the reason, kick text and expiry. Without
    // the reset, the next unexplained loss would be reported with this connection's reason.
    disconnectReason = REASON_CONNECTION_LOST;
    banExpireTime = INVALID_BAN_EXPIRE_TIME;
    kickText.clear();
    NoteStateForCrashReports(L"Logged off");
}
