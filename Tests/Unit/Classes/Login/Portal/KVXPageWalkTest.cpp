/*
 * Serves one start page per case from a local web server, lets a walk run from it, and judges the
 * walk by the requests that the server received. Form parsing is also checked directly on pieces
 * of HTML.
 */
#include "Classes/Login/Portal/KVXPageWalk.h"

#include "DevServer/Web/HttpServer.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using namespace testing;
using DevServer::HttpRequest;
using DevServer::HttpResponse;

using KVXPageWalkTest = Testing::EngineTest;

TEST_F(KVXPageWalkTest, FollowsRefreshesAndFormsButNeverAwayFromTheWeb)
{
    // The tag is left open so that each case can finish it with its own way of writing the
    // address.
    const String refresh = R"(<meta http-equiv="refresh" content="0; )";
    // The count includes the start page, so 1 means that the walk went nowhere. A refresh wins
    // over a form on the same page, and a page that leads back to itself is given up after 20
    // requests.
    const struct
    {
        String page;
        std::size_t requests;
        const char* last;
    } cases[] = {
        {refresh + R"(url='/a/b/'">)", 2, "GET /a/b/"},
        {R"(<form action="ORIGIN/form">)" + refresh + R"(url=/a/">)", 2, "GET /a/"},
        {refresh + R"(url=@127.0.0.1:1/">)", 1, "GET /start"},
        {R"(<form action="ORIGIN/form">)", 2, "POST /form"},
        {R"(<form action="ORIGIN/personal/x">)", 1, "GET /start"},
        {R"(<form action="#">)", 1, "GET /start"},
        {R"(<form action="ftp://127.0.0.1:1/">)", 1, "GET /start"},
        {R"(<form method="post">)", 20, "GET /start"},
    };
    for (const auto& [page, requests, last] : cases)
    {
        SCOPED_TRACE(page);
        DevServer::HttpServer web;
        // The server's address is known only once it exists, so ORIGIN is filled in here.
        web.Get("/start", [html = ReplaceAll(page, "ORIGIN", web.Url())](const HttpRequest&) {
            return HttpResponse::Content(html).SetCookie("kvxp_csrftoken", "abc");
        });
        KVXPageWalk walk(web.Url(), web.Url("/start"), "agent");
        walk.Run();

        ASSERT_THAT(web.Requests(), SizeIs(requests));
        EXPECT_EQ(web.Requests().back().method + " " + web.Requests().back().path, last);
        EXPECT_EQ(walk.GetCsrfToken(), "abc");
        EXPECT_THAT(log.Errors(), IsEmpty()) << "no other address was tried";
    }
}

TEST_F(KVXPageWalkTest, SubmitsTheNamedInputsBeforeTheButton)
{
    // Inputs before the form, without a name, or from the submit button onwards are left out; a
    // missing value becomes an empty one.
    EXPECT_THAT(KVXPageWalk::GetFormInputFields(R"(<input name="early" /><form ><input value="1" name="a" />
        <input value="unnamed" /><input name="b" /><input type="submit" name="go" /><input name="late" />)"),
                ElementsAre(Pair("a", "1"), Pair("b", "")));
    // A quote that is never closed runs to the end of the text.
    EXPECT_THAT(KVXPageWalk::GetFormInputFields(R"(<form ><input name="a" value="cut)"), ElementsAre(Pair("a", "cut")));
    EXPECT_THAT(KVXPageWalk::GetFormInputFields(R"(<input name="a" />)"), IsEmpty());
}
