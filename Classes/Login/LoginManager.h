#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Classes/Login/LocalDeviceData.h"
#include "Classes/Login/LoginErrorHandler.h"
#include "Classes/ScreenId.h"
#include "Classes/Utils/Timers/Timer.h"

#include <optional>
#include <variant>

class ExternalAccountService;
struct PeripheryHost;

/// Runs every attempt to log on, remembers on the device what worked, and gets an account for a player who has none.
/// `ScreensFlow` owns it. Main thread only; see Docs/Login.md.
class LoginManager
{
public:
    /// A portal account, or the guest account.
    struct KvxConnectionData
    {
        std::wstring login;
        std::string password = {};
        std::string token2 = {};
        bool isDemo = false;
    };

    struct ExternalConnectionData
    {
        std::int64_t accountId = 0;
        std::string accessToken = {};
        std::string token2 = {};
    };

    /// The tutorial battle, which needs no account.
    struct TutorialConnectionData
    {
        Nations::eNationId nation;
    };

    /// What to log on with. It holds secrets: never log it.
    using ConnectionData = std::variant<KvxConnectionData, ExternalConnectionData, TutorialConnectionData>;

    /// In the order of `ConnectionData`.
    enum eConnectionType : std::int32_t
    {
        CONNECTION_KVX = 0,
        CONNECTION_EXTERNAL = 1,
        CONNECTION_TUTORIAL = 2,
    };

    /// Gets nothing when there is nothing to log on with.
    using LoginDataReply = Pelma::Function<void(const std::optional<ConnectionData>&)>;

    LoginManager();
    ~LoginManager();
    LoginManager(const LoginManager&) = delete;

    void Initialize();

    // Logging on. Each shows the connecting screen; a `token2` takes the place of the other credential.

    void LoginKvx(const std::wstring& login, const std::string& password, const std::string& token2, bool isDemo);
    void LoginExternal(std::int64_t accountId, const std::string& accessToken, const std::string& token2);
    /// Forgets the stored portal and external logins.
    void LoginInTutorialAccount(Nations::eNationId nation);
    /// With the stored guest account, in its own region.
    void LoginDemo();
    void Login(ConnectionData data);
    void OnRetryToConnect();

    /// Disconnects, to log on again to another host of the same region.
    void ChangePeriphery(std::int32_t peripheryId);
    /// The second half of that. False when no log-on was started.
    bool HandleDisconnectOnChangePeriphery();

    // About the current attempt, or the last one.

    bool IsConnectionType(eConnectionType type) const;
    ScreenId GetLoginScreenForReturn() const;
    bool IsDemoAccount() const;
    /// After a refusal. False when the attempt was not made with a token.
    bool DropConnectionToken();

    // The stored logins. Each edit is saved.

    const LocalDeviceData& GetDeviceData() const { return deviceData; }
    /// A new name drops the token of the old one.
    void SetKVXLogin(const std::wstring& login);
    void SetExternalLogin(const std::string& serviceName, const std::string& playerId);
    void ResetKVXToken();
    void ClearExternToken();
    /// Turns automatic login off.
    void RequestLogout();
    void SyncDemoData(const Pelma::Function<void()>& onDone);
    /// Forgets the guest account, here and in the cloud, if it has this id. 0 stands for any.
    void ClearDemoData(std::int64_t accountId);
    void LoadDeviceSettings();
    void SaveDeviceSettings();

    /// Null when there is none of this name.
    ExternalAccountService* GetExternalServiceByName(const std::string& name) const;

    // Logging on with nothing typed, in LoginManagerAutoLogin.cpp.

    /// The message's caller data is a flag: whether a log-on has been started.
    void TryAutoLogin(const Pelma::Message& onComplete);
    /// Unless it is `forAutoLogin`, a player with no login and no external service is moved on instead of a reply.
    void RequestLoginData(const LoginDataReply& reply, bool delayed, bool forAutoLogin);
    /// Asks `externalService`. The caller data is its `KVXAuthenticationAPI::Response`, or null.
    void RequestExternLoginData(const Pelma::Message& reply);
    void OnTutorialFinishedAutoLoginDataReceived(const std::optional<ConnectionData>& data);
    /// Whether a stored external token belongs to whoever is signed in to this service now.
    bool HasExternalTokenFor(const ExternalAccountService& service) const;

    // Getting an account, in LoginManagerAccounts.cpp.

    /// By the external service if the player is signed in to one, else as a guest with a ticket, else by the form.
    void RequestToRegisterAccount(bool delayed);
    /// Logs on to the stored guest account, or has the portal make one.
    void RequestToRegisterDemoAccount();
    void RequestToRegisterKVXAccount(const std::wstring& nickname);
    /// Whether an error text blames the outside service rather than the portal.
    bool IsErrorFromExternalService(const std::string& errorText) const;

    static constexpr char GAME_CENTER_ERROR[] = "GC_Error_GenerationIdentityVerificationSignature_Failed";
    static constexpr char GOOGLE_ERROR[] = "GOOGLE_Error_AccountDataFetchFailed";

    /// The service that the player has chosen; null for none.
    ExternalAccountService* externalService = nullptr;
    /// The tutorial was started in order to register an external account.
    bool registrationFromEntryScreen = false;
    /// Earned in the tutorial battle and good for one guest account; 0 for none.
    std::int64_t demoTicket = 0;

private:
    static constexpr std::int32_t kNoPeriphery = -1;
    /// Long enough for the connecting screen to be drawn before the next step.
    static constexpr float kShortDelay = 0.1f;

    template <class Kind>
    Kind* GetConnection()
    {
        return connectionData ? std::get_if<Kind>(&*connectionData) : nullptr;
    }

    template <class Kind>
    const Kind* GetConnection() const
    {
        return connectionData ? std::get_if<Kind>(&*connectionData) : nullptr;
    }

    static void ShowConnectingScreen();
    void LoginAfterDelay();
    void OnHostChosen(Pelma::BaseObject* caller, void* userData, void* host);
    void LogOn(const PeripheryHost& host, const KvxConnectionData& data);
    void LogOn(const PeripheryHost& host, const ExternalConnectionData& data);
    void LogOn(const PeripheryHost& host, const TutorialConnectionData& data);
    void OnShowDelayedLoginAppFailed();
    void OnConnected(Pelma::BaseObject* caller, void* userData, void* logOnMessage);
    void OnConnectFailure(Pelma::BaseObject* caller, void* userData, void* errorText);
    void ParseAndSaveToken2(const std::string& logOnMessage);

    bool HasStoredLogin() const;
    std::optional<ConnectionData> GetStoredPortalLogin() const;
    void OnReadyToRequestLoginData(const LoginDataReply& reply, bool forAutoLogin);
    void OnAutoLoginDataReceived(const Pelma::Message& onComplete, const std::optional<ConnectionData>& data);
    void RequestExternLoginDataAfterDelay(const Pelma::Message& reply);
    void OnExternalAuthenticationCompleted();

    void OnReadyToRegisterAccount();
    void OnDemoAccountCreated(Pelma::BaseObject* caller, void* userData, void* response);
    void OnExternalRegistrationComplete(Pelma::BaseObject* caller, void* userData, void* response);
    void OnExternalExchangeFailed(const std::string& errorText);
    void OnExternalRegistrationFailed();
    void OnExternalCreateDemoAccount();
    void OnExternalCreateKVXAccount() { RequestToRegisterKVXAccount({}); }

    std::optional<ConnectionData> connectionData;
    LocalDeviceData deviceData;
    std::int32_t targetPeripheryId = kNoPeriphery;
    Timer loginAppFailedTimer;
    /// Serves every delayed step, so that only the last one asked for runs.
    Timer loginDelayTimer;
    LoginErrorHandler errorHandler{this};
    std::string pendingDemoLogin;
    std::string pendingDemoPassword;
};

/// The game's one instance.
LoginManager& GetLoginManager();
