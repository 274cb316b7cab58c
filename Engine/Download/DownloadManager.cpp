/*
 * Fetches one URL per call with libcurl on the calling thread and hands the body piece by piece to
 * the caller's sink. Download builds a transfer, Configure sets its rules and Perform drives it
 * until it ends or is cancelled. The curl result and HTTP status then decide the Result. Calls
 * share nothing but an atomic byte count.
 */
#include "Engine/Download/DownloadManager.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/Owned.h"
#include "Engine/Download/LoopbackUrl.h"

#include <curl/curl.h>
#include <memory>

namespace Pelma
{
namespace
{
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kStallTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr int kCancelCheckMilliseconds = 50;
constexpr long kHttpNotFound = 404;

std::atomic<uint64> receivedBytes = 0;

std::size_t OnBytes(char* bytes, std::size_t /*size*/, std::size_t count, void* sink)
{
    // Counted before the sink sees them, so bytes that it refuses and those of failed transfers
    // are in the total too.
    receivedBytes += count;
    return (*static_cast<const DownloadManager::Sink*>(sink))({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

void Configure(CURL* transfer, const String& url, const DownloadManager::Sink& sink)
{
    const bool local = IsLoopbackUrl(url);
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
    curl_easy_setopt(transfer, CURLOPT_PROXY, local ? "" : nullptr);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    // Even a transfer that began on plain http to this machine may be redirected to https alone.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Turns a status of 400 or above into an error, so the sink gets no error page as content and
    // Download reaches its check for 404.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L); // a cancelled transfer does not wait for its name look-up
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than one byte a second for 30 seconds ends the transfer. There is no limit on the total
    // time, so a large file may take as long as it keeps moving.
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &OnBytes);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &sink);
}

/// The library's own blocking call would look at the flag only once a second.
CURLcode Perform(CURL* transfer, const std::atomic<bool>& cancelled)
{
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !cancelled)
    {
        curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
    }

    int messagesLeft = 0;
    const CURLMsg* end = curl_multi_info_read(multi.get(), &messagesLeft);
    // No message means that the loop was left before the transfer ended. The result must be copied
    // before the handle is removed, which invalidates the message.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}
} // namespace

DownloadManager::Result DownloadManager::Download(const String& url, const Sink& sink,
                                                  const std::atomic<bool>& cancelled)
{
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    Configure(transfer.get(), url, sink);
    const CURLcode result = Perform(transfer.get(), cancelled);
    if (result == CURLE_OK)
    {
        return Result::Complete;
    }

    Logger::Warning("Download of %s: %s", url, curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    return status == kHttpNotFound ? Result::NotFound : Result::Failed;
}

uint64 DownloadManager::GetStatistics()
{
    return receivedBytes;
}
} // namespace Pelma
