#include "Classes/Login/LoginManager.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr float kHostQueryDelay = 1.0f;
constexpr float kNoHostDialogDelay = 1.0f;

bool IsRegionRemembered()
{
    return GameOptions::GetOptionValue<bool>(LOGIN_SCREEN_GROUP, LOGIN_SCREEN_REMEMBER_REGION);
}
} // namespace

LoginManager& GetLoginManager()
{
    return *ScreensFlow::Instance()->GetLoginManager();
}

LoginManager::LoginManager()
{
    ConnectionManager& connection = *ConnectionManager::Instance();
    connection.AddEvent(ConnectionManager::EVENT_LOGON_FAILURE, {this, &LoginManager::OnConnectFailure});
    connection.AddEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &LoginManager::OnConnected});
}

LoginManager::~LoginManager()
{
    ConnectionManager& connection = *ConnectionManager::Instance();
    connection.RemoveEvent(ConnectionManager::EVENT_LOGON_FAILURE, {this, &LoginManager::OnConnectFailure});
    connection.RemoveEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &LoginManager::OnConnected});
    GetPredefinedHosts().SetStoredLoginCheck(nullptr);
    if (ExternalAccountService* native = KVXService::Instance()->GetNativeExternalAccountService())
    {
        native->RemoveEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED,
                            {this, &LoginManager::OnExternalAuthenticationCompleted});
    }
}

void LoginManager::Initialize()
{
    if (ExternalAccountService* native = KVXService::Instance()->GetNativeExternalAccountService())
    {
        native->AddEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED,
                         {this, &LoginManager::OnExternalAuthenticationCompleted});
    }
    GetPredefinedHosts().SetStoredLoginCheck({this, &LoginManager::HasStoredLogin});
    LoadDeviceSettings();
}

void LoginManager::LoginKvx(const std::wstring& login, const std::string& password, const std::string& token2,
                            bool isDemo)
{
    Login(KvxConnectionData{login, token2.empty() ? password : "", token2, isDemo});
}

void LoginManager::LoginExternal(std::int64_t accountId, const std::string& accessToken, const std::string& token2)
{
    Login(ExternalConnectionData{accountId, token2.empty() ? accessToken : "", token2});
}

void LoginManager::LoginInTutorialAccount(Nations::eNationId nation)
{
    deviceData.kvxLoginData.Clear();
    ClearExternToken();
    Login(TutorialConnectionData{nation});
}

void LoginManager::LoginDemo()
{
    const LocalAccountData::DemoLoginData& demo = deviceData.demoLoginData;
    GetPredefinedHosts().SetCurrentRegion(demo.region);
    LoginKvx(UTF8Utils::EncodeToWideString(demo.login), demo.password, "", true);
}

void LoginManager::Login(ConnectionData data)
{
    connectionData = std::move(data);
    ShowConnectingScreen();
    loginDelayTimer.Start(kHostQueryDelay, false, {this, &LoginManager::LoginAfterDelay});
}

void LoginManager::OnRetryToConnect()
{
    Login(connectionData.value());
}

void LoginManager::ShowConnectingScreen()
{
    ScreensFlow::Instance()->RequestToShowConnectingScreen(LocalizedString("Connecting..."));
}

void LoginManager::LoginAfterDelay()
{
    GetPredefinedHosts().AutoLoginQuery({this, &LoginManager::OnHostChosen});
}

void LoginManager::OnHostChosen(BaseObject* /*caller*/, void* /*userData*/, void* host)
{
    if (!host)
    {
        loginAppFailedTimer.Start(kNoHostDialogDelay, false, {this, &LoginManager::OnShowDelayedLoginAppFailed});
        return;
    }
    std::visit([&](const auto& data) { LogOn(*static_cast<const PeripheryHost*>(host), data); },
               connectionData.value());
    ScreensFlow::Instance()->InitAfterLogin();
}

void LoginManager::LogOn(const PeripheryHost& host, const KvxConnectionData& data)
{
    SetKVXLogin(data.isDemo ? L"" : data.login);
    if (data.isDemo)
    {
        AccountSingleton::Instance()->battleTutorialPassed = true;
    }
    deviceData.externalLoginData.Clear();
    ConnectionManager::Instance()->Login(host.peripheryId, host.url, host.name, UTF8Utils::EncodeToUTF8(data.login),
                                         data.password, data.token2);
}

void LoginManager::LogOn(const PeripheryHost& host, const ExternalConnectionData& data)
{
    LocalAccountData::ExternalLoginData& stored = deviceData.externalLoginData;
    if (!externalService->CheckPlayerId(stored.playerId))
    {
        stored.Clear();
        stored.playerId = externalService->GetPlayerId();
    }
    SaveDeviceSettings();
    deviceData.ResetKVXToken();

    AccountSingleton::Instance()->battleTutorialPassed = true;
    ConnectionManager::Instance()->LoginExternal(host.peripheryId, host.url, host.name, data.accountId,
                                                 data.accessToken, data.token2);
}

void LoginManager::LogOn(const PeripheryHost& host, const TutorialConnectionData& data)
{
    AccountSingleton::Instance()->battleTutorialPassed = false;
    ConnectionManager::Instance()->LoginTutorial(host.url, host.name, data.nation);
}

void LoginManager::OnShowDelayedLoginAppFailed()
{
    ScreensFlow::Instance()->StopFading();
    errorHandler.HandleLoginAppFailed(LogOnStatus::DNS_LOOKUP_FAILED, "");
}

void LoginManager::OnConnected(BaseObject* /*caller*/, void* /*userData*/, void* logOnMessage)
{
    ParseAndSaveToken2(*static_cast<const std::string*>(logOnMessage));

    // A replay's start logs the offline connection on, which is no log-on of the player.
    if (const ReplayController* replay = ReplayController::s_pInstance;
        replay != nullptr && replay->GetMode() != ReplayController::MODE_IDLE)
    {
        return;
    }
    if (IsConnectionType(CONNECTION_EXTERNAL))
    {
        externalService->LogLoginEvent();
    }
    else if (const auto* portal = GetConnection<KvxConnectionData>())
    {
        AnalyticsBridge::Instance()->LogNewRegistrationEvent(portal->isDemo ? "stat_login_demo" : "stat_login_passw");
    }
}

void LoginManager::OnConnectFailure(BaseObject* /*caller*/, void* /*userData*/, void* errorText)
{
    ScreensFlow::Instance()->StopFading();
    errorHandler.HandleLoginError(ConnectionManager::Instance()->GetLastLogOnStatus(),
                                  *static_cast<const std::string*>(errorText));
}

void LoginManager::ParseAndSaveToken2(const std::string& logOnMessage)
{
    const YamlNode message = logOnMessage.empty() ? YamlNode() : YamlParser::Parse(logOnMessage);
    if (!message["token2"])
    {
        return;
    }
    const std::string& token = message["token2"].AsString();

    LocalAccountData::KvxLoginData& storedPortal = deviceData.kvxLoginData;
    LocalAccountData::ExternalLoginData& storedExternal = deviceData.externalLoginData;
    deviceData.useAutoLogin = true;
    storedPortal.token.clear();
    storedExternal.token.clear();

    if (auto* external = GetConnection<ExternalConnectionData>())
    {
        external->token2 = token;
        storedExternal.serviceName = externalService->GetServiceName();
        storedExternal.playerId = externalService->GetPlayerId();
        storedExternal.accountId = external->accountId;
        storedExternal.token = token;
    }
    else if (auto* portal = GetConnection<KvxConnectionData>())
    {
        // A guest logs on with the stored password every time.
        if (!portal->isDemo)
        {
            if (portal->token2.empty())
            {
                storedPortal.passwordLength = static_cast<std::int32_t>(portal->password.size());
            }
            storedPortal.token = token;
        }
        portal->token2 = token;
    }
    SaveDeviceSettings();
}

void LoginManager::ChangePeriphery(std::int32_t peripheryId)
{
    targetPeripheryId = peripheryId;
    ShowConnectingScreen();
    ConnectionManager::Instance()->RequestDisconnect(ConnectionManager::REASON_PERIPHERY_CHANGE);
}

bool LoginManager::HandleDisconnectOnChangePeriphery()
{
    const std::int32_t target = std::exchange(targetPeripheryId, kNoPeriphery);
    const Region* region = GetPredefinedHosts().GetCurrentRegion();
    if (!region || !connectionData)
    {
        return false;
    }
    // Of two hosts that serve the periphery, the one listed first.
    const auto host = std::ranges::find(region->hosts, target, &PeripheryHost::peripheryId);
    if (host == region->hosts.end())
    {
        return false;
    }

    ConnectionManager& connection = *ConnectionManager::Instance();
    if (const auto* external = GetConnection<ExternalConnectionData>())
    {
        connection.LoginExternal(target, host->url, host->name, external->accountId, "", external->token2);
    }
    else if (const auto* portal = GetConnection<KvxConnectionData>())
    {
        connection.Login(target, host->url, host->name, UTF8Utils::EncodeToUTF8(portal->login), "", portal->token2);
    }
    else
    {
        LogOn(*host, std::get<TutorialConnectionData>(*connectionData));
    }
    return true;
}

bool LoginManager::IsConnectionType(eConnectionType type) const
{
    return connectionData && connectionData->index() == static_cast<std::size_t>(type);
}

ScreenId LoginManager::GetLoginScreenForReturn() const
{
    if (IsConnectionType(CONNECTION_TUTORIAL))
    {
        return SCREEN_INTRO;
    }
    const auto* portal = GetConnection<KvxConnectionData>();
    return IsConnectionType(CONNECTION_EXTERNAL) || (portal && portal->isDemo) ? SCREEN_ENTRY : SCREEN_LOGIN;
}

bool LoginManager::IsDemoAccount() const
{
    const auto* portal = GetConnection<KvxConnectionData>();
    const LocalAccountData::DemoLoginData& demo = deviceData.demoLoginData;
    return portal && portal->isDemo && portal->login == UTF8Utils::EncodeToWideString(demo.login) &&
           portal->password == demo.password;
}

bool LoginManager::DropConnectionToken()
{
    const auto drop = [](auto* data) { return data && !std::exchange(data->token2, {}).empty(); };
    return drop(GetConnection<KvxConnectionData>()) || drop(GetConnection<ExternalConnectionData>());
}

void LoginManager::SetKVXLogin(const std::wstring& login)
{
    if (deviceData.kvxLoginData.login != login)
    {
        deviceData.kvxLoginData.Clear();
        deviceData.kvxLoginData.login = login;
    }
    SaveDeviceSettings();
}

void LoginManager::SetExternalLogin(const std::string& serviceName, const std::string& playerId)
{
    if (deviceData.externalLoginData.serviceName != serviceName)
    {
        deviceData.externalLoginData.serviceName = serviceName;
        deviceData.externalLoginData.playerId = playerId;
    }
    SaveDeviceSettings();
}

void LoginManager::ResetKVXToken()
{
    deviceData.ResetKVXToken();
    SaveDeviceSettings();
}

void LoginManager::ClearExternToken()
{
    deviceData.externalLoginData.Clear();
    SaveDeviceSettings();
}

void LoginManager::RequestLogout()
{
    if (ExternalAccountService* native = KVXService::Instance()->GetNativeExternalAccountService())
    {
        native->SetDefaultPlayerId("");
    }
    deviceData.useAutoLogin = false;
    ClearExternToken();
}

void LoginManager::SyncDemoData(const Function<void()>& onDone)
{
    deviceData.SyncWithExternalStorage(onDone);
}

void LoginManager::ClearDemoData(std::int64_t accountId)
{
    if (accountId != 0 && accountId != deviceData.demoLoginData.accountId)
    {
        return;
    }
    deviceData.demoLoginData.Clear();
    SaveDeviceSettings();

    GameOptions& options = *GameOptions::Instance();
    options.GetApplicationData()->DeleteKey(GameOptions::DEMO_RESTRICTION_DIALOG_LAST_BATTLES_COUNT);
    options.GetApplicationData()->DeleteKey(GameOptions::DEMO_RESTRICTION_DIALOG_LAST_TIME);
    options.SaveApplicationData();
    deviceData.PushToExternalStorage(nullptr);
}

void LoginManager::LoadDeviceSettings()
{
    deviceData.Load();
    if (IsRegionRemembered() && !deviceData.region.empty())
    {
        GetPredefinedHosts().SetCurrentRegion(deviceData.region);
    }
}

void LoginManager::SaveDeviceSettings()
{
    if (const Region* region = GetPredefinedHosts().GetCurrentRegion(); region && IsRegionRemembered())
    {
        deviceData.region = region->name;
    }
    deviceData.Save();
}

ExternalAccountService* LoginManager::GetExternalServiceByName(const std::string& name) const
{
    const KVXService& portal = *KVXService::Instance();
    for (ExternalAccountService* service :
         {portal.GetNativeExternalAccountService(), portal.GetExternalAccountService(KVXCommonAPI::External::Facebook)})
    {
        if (service && service->GetServiceName() == name)
        {
            return service;
        }
    }
    return nullptr;
}
