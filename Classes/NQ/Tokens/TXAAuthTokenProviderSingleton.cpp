/*
 * Sends token requests through the current player's game logic and pairs each answer with its
 * caller by request id. A request waits in pendingRequests until its answer arrives; a cooldown
 * answer moves it to delayedRequests, from which a timer sends it again under a new id. The
 * provider changes with the player entity, and listeners are told when that makes tokens available
 * or unavailable.
 */
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// The server's error for a client that asks too often.
constexpr char kCooldown[] = "COOLDOWN";

constexpr int kMaxRetries = 5;
constexpr float kRetrySeconds = 1.0f;

std::optional<AuthTokenResult> ReadResult(const std::string& data)
{
    OC::Val reply;
    if (!ValUtils::TarvoLoadValFromString(data, reply))
    {
        return std::nullopt;
    }
    // A missing key reads as empty text, so an answer without "error" counts as a success.
    const auto text = [&reply](const char* key) {
        const OC::Val* value = reply.find(key);
        return value ? value->as<std::string>() : std::string();
    };
    return AuthTokenResult{text("databaseID"), text("token"), text("error")};
}
} // namespace

TXAAuthTokenProviderSingleton::TXAAuthTokenProviderSingleton() = default;

TXAAuthTokenProviderSingleton::~TXAAuthTokenProviderSingleton() = default;

bool TXAAuthTokenProviderSingleton::RequestTXAAuthToken(KV_TOKEN_TYPE::Enum type, const Message& callback)
{
    const std::uint16_t requestId = idGenerator.next();
    if (!provider)
    {
        Logger::Debug("TXAAuthTokenProviderSingleton::RequestTXAAuthToken - no requestProvider is set!");
        return false;
    }
    // Stored before the provider is called, so that the request can be found however soon its
    // answer comes.
    pendingRequests.push_back({callback, type, requestId});
    provider->RequestTXAAuthToken(requestId, type);
    return true;
}

void TXAAuthTokenProviderSingleton::ParseTXAAuthToken(std::uint16_t requestId, std::uint8_t /*type*/,
                                                      const std::string& data)
{
    const auto found = std::find_if(pendingRequests.begin(), pendingRequests.end(),
                                    [=](const TokenRequest& request) { return request.requestId == requestId; });
    // An answer is ignored outside live play, and so is one whose id is not pending, such as a
    // second answer to one request.
    if (!ReplayMessageHandler::IsLive() || found == pendingRequests.end())
    {
        return;
    }
    // Copied before the erase, which invalidates the iterator. The callback may also ask for
    // another token and so change the list.
    const TokenRequest request = *found;
    pendingRequests.erase(found);

    std::optional<AuthTokenResult> result = ReadResult(data);
    if (!result)
    {
        Logger::Error("[TXAAuthTokenProviderSingleton::ParseTXAAuthToken] Wrong pickled data was recieved");
        return;
    }
    Logger::Debug("ParseTXAAuthToken");

    if (result->error == kCooldown)
    {
        // The first five cooldown answers in a row each cause a retry; the sixth reports the error
        // instead.
        if (retryCount < kMaxRetries)
        {
            RetryLater(request);
            return;
        }
        result = AuthTokenResult{"", "", "Retry count has reached max value"};
    }
    // A final answer to one request restores the retries for all, since they share the counter.
    retryCount = 0;
    request.callback(nullptr, &*result);
}

void TXAAuthTokenProviderSingleton::RetryLater(const TokenRequest& request)
{
    ++retryCount;
    delayedRequests.push_back(request);
    // A running timer is left alone, so a newly delayed request does not push back those already
    // waiting.
    if (!retryTimer.IsActive())
    {
        retryTimer.Start(kRetrySeconds, false, {this, &TXAAuthTokenProviderSingleton::OnProcessDelayedRequests});
    }
}

// Sends one request per tick: two that are delayed together go out about one and two seconds
// later.
void TXAAuthTokenProviderSingleton::OnProcessDelayedRequests()
{
    const TokenRequest request = delayedRequests.front();
    delayedRequests.pop_front();
    if (!delayedRequests.empty())
    {
        retryTimer.Start(kRetrySeconds, false, {this, &TXAAuthTokenProviderSingleton::OnProcessDelayedRequests});
    }
    RequestTXAAuthToken(request.type, request.callback);
}

void TXAAuthTokenProviderSingleton::AddAvailabilityListener(TXAAuthTokenAvailabilityListener* listener)
{
    listeners.push_back(listener);
    if (provider)
    {
        TellListeners(&TXAAuthTokenAvailabilityListener::OnTXAAuthTokenAvailable);
    }
}

void TXAAuthTokenProviderSingleton::OnAccountPlayer()
{
    AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic();
    SetProvider(logic, !logic || !logic->SynchronizeAvalable());
}

void TXAAuthTokenProviderSingleton::OnAvatarPlayer(AvatarGameLogic* logic)
{
    SetProvider(logic, !logic || !logic->SynchronizeAvalable());
}

void TXAAuthTokenProviderSingleton::SetProvider(TXAAuthTokenProvider* newProvider, bool isGuest)
{
    // Set before the listeners are told, because one may ask for a token from within its call.
    provider = newProvider;
    if (!isGuest)
    {
        TellListeners(&TXAAuthTokenAvailabilityListener::OnTXAAuthTokenAvailable);
    }
}

void TXAAuthTokenProviderSingleton::ClearProvider()
{
    // Cleared first, so a listener that asks for a token during the call is refused.
    provider = nullptr;
    TellListeners(&TXAAuthTokenAvailabilityListener::OnTXAAuthTokenUnavailable);
}

void TXAAuthTokenProviderSingleton::TellListeners(void (TXAAuthTokenAvailabilityListener::*event)())
{
    // A copy, since a listener may add another.
    for (TXAAuthTokenAvailabilityListener* listener : std::vector(listeners))
    {
        (listener->*event)();
    }
}
