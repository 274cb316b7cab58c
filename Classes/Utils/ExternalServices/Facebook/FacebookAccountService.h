#pragma once

#include "Classes/Facebook/FacebookResultCode.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"

class FacebookBridge;

/// Logging in with an account of the social network. The session itself lives in the bridge.
class FacebookAccountService final : public ExternalAccountService
{
public:
    explicit FacebookAccountService(FacebookBridge* bridge);

    bool IsAuthenticationAvailable() const override { return true; }
    bool IsAuthenticated() const override;
    bool IsAuthenticationComplete() const override { return true; }
    void Authenticate() override;
    void Logout() override;

    bool CheckPlayerId(const Pelma::String& id) const override;
    Pelma::WideString GetPlayerName() const override;
    Pelma::String GetPlayerId() const override;
    Pelma::String GetPlayerEmail() const override;
    /// Never log it.
    Pelma::String GetAccessToken() const;

    Pelma::String GetServiceName() const override { return "FB"; }
    Pelma::int32 GetAuthMethod() const override { return AUTH_METHOD_FACEBOOK; }
    KVXCommonAPI::External GetExternalType() const override { return KVXCommonAPI::External::Facebook; }
    bool RequiresManualPermissions() const override { return true; }
    bool AskNicknameConfirmation() const override { return true; }

    // Each first asks the player to sign in if there is no session. Login data is always for the current region.
    void RequestLoginData(const Pelma::Message& message, const Region* region) override;
    void RequestRegisterData(const Pelma::String& nickname, const Pelma::Message& message) override;
    void RequestBindToAccount(const Pelma::Message& message) override;

    void LogLoginEvent() override;

private:
    /// At once when a session is open, else after a sign-in.
    void WithSession(const Pelma::Function<void()>& onOpen, const Pelma::Function<void(FacebookResultCode)>& onDenied);
    void SendLoginDataRequest(const Pelma::Message& message, bool isTokenFresh);

    Pelma::RefPtr<FacebookBridge> bridge;
};
