#pragma once

#include "DevServer/Portal/OneTimeTokens.h"
#include "DevServer/Portal/Profiles.h"
#include "DevServer/Web/HttpMessages.h"

namespace DevServer
{
class Captchas;
class Server;

/// The part of the portal that needs no session: nickname checks, the three kinds of registration, and the trade of
/// an outside identity for a token. It teaches the login server to take those tokens.
class RegistrationPages
{
public:
    RegistrationPages(Server& server, Profiles& profiles, Captchas& captchas);

private:
    HttpResponse CheckNickname(const HttpRequest& request) const;
    std::string FreeNickname(const std::string& realm, const std::string& stem) const;

    nlohmann::json RegisterBasic(const HttpRequest& request);
    nlohmann::json ReportRegistration(const HttpRequest& request);
    nlohmann::json RegisterExternal(const HttpRequest& request);
    nlohmann::json RegisterGuest(const HttpRequest& request);
    nlohmann::json IssueExternalToken(const HttpRequest& request);

    AccountRecord CreateAccount(const std::string& realm, const std::string& login, const std::string& password,
                                const std::string& nickname);
    AccountRecord CreateExternalAccount(const std::string& realm, const ExternalIdentity& identity,
                                        const std::string& nickname);

    AccountStore& accounts;
    Profiles& profiles;
    Captchas& captchas;
    const std::string statusUrl;
    OneTimeTokens statusTickets;
    OneTimeTokens logOnTokens;
};
} // namespace DevServer
