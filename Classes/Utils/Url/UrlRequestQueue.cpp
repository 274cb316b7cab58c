/*
 * Keeps references to running requests in a list that one mutex guards.
 */
#include "Classes/Utils/Url/UrlRequestQueue.h"

#include "Classes/Utils/Url/UrlRequest.h"

using namespace Pelma;

void UrlRequestQueue::AddRequest(UrlRequest* request)
{
    const std::lock_guard lock(mutex);
    requests.emplace_back(request);
}

void UrlRequestQueue::RemoveRequest(UrlRequest* request)
{
    const std::lock_guard lock(mutex);
    std::erase(requests, request);
}

void UrlRequestQueue::CancelAllRequests()
{
    // Stays held while each request is cancelled, so `Cancel` must not call back into this queue
    // on the same thread.
    const std::lock_guard lock(mutex);
    for (const RefPtr<UrlRequest>& request : requests)
    {
        request->Cancel();
    }
    requests.clear();
}
