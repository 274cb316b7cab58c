#pragma once

#include "Classes/Utils/ExternalServices/ExternalAccountService.h"

#include <deque>
#include <memory>

class GameCenterImplI;

/// Logging in with the platform's game centre. Each request proves the player's identity with a fresh signature.
class GameCenterAccountService final : public ExternalAccountService
{
public:
    GameCenterAccountService();
    ~GameCenterAccountService() override;

    bool IsAuthenticationAvailable() const override;
    bool IsAuthenticated() const override;
    bool IsAuthenticationComplete() const override { return isAuthenticationComplete; }
    void Authenticate() override;
    /// The player may change accounts meanwhile; the platform authenticates again on return.
    void OnAppBackground();

    bool CheckPlayerId(const Pelma::String& id) const override { return id == GetPlayerId(); }
    Pelma::WideString GetPlayerName() const override;
    Pelma::String GetPlayerId() const override;

    Pelma::String GetServiceName() const override { return "GC"; }
    Pelma::int32 GetAuthMethod() const override { return AUTH_METHOD_GAME_CENTER; }
    KVXCommonAPI::External GetExternalType() const override { return KVXCommonAPI::External::GameCenter; }

    // Without a signed-in player or a portal, each answers before it returns.
    void RequestLoginData(const Pelma::Message& message, const Region* region) override;
    void RequestRegisterData(const Pelma::String& nickname, const Pelma::Message& message) override;
    void RequestBindToAccount(const Pelma::Message& message) override;

    void LogLoginTap() override;
    void LogRegistrationStart() override;
    void LogRegistrationComplete() override;
    void LogNewNicknameConfirmed() override;
    void LogNicknameIsNotAvailable() override;
    void LogError() override;
    void LogLoginEvent() override;

private:
    using Identity = KVXCommonAPI::GameCenterIdentity;

    /// Runs `send` with a signed identity, or answers the message with a failed `Response`.
    template <class Response>
    void WithIdentity(const Pelma::Message& message, const Pelma::Function<void(const Identity&)>& send);

    void OnAuthenticationCompleted(Pelma::BaseObject*, void*, void* signInViewShown);
    void OnVerificationSignatureGenerated(Pelma::BaseObject*, void*, void* identity);

    std::unique_ptr<GameCenterImplI> platform;
    bool isAuthenticationComplete = false;
    /// The requests that wait for a signature, oldest first. They get null when there is none.
    std::deque<Pelma::Function<void(const Identity*)>> waiting;
};
