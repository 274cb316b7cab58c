#pragma once

#include "Engine/Core/Base/Message.h"

/// What the game-centre account service needs of the platform.
class GameCenterImplI
{
public:
    virtual ~GameCenterImplI() = default;

    virtual bool IsAuthenticationAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ResetAuthenticated() = 0;
    virtual void Authenticate() = 0;
    virtual void RequestIdentityVerificationSignature() = 0;

    /// The caller data is a bool: whether the platform has shown its sign-in view.
    virtual void SetAuthenticateCompleteMessage(const Pelma::Message& message) = 0;
    /// The caller data is a `KVXCommonAPI::GameCenterIdentity*`, null on failure.
    virtual void SetVerificationSignatureGeneratedMessage(const Pelma::Message& message) = 0;

    virtual Pelma::WideString GetPlayerName() const = 0;
    virtual Pelma::String GetPlayerId() const = 0;
};
