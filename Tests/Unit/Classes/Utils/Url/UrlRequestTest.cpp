/*
 * Runs requests against a local web server and checks both what the server received and what the
 * caller gets back. Plain requests block in Start, while StartAsync and the sender work in the
 * background and report on the main thread, so those tests pump until a condition holds. The
 * fixture owns the server and one response body that most requests write into. Certificates,
 * redirects, cookies, cancelling and shutdown each have a test, and the last few check the address
 * functions and the memory stream without a server.
 */
#include "Classes/Utils/Url/UrlRequest.h"

#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/Url.h"
#include "Classes/Utils/Url/UrlMemoryStream.h"
#include "Classes/Utils/Url/UrlRequestQueue.h"
#include "Classes/Utils/Url/UrlRequestSender.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "DevServer/Web/HttpServer.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Threads/Thread.h"
#include "Tests/Support/EngineTest.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <filesystem>

using namespace Pelma;
using namespace testing;
using DevServer::HttpRequest;
using DevServer::HttpResponse;
using DevServer::HttpServer;
using Testing::PumpUntil;

namespace
{
/// A key, and a certificate for 127.0.0.1 that only this key vouches for, in one file.
void WriteSelfSignedCertificate(const String& path)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8*>("127.0.0.1"), -1, -1, 0);
    // Naming itself as issuer is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so a refusal cannot be blamed on the dates.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), &BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

// Gives each test a running server that answers GET and POST on "/" with different texts, so a
// response also tells which method arrived.
class UrlRequestTest : public Testing::EngineTest
{
protected:
    UrlRequestTest()
    {
        Url::Initialize();
        web.Get("/", [](const HttpRequest&) { return HttpResponse::Content("hello"); });
        web.Post("/", [](const HttpRequest&) { return HttpResponse::Content("posted"); });
    }

    // Runs before the members are destroyed, so no background transfer is left using the server or
    // the body.
    ~UrlRequestTest() override { Url::AbortBackgroundWork(); }

    RefPtr<UrlRequest> Request(const String& path, HttpMethod method = HttpMethod::Get)
    {
        return MakeRef<UrlRequest>(web.Url(path), method, body);
    }

    // Returns a copy of the latest request. At least one must have arrived, since taking the last
    // of an empty list is undefined.
    HttpRequest Received() const { return web.Requests().back(); }

    HttpServer web;
    const RefPtr<UrlStringStream> body = MakeRef<UrlStringStream>();
};
} // namespace

TEST_F(UrlRequestTest, OnlyAPostCarriesItsFormOrBody)
{
    const RefPtr<UrlRequest> request = Request("/");
    // The form is stored whatever the method is. The GET leaves it out, and the same object sends
    // it once switched to POST. A blank value is kept; a blank name is dropped.
    request->AddPostData("name", "Ann").AddPostData("blank", "").AddPostData("", "dropped").Start();
    EXPECT_EQ(Received().method, "GET");
    EXPECT_THAT(Received().form, IsEmpty());

    request->SetHttpMethod(HttpMethod::Post).Start();
    EXPECT_THAT(Received().form, ElementsAre(Pair("blank", ""), Pair("name", "Ann")));

    const RefPtr<UrlMemoryStream> source = MakeRef<UrlMemoryStream>(3);
    // The zero byte in the middle shows that the length is honoured and the data is not treated as
    // a C string.
    source->AddBytes("a\0c", 3);
    const RefPtr<UrlRequest> raw = Request("/", HttpMethod::Post);
    raw->SetInStream(source).Start();
    // The second start must send the same three bytes, so the source has to be read from its
    // beginning again.
    raw->Start();
    EXPECT_EQ(Received().body, String("a\0c", 3));

    EXPECT_TRUE(Request("/", HttpMethod::Post)->Start());
    // A POST without form or stream still states its length, as zero.
    EXPECT_EQ(Received().Header("content-length"), "0");
}

TEST_F(UrlRequestTest, ResetLeavesOnlyTheDefaults)
{
    web.Get("/set", [](const HttpRequest&) { return HttpResponse::Content("set").SetCookie("id", "7"); });
    const RefPtr<UrlRequest> request = Request("/set");
    // Sets everything that Reset has to undo. The cookie file need not exist; with it set, the
    // cookie from this answer could be sent back later.
    request->SetCookieFile("~doc:/none.txt").AddHeader("X-Extra: 1").SetUserAgent("agent").SetReferer("from").Start();
    EXPECT_THAT(Received().headers,
                IsSupersetOf({Pair("x-extra", "1"), Pair("user-agent", "agent"), Pair("referer", "from")}));

    request->Reset();
    EXPECT_EQ(request->GetHttpStatus(), 0);
    request->SetUrl(web.Url("/")).Start();
    // Just "hello", not "sethello": the body stays attached through Reset, and the earlier answer
    // is not kept in front of the new one.
    EXPECT_EQ(body->GetString(), "hello");
    // Exactly once, so the default headers are neither lost in Reset nor added again by the second
    // start.
    EXPECT_THAT(Received().headers, Contains(Pair("cache-control", "no-cache")).Times(1));
    EXPECT_THAT(Received().headers, Contains(Pair("accept-language", "en")).Times(1));
    EXPECT_THAT(Received().headers, Not(Contains(Key(AnyOf("x-extra", "user-agent", "referer", "cookie")))));
}

TEST_F(UrlRequestTest, AnErrorStatusIsAnAnswerButABrokenTransferIsNone)
{
    const RefPtr<UrlRequest> missing = Request("/missing");
    // Start tells whether an answer arrived, not whether it was a good one, so a 404 counts as
    // success here and shows up in the description.
    EXPECT_TRUE(missing->Start());
    EXPECT_EQ(missing->GetFailureDescription(), "HTTP_Status_404");
    EXPECT_EQ(HttpStatus::GetStatusDescription(500), "HTTP_Status_Unknown");

    web.AddFault({"/", HttpServer::Fault::Kind::Cut});
    const RefPtr<UrlRequest> request = Request("/");
    EXPECT_FALSE(request->Start());
    // With the connection cut there is no valid answer, so the status stays 0 and the description
    // comes from the transfer error.
    EXPECT_EQ(request->GetHttpStatus(), 0);
    EXPECT_EQ(request->GetFailureDescription(), "LogOnStatus_UNKNOWN_ERROR");

    // Nothing is expected to listen on port 1, so this fails while connecting and gets its own
    // description, replacing the last one.
    EXPECT_FALSE(request->SetUrl("http://127.0.0.1:1/").Start());
    EXPECT_EQ(request->GetFailureDescription(), "LogOnStatus_CONNECTION_FAILED");
}

TEST_F(UrlRequestTest, RefusesASelfSignedCertificate)
{
    const String pem = (GetScratchFolder() + "self.pem").GetAbsolutePathname();
    WriteSelfSignedCertificate(pem);
    // The same file serves as certificate and as key, since both were written into it.
    HttpServer impostor(pem, pem);

    EXPECT_FALSE(MakeRef<UrlRequest>(impostor.Url("/"), HttpMethod::Get, body)->Start());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("peer certificate")));
    // The refusal happens during the handshake, before any HTTP request is sent.
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(UrlRequestTest, SpeaksOnlyHttpEvenWhenRedirected)
{
    const String secret = "file://" + WriteDocument("secret.txt", "secret").GetAbsolutePathname();
    web.Get("/file", [=](const HttpRequest&) { return HttpResponse::Redirect(secret); });
    web.Get("/ftp", [](const HttpRequest&) { return HttpResponse::Redirect("ftp://127.0.0.1:1/"); });
    web.Get("/home", [](const HttpRequest&) { return HttpResponse::Redirect("/"); });

    EXPECT_FALSE(Request("/")->SetUrl(secret).Start());
    // The first request named the file directly; here the server points to it, so the protocol
    // limit must also hold for redirect targets.
    EXPECT_FALSE(Request("/file")->SetFollowLocation(true).Start());
    EXPECT_FALSE(Request("/ftp")->SetFollowLocation(true).Start());
    EXPECT_THAT(log.Errors(), AllOf(SizeIs(3), Each(HasSubstr("Unsupported protocol"))));

    // An ordinary redirect does work, which shows that the failures above come from the protocol
    // and not from following as such.
    EXPECT_TRUE(Request("/home")->SetFollowLocation(true).Start());
    EXPECT_EQ(body->GetString(), "hello");
}

TEST_F(UrlRequestTest, CookiesPassThroughAnOwnerOnlyFile)
{
    const FilePath jar = "~doc:/cookies.txt";
    web.Get("/set", [](const HttpRequest&) { return HttpResponse::Content("").SetCookie("id", "7"); });
    // The request is a temporary, released at the end of the statement; by the check below the jar
    // must be on disk.
    Request("/set")->SetCookieJar(jar).Start();
    // This one is never started. Its release must not overwrite the jar with an empty one.
    Request("/never-sent")->SetCookieFile(jar).SetCookieJar(jar);

    namespace fs = std::filesystem;
    // Compares the complete permission set, so a read bit for group or others would fail as well.
    EXPECT_EQ(fs::status(jar.GetAbsolutePathname()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A cookie without an expiry date is stored too, with 0 in that column.
    EXPECT_THAT(FileSystem::ReadFile(jar), Optional(EndsWith("127.0.0.1\tFALSE\t/\tFALSE\t0\tid\t7\n")));

    Request("/")->SetCookieFile(jar).Start();
    EXPECT_EQ(Received().Cookie("id"), "7");
}

TEST_F(UrlRequestTest, CompletesOnTheMainThreadThoughItsOwnerDroppedIt)
{
    const RefPtr<UrlRequestQueue> queue = MakeRef<UrlRequestQueue>();
    // A weak pointer does not keep the request alive, so it can tell when the request is freed.
    WeakPtr<UrlRequest> completed;
    int32 status = 0;
    const auto onComplete = [&](BaseObject* caller) {
        EXPECT_TRUE(Thread::IsMainThread());
        completed = static_cast<UrlRequest*>(caller);
        status = completed->GetHttpStatus();
    };
    // The one strong pointer held here goes away with this statement, so the request has to stay
    // alive by itself until it has reported.
    Request("/")->StartAsync(onComplete, queue.Get());

    // Waits for two things: the completion was delivered, and the request was freed afterwards.
    ASSERT_TRUE(PumpUntil([&] { return status != 0 && !completed; }));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body->GetString(), "hello");
}

TEST_F(UrlRequestTest, ACancelledRequestIsFreedInSilence)
{
    const RefPtr<UrlRequestQueue> queue = MakeRef<UrlRequestQueue>();
    // Returns a weak pointer, and the local strong one ends with the call, so whatever remains
    // alive is held by the work in progress.
    const auto start = [&](const Pelma::Message& message) {
        const RefPtr<UrlRequest> request = MakeRef<UrlRequest>(web.Url("/"), HttpMethod::Get, nullptr);
        request->StartAsync(message, queue.Get());
        return WeakPtr<UrlRequest>(request.Get());
    };
    const Pelma::Message unwanted = [] { ADD_FAILURE() << "delivered"; };

    const WeakPtr<UrlRequest> alone = start(unwanted);
    alone->Cancel();
    // With an empty message there is nobody to tell, yet the request must be freed all the same.
    const WeakPtr<UrlRequest> unheard = start({});
    ASSERT_TRUE(PumpUntil([&] { return !alone && !unheard; }));

    const WeakPtr<UrlRequest> queued = start(unwanted);
    // Cancelling through the queue must have the same result as cancelling the request itself: no
    // message, and the object is freed.
    queue->CancelAllRequests();
    ASSERT_TRUE(PumpUntil([&] { return !queued; }));
}

TEST_F(UrlRequestTest, TheSenderRetriesUntilItGets200)
{
    const struct
    {
        int failures, retries;
        std::size_t attempts;
        // Retries come on top of the first attempt: 5 retries make at most 6 attempts, and 2
        // failures are overcome on the third. A negative count acts like 0, leaving the single
        // first attempt.
        bool success;
    } cases[] = {{2, 5, 3, true}, {9, 5, 6, false}, {9, 0, 1, false}, {9, -1, 1, false}};
    for (const auto& [failures, retries, attempts, success] : cases)
    {
        // The server keeps the requests of earlier cases, so attempts are counted from here.
        const std::size_t before = web.Requests().size();
        // Nine failures against six attempts leave three unused, which would otherwise carry over
        // to the next case.
        web.ClearFaults();
        web.AddFault({.pathPrefix = "/", .response = HttpResponse::Status(500), .times = failures});
        // Empty until the callback runs, which keeps "not finished" apart from "failed".
        std::optional<bool> outcome;
        const RefPtr<UrlRequestSender> sender = MakeRef<UrlRequestSender>();
        // The request is a temporary whose pointer ends with this statement, so the sender must
        // take its own reference.
        sender->SetUrlRequest(&Request("/", HttpMethod::Post)->AddPostData("event", "install"));
        sender->SetRetryCount(retries);
        sender->SetRetryInterval(1);
        sender->SetCallback([&](UrlRequestSender*, bool sent) { outcome = sent; });
        sender->Start();

        ASSERT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome, success);
        EXPECT_EQ(web.Requests().size() - before, attempts);
        // Looks at the last attempt, so the form must survive the retries.
        EXPECT_EQ(Received().Field("event"), "install");
    }
}

TEST_F(UrlRequestTest, TheEndOfTheProgramWaitsForNeitherServerNorRetry)
{
    web.AddFault({"/", HttpServer::Fault::Kind::Stall});
    const RefPtr<UrlRequestSender> sender = MakeRef<UrlRequestSender>();
    sender->SetUrlRequest(Request("/"));
    sender->SetRetryCount(1);
    // An hour's wait, in milliseconds, would hold up the shutdown if the retry were waited for.
    sender->SetRetryInterval(3'600'000);
    sender->SetCallback([](UrlRequestSender*, bool) { ADD_FAILURE() << "delivered"; });
    sender->Start();
    // The abort should hit a transfer in progress, so the test first waits until the stalled
    // server has received the request.
    ASSERT_TRUE(PumpUntil([&] { return !web.Requests().empty(); }));

    Url::AbortBackgroundWork();
    // Lets the main thread handle what the abort left behind; the callback must not be among it.
    JobManager::Update();
    // The test's own reference is the last one, so neither the transfer nor a pending retry still
    // holds the sender.
    EXPECT_EQ(sender->GetRetainCount(), 1);
}

TEST(Url, EscapesAllButUnreservedCharacters)
{
    // Escaping works byte by byte with upper-case hex digits, so é becomes two groups; a space
    // becomes %20, not a plus sign.
    EXPECT_EQ(UrlRequest::EscapeUrl("aZ9-._~ /?\xC3\xA9"), "aZ9-._~%20%2F%3F%C3%A9");
    // The view is empty, but its pointer leads to "tail". Treating length 0 as a request to
    // measure the string would escape all four letters.
    EXPECT_EQ(UrlRequest::EscapeUrl(std::string_view("tail").substr(0, 0)), "");
}

TEST(Url, FollowsNoAddressThatIsLessSecure)
{
    EXPECT_TRUE(Url::IsSafeToFollow("http://a/", "http://b/"));
    EXPECT_TRUE(Url::IsSafeToFollow("http://a/", "HTTPS://b/"));
    // From https, plain http and other schemes are refused, and so is anything without a scheme,
    // since it is not resolved against the first address. The scheme is compared without regard to
    // case.
    for (const char* target : {"http://a/", "file:///etc/passwd", "a/b", ""})
    {
        EXPECT_FALSE(Url::IsSafeToFollow("Https://a/", target)) << target;
    }
}

TEST(UrlMemoryStream, GrowsExactlyAndReadsBackToItsCapacity)
{
    UrlMemoryStream stream;
    stream.AddBytes("abc", 3);
    stream.AddBytes("defgh", 5);
    // The capacity grows to 3 + 5 = 8 and is not rounded up.
    EXPECT_EQ(stream.GetCapacity(), 8u);
    EXPECT_EQ(stream.GetSize(), 8u);

    // Zeroed and larger than the data, so the text is terminated after the eight bytes read.
    char bytes[16] = {};
    stream.Seek(0);
    EXPECT_EQ(stream.Read(bytes, sizeof(bytes)), 8u);
    EXPECT_STREQ(bytes, "abcdefgh");
    // A position beyond the end is no error; reading from there gives nothing.
    stream.Seek(100);
    EXPECT_EQ(stream.Read(bytes, sizeof(bytes)), 0u);
}
