#pragma once

#include "Classes/NQ/Account/AccountSingletonListener.h"
#include "Classes/NQ/Tokens/TXAAuthTokenAvailabilityListener.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProvider.h"
#include "Classes/Utils/SequenceIdGenerator.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/Singleton.h"

#include <deque>
#include <string>
#include <vector>

/// The caller data of a token request's callback, valid during the call.
struct AuthTokenResult
{
    std::string databaseId;
    std::string token;

    /// Empty on success.
    std::string error;
};

/// Gets tokens of the web account service, for chat and web sign-in, from the game server through the player entity.
class TXAAuthTokenProviderSingleton final : public Pelma::Singleton<TXAAuthTokenProviderSingleton>,
                                            public AccountSingletonListener
{
public:
    TXAAuthTokenProviderSingleton();
    ~TXAAuthTokenProviderSingleton() override;

    /// The callback gets an AuthTokenResult. False while there is no player to ask; it is then never called.
    bool RequestTXAAuthToken(KV_TOKEN_TYPE::Enum type, const Pelma::Message& callback);

    /// The server's answer: `data` is a pickled dictionary.
    void ParseTXAAuthToken(std::uint16_t requestId, std::uint8_t type, const std::string& data);

    /// While there is a provider, this tells all listeners again that tokens are available.
    void AddAvailabilityListener(TXAAuthTokenAvailabilityListener* listener);

    void OnAccountPlayer() override;
    void OnAccountNonPlayer() override { ClearProvider(); }
    void OnAvatarPlayer(AvatarGameLogic* logic) override;
    void OnAvatarNonPlayer() override { ClearProvider(); }

    /// The listeners are not told of a guest, who has no web account.
    void SetProvider(TXAAuthTokenProvider* newProvider, bool isGuest);

    void ClearProvider();

private:
    struct TokenRequest
    {
        Pelma::Message callback;
        KV_TOKEN_TYPE::Enum type;
        std::uint16_t requestId;
    };

    void RetryLater(const TokenRequest& request);
    void OnProcessDelayedRequests();
    void TellListeners(void (TXAAuthTokenAvailabilityListener::*event)());

    SequenceIdGenerator idGenerator;
    std::vector<TXAAuthTokenAvailabilityListener*> listeners;
    TXAAuthTokenProvider* provider = nullptr;
    std::vector<TokenRequest> pendingRequests;
    std::deque<TokenRequest> delayedRequests;
    int retryCount = 0; // of all requests together
    Timer retryTimer;
};
