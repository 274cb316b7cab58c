/*
 * Keeps the player's state and the messages for sign-in outcomes and signatures. Both messages
 * must be set before the first request, since the answers go to them. The getters return what the
 * last sign-in left, without asking the kit.
 */
#pragma once

#include "Classes/Kits/GameCenterKit.h"
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterImplI.h"

/// The game centre through `GameCenterKit`. A `BaseObject`, so that the kit's late answers find it gone.
class GameCenteriOSImpl final : public Pelma::BaseObject, public GameCenterImplI
{
public:
    bool IsAuthenticationAvailable() const override;
    bool IsAuthenticated() const override { return isAuthenticated; }
    // Name and id stay until the next `Authenticate`.
    void ResetAuthenticated() override { isAuthenticated = false; }
    void Authenticate() override;
    void RequestIdentityVerificationSignature() override { GenerateSignature(1); }

    void SetAuthenticateCompleteMessage(const Pelma::Message& message) override { onAuthenticated = message; }
    void SetVerificationSignatureGeneratedMessage(const Pelma::Message& message) override { onSignature = message; }

    Pelma::WideString GetPlayerName() const override { return playerName; }
    Pelma::String GetPlayerId() const override { return playerId; }

private:
    void OnAuthentication(const GameCenterKit::Authentication& authentication);
    void GenerateSignature(int attempt);
    void OnSignature(int attempt, const GameCenterKit::Signature& signature);

    Pelma::Message onAuthenticated;
    Pelma::Message onSignature;
    bool isAuthenticated = false;
    // Set when the kit asks for the view, and cleared when an outcome is reported or
    // `Authenticate` starts over.
    bool hasShownSignInView = false;
    Pelma::WideString playerName;
    Pelma::String playerId;
};
