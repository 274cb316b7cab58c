// What the player is logged on with when nothing has been typed.
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

namespace
{
void OnAutoLoginExternDataReceived(const LoginManager::LoginDataReply& reply,
                                   const KVXAuthenticationAPI::Response* response)
{
    // A null response, a zero id and an empty token all mean that there is no login. The status is
    // not consulted.
    if (response && response->txaId != 0 && !response->txaToken.empty())
    {
        return reply(LoginManager::ExternalConnectionData{response->txaId, response->txaToken});
    }
    reply(std::nullopt);
}
} // namespace

void LoginManager::TryAutoLogin(const Message& onComplete)
{
    // Answered before the connecting screen is shown, so the caller simply carries on with a false
    // flag.
    if (GameCore::IsAutotestingActive() || !deviceData.useAutoLogin)
    {
        return OnAutoLoginDataReceived(onComplete, std::nullopt);
    }
    ShowConnectingScreen();
    if (const std::string& name = deviceData.externalLoginData.serviceName; !name.empty())
    {
        // OnReadyToRequestLoginData asks whichever service is chosen here. An unknown name gives
        // null, and the external step is then passed over.
        externalService = GetExternalServiceByName(name);
    }
    // onComplete is bound as the first argument of the callback, and the login data arrives as the
    // second.
    OnReadyToRequestLoginData({this, &LoginManager::OnAutoLoginDataReceived, onComplete}, true);
}

void LoginManager::OnAutoLoginDataReceived(const Message& onComplete, const std::optional<ConnectionData>& data)
{
    if (data)
    {
        // Comes before onComplete, whose flag tells the caller that a log-on has already been
        // started.
        Login(*data);
    }
    onComplete(nullptr, ToMessageData(data.has_value()));
}

void LoginManager::RequestLoginData(const LoginDataReply& reply, bool delayed, bool forAutoLogin)
{
    if (!delayed)
    {
        return OnReadyToRequestLoginData(reply, forAutoLogin);
    }
    // The reply is captured by value, because the caller's object may be gone when the timer
    // fires.
    loginDelayTimer.Start(kShortDelay, false, Message([=, this] { OnReadyToRequestLoginData(reply, forAutoLogin); }));
}

// A portal token comes first, then the guest account. Nothing is returned when only an external
// login could serve.
std::optional<LoginManager::ConnectionData> LoginManager::GetStoredPortalLogin() const
{
    if (const auto& portal = deviceData.kvxLoginData; portal.HasToken())
    {
        return KvxConnectionData{.login = portal.login, .token2 = portal.token};
    }
    // The guest account gives way to an external token. With both stored and no portal token, the
    // result is empty and the external service gets its turn.
    if (const auto& demo = deviceData.demoLoginData; demo.HasData() && !deviceData.externalLoginData.HasToken())
    {
        return KvxConnectionData{
            .login = UTF8Utils::EncodeToWideString(demo.login), .password = demo.password, .isDemo = true};
    }
    return std::nullopt;
}

void LoginManager::OnReadyToRequestLoginData(const LoginDataReply& reply, bool forAutoLogin)
{
    // A stored login is used without asking the external service. When the portal is not available
    // the reply comes at once too, possibly with nothing, as the steps below may need the portal.
    if (const auto stored = GetStoredPortalLogin(); stored || !KVXService::Instance()->IsAvailable())
    {
        return reply(stored);
    }

    if (externalService && externalService->IsAuthenticated())
    {
        if (HasExternalTokenFor(*externalService))
        {
            const LocalAccountData::ExternalLoginData& stored = deviceData.externalLoginData;
            // The stored token travels as token2, and accessToken stays empty.
            return reply(ExternalConnectionData{.accountId = stored.accountId, .token2 = stored.token});
        }
        // Holds its own copy of the reply, since the service may answer after this method has
        // returned.
        const auto onResponse = [reply](BaseObject*, void*, void* response) {
            OnAutoLoginExternDataReceived(reply, static_cast<const KVXAuthenticationAPI::Response*>(response));
        };
        externalService->RequestLoginData(onResponse, nullptr);
    }
    else if (forAutoLogin)
    {
        // Automatic login must end in a reply, so the player is not taken to another screen. The
        // two branches below never call reply.
        reply(std::nullopt);
    }
    else if (demoTicket != 0)
    {
        OnExternalCreateDemoAccount();
    }
    else
    {
        ScreensFlow::Instance()->StopFading();
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_ENTRY);
    }
}

void LoginManager::RequestExternLoginData(const Message& reply)
{
    ShowConnectingScreen();
    loginDelayTimer.Start(kShortDelay, false, Message([this, reply] { RequestExternLoginDataAfterDelay(reply); }));
}

void LoginManager::RequestExternLoginDataAfterDelay(const Message& reply)
{
    // The service is read when the timer fires, not when the request was made, so it must still be
    // set by then.
    externalService->RequestLoginData(reply, nullptr);
}

void LoginManager::OnTutorialFinishedAutoLoginDataReceived(const std::optional<ConnectionData>& data)
{
    // With no login to use, the player goes straight on to getting an account.
    data ? Login(*data) : OnReadyToRegisterAccount();
}

bool LoginManager::HasExternalTokenFor(const ExternalAccountService& service) const
{
    // The player id must match too, or one player's token would log on another who has since
    // signed in to the service.
    return deviceData.externalLoginData.HasToken() && service.CheckPlayerId(deviceData.externalLoginData.playerId);
}

// A guest account alone does not count. The service is looked up by its stored name, so
// externalService need not be set.
bool LoginManager::HasStoredLogin() const
{
    const ExternalAccountService* service = GetExternalServiceByName(deviceData.externalLoginData.serviceName);
    return deviceData.useAutoLogin &&
           (deviceData.kvxLoginData.HasToken() || (service && HasExternalTokenFor(*service)));
}

void LoginManager::OnExternalAuthenticationCompleted()
{
    const ExternalAccountService* service = GetExternalServiceByName(deviceData.externalLoginData.serviceName);
    // Nothing is stored for a known service, or the same player is still signed in, so the token
    // stays.
    if (!service || service->CheckPlayerId(deviceData.externalLoginData.playerId))
    {
        return;
    }

    // Somebody else is signed in to the device now.
    if (!deviceData.kvxLoginData.HasToken())
    {
        // With a portal token automatic login still has something of its own to use, so it is left
        // on.
        deviceData.useAutoLogin = false;
    }
    ClearExternToken();
}
