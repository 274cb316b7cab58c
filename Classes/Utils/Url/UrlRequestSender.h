#pragma once

#include "Engine/Core/Base/Function.h"

class UrlRequest;

/// Sends a request in the background, again and again until it is answered with 200 or the attempts are used up.
/// Configure it, then start it once.
class UrlRequestSender final : public Pelma::BaseObject
{
public:
    using Callback = Pelma::Function<void(UrlRequestSender* sender, bool success)>;

    void SetUrlRequest(Pelma::RefPtr<UrlRequest> newRequest) { request = std::move(newRequest); }
    /// How often a failed attempt is repeated.
    void SetRetryCount(Pelma::int32 count) { retryCount = count; }
    void SetRetryInterval(Pelma::uint32 milliseconds) { retryIntervalMS = milliseconds; }
    /// Called on the main thread.
    void SetCallback(Callback newCallback) { callback = std::move(newCallback); }

    void Start();

private:
    void BackgroundThread();

    Pelma::RefPtr<UrlRequest> request;
    Pelma::int32 retryCount = 0;
    Pelma::uint32 retryIntervalMS = 0;
    Callback callback;
};
