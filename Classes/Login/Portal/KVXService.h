#pragma once

#include "Classes/Login/Portal/KVXAuthenticationAPI.h"
#include "Classes/Login/Portal/KVXNicknameValidationAPI.h"
#include "Classes/Login/Portal/KVXPersonalAPI.h"
#include "Classes/Login/Portal/KVXRawResponse.h"
#include "Classes/NQ/Tokens/TXAAuthTokenAvailabilityListener.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/Singleton.h"

class ExternalAccountService;
class FacebookBridge;
class KVXWebSignIn;
class PredefinedHosts;
class UrlRequest;
class UrlRequestQueue;
enum class HttpMethod;

/// The client of the web portal of the current region, and the owner of the regions and the external account services.
/// Main thread only; `ConnectionManager` must outlive it. See Docs/Portal.md.
///
/// A request answers later, through its message, whose caller data points to the record named beside it. The record
/// is valid during that call.
class KVXService final : public Pelma::Singleton<KVXService>, public TXAAuthTokenAvailabilityListener
{
public:
    using RawResponse = KVXRawResponse;

    /// Call `Url::Initialize` first.
    explicit KVXService(FacebookBridge* facebookBridge);
    /// Breaks off every HTTP exchange of the program.
    ~KVXService() override;

    PredefinedHosts* GetPredefinedHosts() const { return hosts.Get(); }
    /// Null for a kind that this platform lacks.
    ExternalAccountService* GetExternalAccountService(KVXCommonAPI::External kind) const;
    ExternalAccountService* GetNativeExternalAccountService() const { return gameCenter.Get(); }

    /// Whether the current region has a portal. Without one, every request fails.
    bool IsAvailable() const;
    Pelma::String GetTarvoUserAgentString() const;
    /// A path on the portal of a region, by default the current one. Empty when there is no such portal.
    Pelma::String GetAddress(std::string_view path, const Region* region = nullptr) const;
    /// For the browser.
    Pelma::String GetChangePasswordUrl() const;

    /// KVXNicknameValidationAPI::Response
    void ValidateNickname(const KVXNicknameValidationAPI::Request& request, const Pelma::Message& message);

    /// KVXCommonAPI::CaptchaResponse. The key must be sent again with the answer.
    void RequestRegistrationCaptcha(const Pelma::String& sessionKey, const Pelma::Message& message);
    void RequestPersonalCaptcha(const Pelma::String& sessionKey, const Pelma::Message& message);

    /// KVXRegistrationAPI::Response
    void RegisterAccount(const KVXRegistrationAPI::Request& request, const Pelma::Message& message);
    void RegisterAccount(const KVXRegistrationAPI::GameCenterRequest& request, const Pelma::Message& message);
    void RegisterAccount(const KVXRegistrationAPI::FacebookRequest& request, const Pelma::Message& message);
    void RegisterAccount(const KVXRegistrationAPI::DemoRequest& request, const Pelma::Message& message);

    /// KVXAuthenticationAPI::Response
    void RequestLoginData(const KVXAuthenticationAPI::GameCenterRequest& request, const Pelma::Message& message);
    void RequestLoginData(const KVXAuthenticationAPI::FacebookRequest& request, const Pelma::Message& message);

    /// KVXPersonalAPI::AuthenticationResponse; at once when a session is held and `force` is false.
    /// The requests from here on need that session.
    void AuthenticateProfile(bool force, const Pelma::Message& message);
    bool IsProfileAuthenticated() const;

    /// KVXPersonalAPI::BindResponse
    void BindSocialNetwork(const KVXPersonalAPI::GameCenterBindRequest& request, const Pelma::Message& message);
    void BindSocialNetwork(const KVXPersonalAPI::FacebookBindRequest& request, const Pelma::Message& message);
    void UnbindSocialNetwork(KVXCommonAPI::External external, const Pelma::Message& message);

    /// KVXPersonalAPI::RenamingStatusResponse
    void CheckRenamingStatus(const Pelma::Message& message);
    /// KVXPersonalAPI::CredentialsStateResponse
    void RequestCredentialsState(const Pelma::Message& message);

    /// KVXPersonalAPI::ChangeResponse
    void ChangeNickname(const KVXPersonalAPI::ChangeNicknameRequest& request, const Pelma::Message& message);
    void CreateCredentials(const KVXPersonalAPI::CreateCredentialsRequest& request, const Pelma::Message& message);
    void ActivateCredentials(const KVXPersonalAPI::ActivationRequest& request, const Pelma::Message& message);
    void UpdateCredentials(const KVXPersonalAPI::UpdateCredentialsRequest& request, const Pelma::Message& message);

    void OnTXAAuthTokenAvailable() override;
    /// Drops the callers of all requests but registrations, login data and changes of credentials.
    void OnTXAAuthTokenUnavailable() override;

private:
    using Form = std::initializer_list<std::pair<const char*, Pelma::String>>;
    using ReplyHandler = Pelma::Function<void(const RawResponse&)>;

    /// The same, and ends the web-profile session.
    void OnDisconnected();

    Pelma::RefPtr<UrlRequest> CreateRequest(const Pelma::String& address, HttpMethod method) const;
    Pelma::RefPtr<UrlRequest> CreateSessionRequest(const Pelma::String& address, HttpMethod method) const;
    Pelma::RefPtr<UrlRequest> CreateCredentialsRequest(std::string_view path, HttpMethod method) const;

    template <class Result>
    void Query(const Pelma::RefPtr<UrlRequest>& request, Result (*read)(const UrlRequest&),
               const Pelma::Message& message);
    void Submit(const Pelma::RefPtr<UrlRequest>& request, Form form, const ReplyHandler& onReply) const;
    ReplyHandler WhileLoggedOn(const ReplyHandler& onReply) const;

    void RequestCaptcha(std::string_view path, const Pelma::String& sessionKey, const Pelma::Message& message);
    void Register(std::string_view path, Form form, const Pelma::Message& message) const;
    void RequestToken(const Region* region, Form form, const Pelma::Message& message) const;
    void ChangeBinding(std::string_view path, Form form, const Pelma::Message& message) const;

    Pelma::RefPtr<PredefinedHosts> hosts;
    Pelma::RefPtr<UrlRequestQueue> queries;
    Pelma::RefPtr<KVXWebSignIn> signIn;
    Pelma::RefPtr<ExternalAccountService> gameCenter;
    Pelma::RefPtr<ExternalAccountService> facebook;

    // A reply watches one of these, and is dropped when it has died.
    Pelma::RefPtr<Pelma::BaseObject> lifetime;
    Pelma::RefPtr<Pelma::BaseObject> accountLifetime; // replaced whenever the player's account goes away
};

inline PredefinedHosts& GetPredefinedHosts()
{
    return *KVXService::Instance()->GetPredefinedHosts();
}
