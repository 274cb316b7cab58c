#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <mutex>

class UrlRequest;

/// Running requests that can be cancelled together. Thread-safe. Its end cancels nothing.
class UrlRequestQueue final : public Pelma::BaseObject
{
public:
    void AddRequest(UrlRequest* request);
    /// Removes every entry of the request.
    void RemoveRequest(UrlRequest* request);
    void CancelAllRequests();

private:
    std::mutex mutex;
    Pelma::Vector<Pelma::RefPtr<UrlRequest>> requests;
};
