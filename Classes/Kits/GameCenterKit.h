#pragma once

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <string>

/// The platform's game centre. Every answer comes on the main thread, and never inside the call that asked for it.
class GameCenterKit : public Pelma::Singleton<GameCenterKit>
{
public:
    struct Authentication
    {
        /// Not a result yet: call `PresentSignInView`, and the handler is called again when the view has closed.
        bool needsSignInView = false;
        bool authenticated = false;
        std::string alias; ///< UTF-8
        std::string playerId;
        std::string error;
    };

    /// The platform's signed statement of who the player is. Never log it.
    struct Signature
    {
        std::string error; ///< empty on success
        std::string publicKeyUrl;
        std::uint64_t timestamp = 0;
        std::string signature; ///< raw bytes
        std::string salt;      ///< raw bytes
    };

    /// While it is not, the authentication handler is never called.
    virtual bool IsAvailable() const = 0;
    /// The handler is called soon, on each change of the player's state, and on each return from the background.
    virtual void SetAuthenticationHandler(Pelma::Function<void(const Authentication&)> handler) = 0;
    virtual void PresentSignInView() = 0;

    virtual void GenerateIdentityVerificationSignature(Pelma::Function<void(const Signature&)> completion) = 0;
    /// `onClosed` comes whether a challenge was sent or not.
    virtual void PresentChallengeComposer(const std::string& leaderboardId, std::int64_t score,
                                          const std::wstring& message, Pelma::Function<void()> onClosed) = 0;
};
