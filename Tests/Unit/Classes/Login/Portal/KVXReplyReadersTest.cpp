#include "Classes/Login/Portal/KVXReplyReaders.h"

#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "DevServer/Web/HttpServer.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using namespace testing;
using namespace KVXReplyReaders;
using DevServer::HttpResponse;
using KVXCommonAPI::ErrorCode;
using KVXCommonAPI::Status;

namespace
{
class KVXReplyReadersTest : public Testing::EngineTest
{
protected:
    void Serve(const String& path, const String& body, int status = 200, int times = -1)
    {
        web.AddFault({.pathPrefix = path, .response = {status, body}, .times = times});
    }

    RefPtr<UrlRequest> Fetch(const String& body, int status = 200)
    {
        Serve("/", body, status, 1);
        const RefPtr<UrlRequest> request =
            MakeRef<UrlRequest>(web.Url("/"), HttpMethod::Get, MakeRef<UrlStringStream>());
        request->Start();
        return request;
    }

    KVXRawResponse Submit()
    {
        const RefPtr<UrlRequest> request =
            MakeRef<UrlRequest>(web.Url("/form"), HttpMethod::Post, MakeRef<UrlStringStream>());
        request->AddPostData("password", "secret").AddHeader("X-CSRFToken: t");
        return ProcessKVXResponse(*request, "agent", 1);
    }

    String Pending(const String& status = "processing") const
    {
        return R"({"status": ")" + status + R"(", "status_url": ")" + web.Url("/poll") + R"("})";
    }

    DevServer::HttpServer web;
};
} // namespace

TEST_F(KVXReplyReadersTest, PollsWithBareRequestsUntilTheOutcomeComes)
{
    Serve("/form", Pending("ok"));
    Serve("/poll", Pending(), 200, 2);
    Serve("/poll", R"({"status":"ok","txa_id":5000000000,"txa_token":"t\/ken","name":"Ann","external":"facebook"})");

    const KVXRawResponse reply = Submit();
    EXPECT_THAT(static_cast<const KVXRegistrationAPI::Response&>(reply),
                FieldsAre("", Status::Ok, ErrorCode::none, IsEmpty(), 5000000000, "t/ken", "Ann", true));
    EXPECT_EQ(reply.external, "facebook");

    ASSERT_THAT(web.Requests(), SizeIs(4));
    const DevServer::HttpRequest poll = web.Requests().back();
    EXPECT_EQ(poll.method, "GET");
    EXPECT_EQ(poll.Header("user-agent"), "agent");
    EXPECT_EQ(poll.Header("x-csrftoken"), "");
    EXPECT_FALSE(log.Contains("/ken"));
}

TEST_F(KVXReplyReadersTest, EveryWayOfFailingEnds)
{
    const struct
    {
        HttpResponse form, poll;
        std::size_t requests;
        Status status;
        int code;
        const char* text;
    } cases[] = {
        {{200, Pending()}, {200, Pending()}, 11, Status::Error, 11, "KVX_Error_timeout"},
        {{200, Pending()}, {500}, 2, Status::Processing, 0, "HTTP_Status_Unknown"},
        {{409, R"({"status": "ok"})"}, {}, 1, Status::Error, 0, "HTTP_Status_409"},
        {{200, "{]"}, {}, 3, Status::Error, 0, "KVX_Error_Undefined"},
        {{200, R"({"txa_id": 1})"}, {}, 1, Status::Error, 0, ""},
        {{200, R"({"status": "error", "error_code": "banned_ip"})"}, {}, 1, Status::Error, 2, ""},
        {{200, R"({"status": "processing"})"}, {}, 1, Status::Error, 0, "KVX_Error_Undefined"},
        {{200, R"({"status": "ok", "status_url": "file:///x"})"}, {}, 1, Status::Error, 0, "KVX_Error_Undefined"},
    };
    for (const auto& [form, poll, requests, status, code, text] : cases)
    {
        SCOPED_TRACE(form.body);
        const std::size_t before = web.Requests().size();
        web.ClearFaults();
        Serve("/form", form.body, form.status);
        Serve("/poll", poll.body, poll.status);

        const KVXRawResponse reply = Submit();
        EXPECT_EQ(web.Requests().size() - before, requests);
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.errorCode, ErrorCode(code));
        EXPECT_EQ(reply.errorText, text);
        EXPECT_EQ(reply.success, reply.errorText.empty());
    }
}

TEST_F(KVXReplyReadersTest, FormErrorsMayComeUnderEitherKey)
{
    Serve("/form", R"({"status": "error", "errors_codes": {"a": ["x"]}})", 200, 1);
    EXPECT_THAT(Submit().formErrors, ElementsAre(Key("a")));
    Serve("/form", R"({"status": "error", "errors_codes": {"a": ["x"]}, "errors": {"b": ["x"]}})");
    EXPECT_THAT(Submit().formErrors, ElementsAre(Key("b")));
}

TEST_F(KVXReplyReadersTest, AGarbledAnswerIsNeitherAFreeNicknameNorACaptcha)
{
    for (const char* garbled : {"{]", "<html>", ""})
    {
        EXPECT_THAT(ReadNicknameCheck(*Fetch(garbled)), FieldsAre(false, _, _, _, "LogOnStatus_UNKNOWN_ERROR"));
        EXPECT_THAT(ReadCaptcha(*Fetch(garbled)), FieldsAre(IsFalse(), "LogOnStatus_UNKNOWN_ERROR"));
    }
    EXPECT_EQ(ReadNicknameCheck(*Fetch("", 500)).errorText, "HTTP_Status_Unknown");
    EXPECT_EQ(ReadCaptcha(*Fetch("", 404)).errorText, "HTTP_Status_404");
}

TEST_F(KVXReplyReadersTest, ReadsTheRenamingStatus)
{
    using namespace KVXPersonalAPI;
    EXPECT_THAT(ReadRenamingStatus(
                    *Fetch(R"({"status": "error", "error_code": "time_restriction", "time_restriction": 3600})")),
                FieldsAre(Status::Error, RenamingCost::Full, RenamingState::None, ErrorCode(39), 3600, ""));
    EXPECT_THAT(ReadRenamingStatus(*Fetch(R"({"status": "ok", "info_message": "has_backyard_free_renaming",
                                              "incomplete_state": "TXA_RENAMED", "time_restriction": 3600})")),
                FieldsAre(Status::Ok, RenamingCost(1), RenamingState(3), ErrorCode::none, 0, ""));
    EXPECT_THAT(ReadRenamingStatus(*Fetch(R"({"incomplete_state": "PROCESSING"})")),
                FieldsAre(Status::Error, _, RenamingState::None, _, _, ""));
}
