#include "Classes/Login/Portal/KVXService.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/AccountProtocol/PortalPaths.h"
#include "Classes/Framework/SharedStrings.h"
#include "Classes/Login/Portal/KVXPageWalk.h"
#include "Classes/Login/Portal/KVXReplyReaders.h"
#include "Classes/Login/Portal/KVXWebSignIn.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/Utils/ClientVersion.h"
#include "Classes/Utils/ExternalServices/Facebook/FacebookAccountService.h"
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterAccountService.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Url/Url.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlRequestQueue.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "Engine/Core/Base/Logger.h"

using namespace Pelma;
using namespace KVXReplyReaders;
using namespace PortalPaths;
using KVXCommonAPI::External;
using KVXCommonAPI::GetExternalName;

namespace
{
constexpr char kCsrfField[] = "csrfmiddlewaretoken";

String GetCostName(KVXPersonalAPI::RenamingCost cost)
{
    switch (cost)
    {
    case KVXPersonalAPI::RenamingCost::Full:
        return "full";
    case KVXPersonalAPI::RenamingCost::BackyardFreeRenaming:
        return "backyard_free_renaming";
    case KVXPersonalAPI::RenamingCost::DemoFreeFirstRenaming:
        return "demo_free_first_renaming";
    }
    return {};
}

template <class Result>
void Deliver(const Message& message, Result result)
{
    message(nullptr, &result);
}

Function<void(const KVXRawResponse&)> AsChangeResponse(const Message& message)
{
    return [message](const KVXRawResponse& reply) {
        Deliver(message,
                KVXPersonalAPI::ChangeResponse{reply.status, reply.errorCode, reply.formErrors, reply.errorText});
    };
}

/// For the requests that the portal takes without a user agent.
RefPtr<UrlRequest> CreateBareRequest(const String& address, HttpMethod method)
{
    return MakeRef<UrlRequest>(address, method, MakeRef<UrlStringStream>());
}
} // namespace

KVXService::KVXService(FacebookBridge* facebookBridge)
    : hosts(MakeRef<PredefinedHosts>())
    , queries(MakeRef<UrlRequestQueue>())
    , signIn(MakeRef<KVXWebSignIn>(*this))
    , gameCenter(MakeRef<GameCenterAccountService>())
    , facebook(MakeRef<FacebookAccountService>(facebookBridge))
    , lifetime(MakeRef<BaseObject>())
    , accountLifetime(MakeRef<BaseObject>())
{
    ConnectionManager::Instance()->AddEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &KVXService::OnDisconnected});
}

KVXService::~KVXService()
{
    if (ConnectionManager* connection = ConnectionManager::Instance())
    {
        connection->RemoveEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &KVXService::OnDisconnected});
    }
    OnDisconnected();
    Url::AbortBackgroundWork();
}

void KVXService::OnTXAAuthTokenAvailable()
{
    AuthenticateProfile(false, {});
}

void KVXService::OnTXAAuthTokenUnavailable()
{
    queries->CancelAllRequests();
    accountLifetime = MakeRef<BaseObject>();
    signIn->DropCallers();
}

void KVXService::OnDisconnected()
{
    OnTXAAuthTokenUnavailable();
    signIn->LogOff();
}

ExternalAccountService* KVXService::GetExternalAccountService(External kind) const
{
    if (kind == External::GameCenter)
    {
        return gameCenter.Get();
    }
    return kind == External::Facebook ? facebook.Get() : nullptr;
}

bool KVXService::IsAvailable() const
{
    const Region* region = hosts->GetCurrentRegion();
    return region && !region->kvxwn.empty() && !region->realm.empty();
}

String KVXService::GetTarvoUserAgentString() const
{
    const Region* region = hosts->GetCurrentRegion();
    return region ? Format("%s-%s/%s", TARVO_SHORT_NAME, region->realm, kClientVersion) : "";
}

String KVXService::GetChangePasswordUrl() const
{
    return GetAddress(kPasswordResetPath);
}

String KVXService::GetAddress(std::string_view path, const Region* region) const
{
    region = region ? region : hosts->GetCurrentRegion();
    return region && !region->kvxwn.empty() ? region->kvxwn + String(path) : "";
}

void KVXService::AuthenticateProfile(bool force, const Message& message)
{
    signIn->AuthenticateProfile(force, message);
}

bool KVXService::IsProfileAuthenticated() const
{
    return !signIn->GetCsrfToken().empty();
}

RefPtr<UrlRequest> KVXService::CreateRequest(const String& address, HttpMethod method) const
{
    const RefPtr<UrlRequest> request = CreateBareRequest(address, method);
    request->SetUserAgent(GetTarvoUserAgentString());
    return request;
}

RefPtr<UrlRequest> KVXService::CreateSessionRequest(const String& address, HttpMethod method) const
{
    const RefPtr<UrlRequest> request = CreateRequest(address, method);
    request->AddHeader(Format("X-CSRFToken: %s", signIn->GetCsrfToken()));
    request->SetCookieFile(KVXPageWalk::COOKIE_FILE).SetReferer(address);
    return request;
}

RefPtr<UrlRequest> KVXService::CreateCredentialsRequest(std::string_view path, HttpMethod method) const
{
    if (!IsProfileAuthenticated())
    {
        Logger::Error("We don't have auth token");
    }
    const RefPtr<UrlRequest> request =
        CreateSessionRequest(GetAddress(Format("%s?game=%s", path, TARVO_SHORT_NAME)), method);
    request->SetFollowLocation(true);
    return request;
}

template <class Result>
void KVXService::Query(const RefPtr<UrlRequest>& request, Result (*read)(const UrlRequest&), const Message& message)
{
    const auto onComplete = [read, message](BaseObject* completed) {
        Deliver(message, read(*static_cast<UrlRequest*>(completed)));
    };
    request->StartAsync(message ? Message(onComplete) : Message(), queries.Get());
}

void KVXService::Submit(const RefPtr<UrlRequest>& request, Form form, const ReplyHandler& onReply) const
{
    for (const auto& [name, value] : form)
    {
        request->AddPostData(name, value);
    }
    const auto reply = std::make_shared<RawResponse>();
    Url::RunInBackground(
        [request, reply, userAgent = GetTarvoUserAgentString()] { *reply = ProcessKVXResponse(*request, userAgent); },
        {lifetime.Get(), [reply, onReply] { onReply(*reply); }});
}

KVXService::ReplyHandler KVXService::WhileLoggedOn(const ReplyHandler& onReply) const
{
    return {accountLifetime.Get(), [onReply](const RawResponse& reply) { onReply(reply); }};
}

void KVXService::ValidateNickname(const KVXNicknameValidationAPI::Request& request, const Message& message)
{
    const String path = kNicknamesPath + UrlRequest::EscapeUrl(request.nickname) + "/";
    const Form hints = {{"email", request.email},
                        {"first_name", request.firstName},
                        {"last_name", request.lastName},
                        {"birth_year", request.birthYear}};
    if (std::ranges::all_of(hints, [](const auto& hint) { return hint.second.empty(); }))
    {
        const String address = GetAddress(request.suggestions ? path + "?suggestions=1" : path);
        Query(CreateBareRequest(address, HttpMethod::Get), &ReadNicknameCheck, message);
        return;
    }

    const RefPtr<UrlRequest> post = CreateBareRequest(GetAddress(path), HttpMethod::Post);
    for (const auto& [name, value] : hints)
    {
        if (!value.empty())
        {
            post->AddPostData(name, value);
        }
    }
    if (request.suggestions)
    {
        post->AddPostData("suggestions", "1");
    }
    Query(post, &ReadNicknameCheck, message);
}

void KVXService::RequestRegistrationCaptcha(const String& sessionKey, const Message& message)
{
    RequestCaptcha(kRegistrationCaptchaPath, sessionKey, message);
}

void KVXService::RequestPersonalCaptcha(const String& sessionKey, const Message& message)
{
    RequestCaptcha(kPersonalCaptchaPath, sessionKey, message);
}

void KVXService::RequestCaptcha(std::string_view path, const String& sessionKey, const Message& message)
{
    const String address = GetAddress(Format("%s?session_key=%s", path, UrlRequest::EscapeUrl(sessionKey)));
    Query(CreateRequest(address, HttpMethod::Get), &ReadCaptcha, message);
}

void KVXService::Register(std::string_view path, Form form, const Message& message) const
{
    Submit(CreateRequest(GetAddress(path), HttpMethod::Post), form,
           [message](const RawResponse& reply) { Deliver<KVXRegistrationAPI::Response>(message, reply); });
}

void KVXService::RegisterAccount(const KVXRegistrationAPI::Request& request, const Message& message)
{
    Register(kBasicRegistrationPath,
             {{"requested_for", TARVO_SHORT_NAME},
              {"game", TARVO_SHORT_NAME},
              {"login", request.login},
              {"name", request.name},
              {"password", request.password},
              {"cap_0", request.captchaSessionKey},
              {"cap_1", request.captchaAnswer}},
             message);
}

void KVXService::RegisterAccount(const KVXRegistrationAPI::GameCenterRequest& request, const Message& message)
{
    Register(kExternalRegistrationPath,
             {{"requested_for", TARVO_SHORT_NAME},
              {"game", TARVO_SHORT_NAME},
              {"external", GetExternalName(External::GameCenter)},
              {"name", request.name},
              {"uid", request.identity.uid},
              {"timestamp", request.identity.timestamp},
              {"pkey_url", request.identity.pkeyUrl},
              {"salt", request.identity.salt},
              {"signature", request.identity.signature},
              {"request_token", "1"}},
             message);
}

void KVXService::RegisterAccount(const KVXRegistrationAPI::FacebookRequest& request, const Message& message)
{
    Register(kExternalRegistrationPath,
             {{"requested_for", TARVO_SHORT_NAME},
              {"game", TARVO_SHORT_NAME},
              {"external", GetExternalName(External::Facebook)},
              {"name", request.name},
              {"access_token", request.accessToken},
              {"request_token", "1"}},
             message);
}

void KVXService::RegisterAccount(const KVXRegistrationAPI::DemoRequest& request, const Message& message)
{
    Register(kDemoRegistrationPath,
             {{"game", TARVO_SHORT_NAME},
              {"requested_for", TARVO_SHORT_NAME},
              {"account_type", "tutorial_completed"},
              {"ticket", request.ticket},
              {"login", request.login},
              {"password", request.password}},
             message);
}

void KVXService::RequestToken(const Region* region, Form form, const Message& message) const
{
    const auto onReply = [message](const RawResponse& reply) {
        Deliver(message, KVXAuthenticationAPI::Response{reply.errorText, reply.errorCode, reply.status, reply.txaId,
                                                        reply.txaToken});
    };
    Submit(CreateBareRequest(GetAddress(kExternalTokenPath, region), HttpMethod::Post), form, onReply);
}

void KVXService::RequestLoginData(const KVXAuthenticationAPI::GameCenterRequest& request, const Message& message)
{
    RequestToken(request.region,
                 {{"requested_for", TARVO_SHORT_NAME},
                  {"external", GetExternalName(External::GameCenter)},
                  {"uid", request.identity.uid},
                  {"timestamp", request.identity.timestamp},
                  {"pkey_url", request.identity.pkeyUrl},
                  {"salt", request.identity.salt},
                  {"signature", request.identity.signature}},
                 message);
}

void KVXService::RequestLoginData(const KVXAuthenticationAPI::FacebookRequest& request, const Message& message)
{
    RequestToken(request.region,
                 {{"requested_for", TARVO_SHORT_NAME},
                  {"external", GetExternalName(External::Facebook)},
                  {"access_token", request.accessToken}},
                 message);
}

void KVXService::ChangeBinding(std::string_view path, Form form, const Message& message) const
{
    const auto onReply = [message](const RawResponse& reply) {
        Deliver(message, KVXPersonalAPI::BindResponse{reply.status, reply.errorCode, reply.errorText, reply.external});
    };
    Submit(CreateSessionRequest(GetAddress(path), HttpMethod::Post), form, WhileLoggedOn(onReply));
}

// A binding replaces a guest's password, which this device still knows, with one that is kept nowhere.
void KVXService::BindSocialNetwork(const KVXPersonalAPI::GameCenterBindRequest& request, const Message& message)
{
    ChangeBinding(kBindPath,
                  {{kCsrfField, signIn->GetCsrfToken()},
                   {"external", GetExternalName(External::GameCenter)},
                   {"uid", request.identity.uid},
                   {"signature", request.identity.signature},
                   {"timestamp", request.identity.timestamp},
                   {"salt", request.identity.salt},
                   {"pkey_url", request.identity.pkeyUrl},
                   {"password", Helpers::GenerateDemoPassword()}},
                  message);
}

void KVXService::BindSocialNetwork(const KVXPersonalAPI::FacebookBindRequest& request, const Message& message)
{
    ChangeBinding(kBindPath,
                  {{kCsrfField, signIn->GetCsrfToken()},
                   {"external", GetExternalName(External::Facebook)},
                   {"access_token", request.accessToken},
                   {"password", Helpers::GenerateDemoPassword()}},
                  message);
}

void KVXService::UnbindSocialNetwork(External external, const Message& message)
{
    ChangeBinding(kUnbindPath, {{kCsrfField, signIn->GetCsrfToken()}, {"external", GetExternalName(external)}},
                  message);
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->LogNewRegistrationEvent("stat_profile_social_remove");
    }
}

void KVXService::CheckRenamingStatus(const Message& message)
{
    Query(CreateSessionRequest(GetAddress(kRenamingStatusPath), HttpMethod::Get), &ReadRenamingStatus, message);
}

void KVXService::ChangeNickname(const KVXPersonalAPI::ChangeNicknameRequest& request, const Message& message)
{
    Submit(CreateSessionRequest(GetAddress(kRenamingPath), HttpMethod::Post),
           {{"game", TARVO_SHORT_NAME},
            {kCsrfField, signIn->GetCsrfToken()},
            {"name", request.name},
            {"cost", GetCostName(request.cost)}},
           WhileLoggedOn(AsChangeResponse(message)));
}

void KVXService::RequestCredentialsState(const Message& message)
{
    Query(CreateCredentialsRequest(kCredentialsPath, HttpMethod::Get), &ReadCredentialsState, message);
}

void KVXService::CreateCredentials(const KVXPersonalAPI::CreateCredentialsRequest& request, const Message& message)
{
    Submit(CreateCredentialsRequest(kCredentialsPath, HttpMethod::Post),
           {{kCsrfField, signIn->GetCsrfToken()},
            {"login", request.login},
            {"password", request.password},
            {"cap_0", request.captchaSessionKey},
            {"cap_1", request.captchaAnswer}},
           AsChangeResponse(message));
}

void KVXService::ActivateCredentials(const KVXPersonalAPI::ActivationRequest& request, const Message& message)
{
    Submit(CreateCredentialsRequest(kActivateCredentialsPath, HttpMethod::Post),
           {{kCsrfField, signIn->GetCsrfToken()}, {"code", request.code}}, AsChangeResponse(message));
}

void KVXService::UpdateCredentials(const KVXPersonalAPI::UpdateCredentialsRequest& request, const Message& message)
{
    Submit(CreateCredentialsRequest(kUpdateCredentialsPath, HttpMethod::Post),
           {{kCsrfField, signIn->GetCsrfToken()}, {"password", request.password}}, AsChangeResponse(message));
}
