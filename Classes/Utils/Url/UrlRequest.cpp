/*
 * Carries out one HTTP exchange through libcurl. The setters mostly write straight to the
 * library's handle, while method, form and body are only put together in `Start`, so their order
 * does not matter. `Start` blocks and feeds the reply to the sink; `StartAsync` wraps it in a
 * background thread, leaves the queue and delivers the message. The status and error getters read
 * the result that `Start` stored. Configure and reset a request only while no transfer is running,
 * for the handle and streams have no lock.
 */
#include "Classes/Utils/Url/UrlRequest.h"

#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/Url.h"
#include "Classes/Utils/Url/UrlMemoryStream.h"
#include "Classes/Utils/Url/UrlRequestQueue.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/Owned.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Download/LoopbackUrl.h"

#include <curl/curl.h>

#include <optional>

using namespace Pelma;

namespace
{
constexpr long kTimeoutMS = 10000;
constexpr long kMaxRedirects = 20;
constexpr char kProtocols[] = "http,https";

using OwnedText = Owned<void, curl_free>;
using OwnedList = Owned<curl_slist, curl_slist_free_all>;

// A nonzero return makes the library break off the transfer, which is how an abort reaches a
// thread that is busy in `Start`.
int CurlProgressFunction(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return Url::IsAborting() ? 1 : 0;
}
} // namespace

struct UrlRequest::Transfer
{
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle.get(), option, value);
    }

    // The handle borrows these two, so it must die first.
    OwnedList headers;
    Owned<curl_mime, curl_mime_free> form;
    // Members are destroyed in reverse order, so this has to stay declared below the headers and
    // the form.
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};

    String url;
    FilePath cookieJar;
    // Empty until a transfer has ended, well or badly.
    std::optional<CURLcode> result;
};

UrlRequest::UrlRequest()
{
    SetDefaultOpt();
}

UrlRequest::UrlRequest(String url, HttpMethod method, RefPtr<UrlWriteStream> sink)
    : UrlRequest()
{
    // The defaults are set by the constructor delegated to, so the handle exists before these
    // setters use it.
    SetUrl(std::move(url)).SetHttpMethod(method).SetOutStream(std::move(sink));
}

UrlRequest::~UrlRequest()
{
    SaveCookies();
}

void UrlRequest::SetDefaultOpt()
{
    // A new handle, because the library's own reset keeps the cookies.
    transfer = std::make_unique<Transfer>();
    AddHeader("Cache-Control: no-cache");
    AddHeader(Format("Accept-Language: %s", LocalizationSystem::GetCurrentLocale()));
    transfer->Set(CURLOPT_WRITEFUNCTION, &CurlWriteFunction);
    transfer->Set(CURLOPT_WRITEDATA, this);
    transfer->Set(CURLOPT_XFERINFOFUNCTION, &CurlProgressFunction);
    // Without this the library never calls the progress function, and an abort would wait for the
    // transfer to end.
    transfer->Set(CURLOPT_NOPROGRESS, 0L);
    // Transfers run on several threads, where the library must not use signals for its timeouts.
    transfer->Set(CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer and not just the connecting, so a long download that is still
    // moving fails as well.
    transfer->Set(CURLOPT_TIMEOUT_MS, kTimeoutMS);
    transfer->Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    transfer->Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    transfer->Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
}

UrlRequest& UrlRequest::SetUrl(String url)
{
    transfer->url = std::move(url);
    // The library copies the string; ours is kept for `GetUrl`.
    transfer->Set(CURLOPT_URL, transfer->url.c_str());
    // A proxy from the environment cannot reach this machine's own servers.
    transfer->Set(CURLOPT_PROXY, IsLoopbackUrl(transfer->url) ? "" : nullptr);
    return *this;
}

UrlRequest& UrlRequest::SetHttpMethod(HttpMethod newMethod)
{
    method = newMethod;
    return *this;
}

UrlRequest& UrlRequest::SetOutStream(RefPtr<UrlWriteStream> newSink)
{
    sink = std::move(newSink);
    return *this;
}

UrlRequest& UrlRequest::SetInStream(RefPtr<UrlMemoryStream> newSource)
{
    source = std::move(newSource);
    return *this;
}

UrlRequest& UrlRequest::SetUserAgent(const String& userAgent)
{
    transfer->Set(CURLOPT_USERAGENT, userAgent.c_str());
    return *this;
}

UrlRequest& UrlRequest::SetReferer(const String& referer)
{
    transfer->Set(CURLOPT_REFERER, referer.c_str());
    return *this;
}

UrlRequest& UrlRequest::AddHeader(const String& line)
{
    transfer->headers.reset(curl_slist_append(transfer->headers.release(), line.c_str()));
    // The library stores the pointer and does not copy the list, so the option is set again after
    // each change.
    transfer->Set(CURLOPT_HTTPHEADER, transfer->headers.get());
    return *this;
}

UrlRequest& UrlRequest::AddPostData(const String& name, const String& value)
{
    if (name.empty())
    {
        return *this;
    }
    if (!transfer->form)
    {
        transfer->form.reset(curl_mime_init(transfer->handle.get()));
    }
    curl_mimepart* field = curl_mime_addpart(transfer->form.get());
    curl_mime_name(field, name.c_str());
    // The value is copied with its length, so it may contain zero bytes.
    curl_mime_data(field, value.data(), value.size());
    return *this;
}

UrlRequest& UrlRequest::SetCookieFile(const FilePath& path)
{
    transfer->Set(CURLOPT_COOKIEFILE, path.GetAbsolutePathname().c_str());
    return *this;
}

UrlRequest& UrlRequest::SetCookieJar(const FilePath& path)
{
    transfer->cookieJar = path;
    transfer->Set(CURLOPT_COOKIEFILE, ""); // makes the library keep the cookies that it receives
    return *this;
}

UrlRequest& UrlRequest::SetFollowLocation(bool follow)
{
    transfer->Set(CURLOPT_FOLLOWLOCATION, follow ? 1L : 0L);
    return *this;
}

std::size_t UrlRequest::CurlWriteFunction(char* data, std::size_t size, std::size_t count, void* request)
{
    if (UrlWriteStream* sink = static_cast<UrlRequest*>(request)->GetOutStream())
    {
        sink->AddBytes(data, static_cast<uint32>(size * count));
    }
    // Any other number would count as a write error and fail the transfer. Without a sink the data
    // is dropped but still reported as taken.
    return size * count;
}

void UrlRequest::SetBody()
{
    // An unset method goes out as GET, and then form and source are ignored.
    if (method != HttpMethod::Post)
    {
        transfer->Set(CURLOPT_HTTPGET, 1L);
        return;
    }
    if (transfer->form)
    {
        transfer->Set(CURLOPT_MIMEPOST, transfer->form.get());
        return;
    }

    // Even an empty body is set: without one the library would send standard input.
    String body;
    if (source)
    {
        body.resize(source->GetCapacity());
        // After writing, the position is at the end; without the rewind nothing would be read. The
        // read leaves it at the end again, so the same source can be sent twice.
        source->Seek(0);
        source->Read(body.data(), source->GetCapacity());
    }
    // Has to come before the copy below, which takes this many bytes. Otherwise the library would
    // stop at the first zero byte.
    transfer->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // Copied, since `body` is gone before the transfer starts.
    transfer->Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

bool UrlRequest::Start()
{
    if (sink)
    {
        sink->Start();
    }
    SetBody();
    const CURLcode result = curl_easy_perform(transfer->handle.get());
    transfer->result = result;
    // A transfer broken off by an abort also ends in an error, but an expected one that is not
    // logged.
    if (result != CURLE_OK && !Url::IsAborting())
    {
        Logger::Error("Curl: %s", curl_easy_strerror(result));
    }
    if (sink)
    {
        // Called after a failure too, so each `Start` of the sink gets its `Complete`.
        sink->Complete();
    }
    return result == CURLE_OK;
}

void UrlRequest::StartAsync(const Message& onComplete, UrlRequestQueue* queue)
{
    if (queue)
    {
        queue->AddRequest(this);
    }
    const auto complete = [self = RefPtr(this), onComplete, queue = RefPtr(queue)] {
        self->OnRequestComplete(onComplete, queue);
    };
    if (onComplete)
    {
        // Both functions hold a reference, which keeps the request alive until its completion has
        // run.
        Url::RunInBackground([self = RefPtr(this)] { self->Start(); }, complete);
        return;
    }
    // With nobody to tell, the main thread is not needed.
    const auto runAndLeaveQueue = [this, complete] {
        // The bare `this` stays valid because `complete`, captured beside it, holds a reference.
        Start();
        complete();
    };
    Url::RunInBackground(runAndLeaveQueue, nullptr);
}

void UrlRequest::OnRequestComplete(const Message& onComplete, const RefPtr<UrlRequestQueue>& queue)
{
    if (queue)
    {
        // Comes before the message and regardless of cancelling, so a handler finds the queue
        // without this request.
        queue->RemoveRequest(this);
    }
    // Read only at delivery, so cancelling still works after the transfer has ended.
    if (!isCancelled)
    {
        onComplete(this);
    }
}

void UrlRequest::Reset()
{
    if (source)
    {
        source->Reset();
    }
    if (sink)
    {
        sink->Reset();
    }
    // The old handle takes its cookies along: they are not written to the jar, whose path is
    // forgotten too.
    SetDefaultOpt();
    isCancelled = false;
}

// The library could write its jar itself, but would leave the session's cookies readable to every user.
void UrlRequest::SaveCookies() const
{
    // A request that never ran leaves an existing jar as it is. One that failed still writes it.
    if (transfer->cookieJar.IsEmpty() || !transfer->result)
    {
        return;
    }
    curl_slist* cookies = nullptr;
    curl_easy_getinfo(transfer->handle.get(), CURLINFO_COOKIELIST, &cookies);
    // The library hands over this list, so it has to be freed here.
    const OwnedList owner(cookies);

    String text = "# Netscape HTTP Cookie File\n";
    for (const curl_slist* cookie = cookies; cookie; cookie = cookie->next)
    {
        text.append(cookie->data).append("\n");
    }
    if (!FileSystem::WriteFile(transfer->cookieJar, text, FileSystem::Access::OwnerOnly))
    {
        Logger::Error("Cannot write the cookies to %s", transfer->cookieJar);
    }
}

const String& UrlRequest::GetUrl() const
{
    return transfer->url;
}

int32 UrlRequest::GetHttpStatus() const
{
    // The library writes a `long` here, which can be wider than the `int32` returned.
    long status = HttpStatus::NO_RESPONSE;
    // An empty result does not equal `CURLE_OK`. A reply that began with 200 and then timed out
    // also yields 0.
    if (transfer->result == CURLE_OK)
    {
        curl_easy_getinfo(transfer->handle.get(), CURLINFO_RESPONSE_CODE, &status);
    }
    return static_cast<int32>(status);
}

String UrlRequest::GetLastResultDescription() const
{
    // No transfer yet, a success and other errors, timeouts included, all end in the default.
    switch (transfer->result.value_or(CURLE_OK))
    {
    case CURLE_COULDNT_CONNECT:
        return "LogOnStatus_CONNECTION_FAILED";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "LogOnStatus_DNS_LOOKUP_FAILED";
    default:
        return "LogOnStatus_UNKNOWN_ERROR";
    }
}

String UrlRequest::GetFailureDescription() const
{
    const int32 status = GetHttpStatus();
    // A refused connection gives "LogOnStatus_CONNECTION_FAILED", a reply with 404
    // "HTTP_Status_404".
    return status == HttpStatus::NO_RESPONSE ? GetLastResultDescription() : HttpStatus::GetStatusDescription(status);
}

String UrlRequest::EscapeUrl(std::string_view text)
{
    if (text.empty())
    {
        return {}; // a length of 0 would tell the library to look for a terminator
    }
    // For a single part of an address, as separators are escaped too: "a/b c" becomes "a%2Fb%20c".
    const OwnedText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? static_cast<const char*>(escaped.get()) : "";
}
