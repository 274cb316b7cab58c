#pragma once

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Files/FilePath.h"

#include <atomic>
#include <memory>

class UrlMemoryStream;
class UrlRequestQueue;
class UrlWriteStream;

enum class HttpMethod
{
    NotSet = 0, ///< sent as GET
    Get = 1,
    Post = 2,
};

/// One HTTP exchange. Speaks only http and https, checks certificates, and gives up after ten seconds.
///
///     auto body = MakeRef<UrlStringStream>();
///     MakeRef<UrlRequest>(address, HttpMethod::Get, body)->StartAsync({this, &Feed::OnLoaded}, queue.Get());
class UrlRequest final : public Pelma::BaseObject
{
public:
    UrlRequest();
    UrlRequest(Pelma::String url, HttpMethod method, Pelma::RefPtr<UrlWriteStream> sink);

    UrlRequest& SetUrl(Pelma::String url);
    UrlRequest& SetHttpMethod(HttpMethod newMethod);
    UrlRequest& SetOutStream(Pelma::RefPtr<UrlWriteStream> newSink);
    /// The body of a POST that has no form fields.
    UrlRequest& SetInStream(Pelma::RefPtr<UrlMemoryStream> newSource);
    UrlRequest& SetUserAgent(const Pelma::String& userAgent);
    UrlRequest& SetReferer(const Pelma::String& referer);
    /// A whole line: "Name: value".
    UrlRequest& AddHeader(const Pelma::String& line);
    /// A field of the multipart form of a POST. An empty name adds nothing.
    UrlRequest& AddPostData(const Pelma::String& name, const Pelma::String& value);
    /// Cookies are read from this file before the transfer.
    UrlRequest& SetCookieFile(const Pelma::FilePath& path);
    /// All cookies are written to this file, for its owner's eyes only, when the request is DESTROYED.
    /// An empty path takes that back.
    UrlRequest& SetCookieJar(const Pelma::FilePath& path);
    UrlRequest& SetFollowLocation(bool follow);

    // Without effect: a trace of the transfer would put passwords and tokens in the log.
    UrlRequest& SetVerbose(bool) { return *this; }
    UrlRequest& SetDebugCallback(const Pelma::Function<void(std::string_view, void*)>&, void*) { return *this; }

    /// Runs on the calling thread. True when a whole response came, whatever its status.
    bool Start();
    /// Runs on a thread of its own, so the caller may drop the request. The message is then called on the main thread,
    /// with the request as its caller.
    void StartAsync(const Pelma::Message& onComplete, UrlRequestQueue* queue = nullptr);
    /// The transfer goes on, but its completion is not delivered.
    void Cancel() { isCancelled = true; }
    /// Forgets the address, headers, form, cookies and result, and rewinds both streams. The method stays.
    void Reset();

    const Pelma::String& GetUrl() const;
    UrlWriteStream* GetOutStream() const { return sink.Get(); }
    /// 0 unless a whole response came.
    Pelma::int32 GetHttpStatus() const;
    /// The localisation key of the last transfer's failure.
    Pelma::String GetLastResultDescription() const;
    /// The same when no response came, else the key of the HTTP status.
    Pelma::String GetFailureDescription() const;

    static Pelma::String EscapeUrl(std::string_view text);

private:
    struct Transfer;

    ~UrlRequest() override;

    static std::size_t CurlWriteFunction(char* data, std::size_t size, std::size_t count, void* request);

    void SetDefaultOpt();
    void SetBody();
    void SaveCookies() const;
    void OnRequestComplete(const Pelma::Message& onComplete, const Pelma::RefPtr<UrlRequestQueue>& queue);

    std::unique_ptr<Transfer> transfer; // all that Reset forgets
    HttpMethod method = HttpMethod::NotSet;
    Pelma::RefPtr<UrlWriteStream> sink;
    Pelma::RefPtr<UrlMemoryStream> source;
    std::atomic<bool> isCancelled = false;
};
