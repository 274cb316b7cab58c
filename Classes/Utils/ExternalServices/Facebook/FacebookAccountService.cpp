/*
 * Lets a Facebook session stand in for a portal account, joining the Facebook bridge, which signs
 * in and holds the token, to the portal service, which takes the token. Requests for login,
 * registration and binding go through WithSession, which signs the player in first if needed. The
 * answer then reaches the caller's message either from the portal or as a denial record made here.
 */
#include "Classes/Utils/ExternalServices/Facebook/FacebookAccountService.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Login/Portal/KVXService.h"

using namespace Pelma;

namespace
{
constexpr char kLoginDenied[] = "Facebook_login_denied_title";
constexpr char kBindingLoginFailed[] = "#account:Blocks/Externals/FailedToLoginToExternalService";
} // namespace

// The bridge must not be null and must outlive this service, whose methods go to it at each call.
FacebookAccountService::FacebookAccountService(FacebookBridge* bridge)
    : bridge(bridge)
{
}

bool FacebookAccountService::IsAuthenticated() const
{
    return bridge->IsLoggedIn();
}

void FacebookAccountService::Authenticate()
{
    // The result code is dropped: the event tells only that sign-in has ended, and listeners ask
    // IsAuthenticated for the outcome.
    bridge->Login({this, [this](FacebookResultCode) { PerformEvent(EVENT_AUTHENTICATION_COMPLETED); }});
}

void FacebookAccountService::Logout()
{
    bridge->Logout();
}

bool FacebookAccountService::CheckPlayerId(const String& id) const
{
    // While no Facebook user id is known, any remembered id is accepted; once there is one, only
    // an equal id passes.
    return GetPlayerId().empty() || GetPlayerId() == id;
}

WideString FacebookAccountService::GetPlayerName() const
{
    return bridge->GetUserName();
}

String FacebookAccountService::GetPlayerId() const
{
    return bridge->GetUserId();
}

String FacebookAccountService::GetPlayerEmail() const
{
    return bridge->GetUserEmail();
}

String FacebookAccountService::GetAccessToken() const
{
    return bridge->GetAccessToken();
}

void FacebookAccountService::WithSession(const Function<void()>& onOpen,
                                         const Function<void(FacebookResultCode)>& onDenied)
{
    if (IsAuthenticated())
    {
        onOpen();
        return;
    }
    // The callbacks are captured by copy, since the sign-in may end after this call has returned.
    // Exactly one of the two runs for each result.
    const auto onSignedIn = [onOpen, onDenied](FacebookResultCode code) {
        code == FacebookResultCode::Success ? onOpen() : onDenied(code);
    };
    bridge->Login({this, onSignedIn});
}

void FacebookAccountService::RequestLoginData(const Message& message, const Region*)
{
    // The flag is computed before WithSession can sign in, so it is true only when this request
    // had no session and needs a new token.
    WithSession([this, message, isTokenFresh = !IsAuthenticated()] { SendLoginDataRequest(message, isTokenFresh); },
                [this, message](FacebookResultCode) {
                    // The record lives on the stack, so the receiver must read it during the call
                    // and not keep the pointer.
                    KVXAuthenticationAPI::Response denial{.errorText = kLoginDenied};
                    message(this, &denial);
                });
}

void FacebookAccountService::SendLoginDataRequest(const Message& message, bool isTokenFresh)
{
    const auto onReply = [this, message, isTokenFresh](BaseObject*, void*, void* reply) {
        const KVXCommonAPI::ErrorCode error = static_cast<KVXAuthenticationAPI::Response*>(reply)->errorCode;
        // Only a token from an existing session earns a retry. After Logout the new request is
        // meant to find no session and sign in, which makes its token fresh, so a second refusal
        // goes to the caller instead of looping.
        if (error == KVXCommonAPI::ErrorCode::facebook_invalid_access_token && !isTokenFresh)
        {
            // The session of an earlier run has gone stale: sign in anew, once.
            Logout();
            RequestLoginData(message, nullptr);
            return;
        }
        message(this, reply);
    };
    KVXService::Instance()->RequestLoginData(KVXAuthenticationAPI::FacebookRequest{nullptr, GetAccessToken()},
                                             {this, onReply});
}

void FacebookAccountService::RequestRegisterData(const String& nickname, const Message& message)
{
    // Wraps the caller's message so that the reply names this service as its sender, not the
    // portal service.
    const Message onReply{this, [this, message](BaseObject*, void*, void* reply) { message(this, reply); }};
    WithSession(
        [this, nickname, onReply] {
            KVXService::Instance()->RegisterAccount(KVXRegistrationAPI::FacebookRequest{nickname, GetAccessToken()},
                                                    onReply);
        },
        [this, message](FacebookResultCode) {
            KVXRegistrationAPI::Response denial{.errorText = kLoginDenied};
            message(this, &denial);
        });
}

void FacebookAccountService::RequestBindToAccount(const Message& message)
{
    WithSession(
        [this, message] {
            // The token is read here, inside the callback, because before the sign-in there may be
            // none.
            KVXService::Instance()->BindSocialNetwork(KVXPersonalAPI::FacebookBindRequest{GetAccessToken()}, message);
        },
        [this, message](FacebookResultCode code) {
            // Binding tells a cancelled sign-in from a failed one, while login and registration
            // answer both with kLoginDenied.
            const bool isCancelled = code == FacebookResultCode::Cancelled;
            KVXPersonalAPI::BindResponse denial{.errorText = isCancelled ? "" : kBindingLoginFailed};
            message(this, &denial);
        });
}

void FacebookAccountService::LogLoginEvent()
{
    // Without an analytics bridge the event is dropped silently.
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->LogNewRegistrationEvent("stat_login_facebook");
    }
}
