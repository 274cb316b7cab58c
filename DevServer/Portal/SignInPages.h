#pragma once

#include "DevServer/Portal/OneTimeTokens.h"
#include "DevServer/Web/HttpMessages.h"

namespace DevServer
{
class HttpServer;

/// The way into the portal's personal area. A token from the game server leads through a page refresh, a form and a
/// redirect to a session cookie and a CSRF cookie.
class SignInPages
{
public:
    explicit SignInPages(HttpServer& web);

    /// For the game server to hand to its client.
    std::string IssueToken(AccountId account) { return tokens.Issue(account); }

    /// The account of the request's session, if it also shows that session's CSRF token.
    std::optional<AccountId> Authorize(const HttpRequest& request) const;

private:
    struct WebSession
    {
        AccountId account = 0;
        std::string csrfToken;
        bool isConfirmed = false;
    };

    HttpResponse Begin(const HttpRequest& request);
    HttpResponse ShowConfirmation(const HttpRequest& request) const;
    HttpResponse Confirm(const HttpRequest& request);
    std::optional<WebSession> FindSession(const HttpRequest& request) const;

    const std::string origin;
    OneTimeTokens tokens;
    mutable std::mutex mutex;
    std::map<std::string, WebSession> sessions; // by cookie
};
} // namespace DevServer
