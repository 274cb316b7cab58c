#include "DevServer/Portal/SignInPages.h"

#include "Classes/Common/AccountProtocol/PortalPaths.h"
#include "DevServer/Web/HttpServer.h"

namespace DevServer
{
namespace
{
constexpr char kSessionCookie[] = "kvxp_sessionid";
constexpr char kCsrfCookie[] = "kvxp_csrftoken";
constexpr char kCsrfField[] = "csrfmiddlewaretoken";
constexpr char kConfirmPath[] = "/id/signin/confirm/";
constexpr char kPersonalPath[] = "/personal/";
constexpr std::size_t kSecretBytes = 16;

HttpResponse Page(const std::string& content)
{
    return HttpResponse::Content("<!DOCTYPE html>\n<title>Tarvo portal</title>\n" + content + "\n", "text/html");
}
} // namespace

SignInPages::SignInPages(HttpServer& web)
    : origin(web.Url())
{
    web.Get("/id/signin/token/", std::bind_front(&SignInPages::Begin, this));
    web.Get(kConfirmPath, std::bind_front(&SignInPages::ShowConfirmation, this));
    web.Post(kConfirmPath, std::bind_front(&SignInPages::Confirm, this));
    web.Get(kPersonalPath, [](const HttpRequest&) { return Page("<h1>Personal area</h1>"); });
    web.Get(PortalPaths::kPasswordResetPath, [](const HttpRequest&) {
        return Page(
            "<h1>Forgotten password</h1><p>The development server sends no e-mail. Register a new account.</p>");
    });
}

HttpResponse SignInPages::Begin(const HttpRequest& request)
{
    const std::optional<AccountId> account = tokens.Redeem(request.Query("account_id"), request.Query("token"));
    if (!account)
    {
        return HttpResponse::Status(HttpResponse::kForbidden);
    }
    const std::string cookie = RandomHex(kSecretBytes);
    const std::lock_guard lock(mutex);
    sessions[cookie] = {*account, RandomHex(kSecretBytes)};
    return Page(R"(<meta http-equiv="refresh" content="0; url=')" + std::string(kConfirmPath) + R"('" />)")
        .SetCookie(kSessionCookie, cookie);
}

HttpResponse SignInPages::ShowConfirmation(const HttpRequest& request) const
{
    const std::optional<WebSession> session = FindSession(request);
    if (!session)
    {
        return HttpResponse::Status(HttpResponse::kForbidden);
    }
    return Page(R"(<form method="post" enctype="multipart/form-data" action=")" + origin + kConfirmPath + R"(">)" +
                R"(<input type="hidden" name=")" + kCsrfField + R"(" value=")" + session->csrfToken + R"(" />)" +
                R"(<input type="submit" value="Continue" /></form>)");
}

HttpResponse SignInPages::Confirm(const HttpRequest& request)
{
    const std::optional<WebSession> session = FindSession(request);
    if (!session || request.Field(kCsrfField) != session->csrfToken)
    {
        return HttpResponse::Status(HttpResponse::kForbidden);
    }
    const std::lock_guard lock(mutex);
    sessions[request.Cookie(kSessionCookie)].isConfirmed = true;
    return HttpResponse::Redirect(kPersonalPath).SetCookie(kCsrfCookie, session->csrfToken);
}

std::optional<AccountId> SignInPages::Authorize(const HttpRequest& request) const
{
    const std::optional<WebSession> session = FindSession(request);
    const bool isAuthorized = session && session->isConfirmed && request.Header("x-csrftoken") == session->csrfToken &&
                              request.Header("referer").starts_with(origin + "/") &&
                              (request.method != "POST" || request.Field(kCsrfField) == session->csrfToken);
    return isAuthorized ? std::optional(session->account) : std::nullopt;
}

std::optional<SignInPages::WebSession> SignInPages::FindSession(const HttpRequest& request) const
{
    const std::lock_guard lock(mutex);
    const auto found = sessions.find(request.Cookie(kSessionCookie));
    return found == sessions.end() ? std::nullopt : std::optional(found->second);
}
} // namespace DevServer
