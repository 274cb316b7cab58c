#include "DevServer/Portal/RegistrationPages.h"

#include "Classes/Common/AccountProtocol/PortalPaths.h"
#include "DevServer/Portal/Forms.h"
#include "DevServer/Regions/Realms.h"
#include "DevServer/Server.h"

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr char kStatusPath[] = "/registration/api/status/";
constexpr int kSuggestions = 3;
constexpr std::size_t kMaxStemLength = 18; // leaves room for a number
constexpr std::uint32_t kNicknameNumbers = 10000;
constexpr std::size_t kUnknownPasswordBytes = 16;

json Describe(const AccountRecord& account)
{
    return {{"txa_id", account.id}, {"name", account.nickname}};
}
} // namespace

RegistrationPages::RegistrationPages(Server& server, Profiles& profiles, Captchas& captchas)
    : accounts(server.Accounts())
    , profiles(profiles)
    , captchas(captchas)
    , statusUrl(server.Web().Url(kStatusPath))
{
    const auto form = [this](json (RegistrationPages::*page)(const HttpRequest&)) {
        return std::bind_front(&AnswerForm, FormHandler(std::bind_front(page, this)));
    };
    HttpServer& web = server.Web();
    web.Get(std::string(PortalPaths::kNicknamesPath) + "*", std::bind_front(&RegistrationPages::CheckNickname, this));
    web.Post(std::string(PortalPaths::kNicknamesPath) + "*", std::bind_front(&RegistrationPages::CheckNickname, this));
    web.Post(PortalPaths::kBasicRegistrationPath, form(&RegistrationPages::RegisterBasic));
    web.Get(kStatusPath, form(&RegistrationPages::ReportRegistration));
    web.Post(PortalPaths::kExternalRegistrationPath, form(&RegistrationPages::RegisterExternal));
    web.Post(PortalPaths::kDemoRegistrationPath, form(&RegistrationPages::RegisterGuest));
    web.Post(PortalPaths::kExternalTokenPath, form(&RegistrationPages::IssueExternalToken));

    Authenticator& authenticator = server.GetAuthenticator();
    authenticator.SetMethod(
        "token", [this, &authenticator](const std::string& realm, const json& user, const std::string&) {
            const std::optional<AccountId> id = logOnTokens.Redeem(user.at("account_id"), user.at("token"));
            const std::optional<AccountRecord> account = id ? accounts.FindById(*id) : std::nullopt;
            return account && account->realm == realm
                       ? authenticator.Admit(*account)
                       : Verdict{LogOnStatus::LOGIN_REJECTED_INVALID_PASSWORD, "Invalid token."};
        });

    server.Commands().Add(
        "external_account", "external (gamecenter or facebook), uid, nickname, [realm]. Registers it.",
        [this](const json& request, json& answer) {
            const ExternalIdentity identity{request.at("external"), request.at("uid")};
            answer["id"] =
                CreateExternalAccount(RealmOrFirst(request.value("realm", "")), identity, request.at("nickname")).id;
        });
}

HttpResponse RegistrationPages::CheckNickname(const HttpRequest& request) const
{
    std::string nickname = request.path.substr(std::string_view(PortalPaths::kNicknamesPath).size());
    if (nickname.ends_with('/'))
    {
        nickname.pop_back();
    }
    if (!IsWellFormedNickname(nickname))
    {
        return HttpResponse::Status(HttpResponse::kConflict);
    }

    const std::string realm = RealmOrFirst(request.realm);
    const std::optional<AccountRecord> owner = accounts.FindByNickname(realm, nickname);
    const bool isBanned = IsBannedNickname(nickname);
    json reply = {{"banned", isBanned}, {"txa_id", owner ? json(owner->id) : json()}};
    const bool wantsSuggestions = request.Query("suggestions") == "1" || request.Field("suggestions") == "1";
    for (int i = 0; i < kSuggestions && wantsSuggestions && (owner || isBanned); ++i)
    {
        reply["suggestions"].push_back(FreeNickname(realm, isBanned ? "Tanker" : nickname));
    }
    return HttpResponse::Json(reply);
}

std::string RegistrationPages::FreeNickname(const std::string& realm, const std::string& stem) const
{
    std::string nickname;
    do
    {
        nickname = stem.substr(0, kMaxStemLength) + "_" + std::to_string(RandomKey() % kNicknameNumbers);
    } while (accounts.FindByNickname(realm, nickname));
    return nickname;
}

// The outcome has to be polled for, so that this path of the client is in daily use.
json RegistrationPages::RegisterBasic(const HttpRequest& request)
{
    FormCheck(request).Login().Nickname().Password().Captcha(captchas).Done();
    RequireStrongPassword(request.Field("password"));
    const AccountId id = CreateAccount(RealmOrFirst(request.realm), request.Field("login"), request.Field("password"),
                                       request.Field("name"))
                             .id;
    return {{"status_url", statusUrl + "?id=" + std::to_string(id) + "&ticket=" + statusTickets.Issue(id)}};
}

json RegistrationPages::ReportRegistration(const HttpRequest& request)
{
    const std::optional<AccountId> id = statusTickets.Redeem(request.Query("id"), request.Query("ticket"));
    if (!id)
    {
        throw FormError{"already_processed"};
    }
    return Describe(accounts.FindById(*id).value());
}

json RegistrationPages::RegisterExternal(const HttpRequest& request)
{
    const ExternalIdentity identity = ReadExternalIdentity(request);
    const std::string nickname = request.Field("name");
    if (!IsWellFormedNickname(nickname) || IsBannedNickname(nickname))
    {
        throw FormError{"invalid_nickname"};
    }
    const AccountRecord account = CreateExternalAccount(RealmOrFirst(request.realm), identity, nickname);
    json reply = Describe(account);
    if (request.Field("request_token") == "1")
    {
        reply["txa_token"] = logOnTokens.Issue(account.id);
    }
    return reply;
}

json RegistrationPages::RegisterGuest(const HttpRequest& request)
{
    FormCheck(request).Login().Password().Done();
    const std::string realm = RealmOrFirst(request.realm);
    const AccountRecord account =
        CreateAccount(realm, request.Field("login"), request.Field("password"), FreeNickname(realm, "Guest"));
    profiles.Set(account.id, Profiles::Flag::Guest, true);
    profiles.Set(account.id, Profiles::Flag::FreeRenaming, true);
    return Describe(account);
}

json RegistrationPages::IssueExternalToken(const HttpRequest& request)
{
    const std::optional<AccountId> id = profiles.FindOwner(ReadExternalIdentity(request));
    const std::optional<AccountRecord> owner = id ? accounts.FindById(*id) : std::nullopt;
    if (!owner || owner->realm != RealmOrFirst(request.realm))
    {
        throw FormError{"txa_uid_not_registered"};
    }
    return {{"txa_id", *id}, {"txa_token", logOnTokens.Issue(*id)}};
}

AccountRecord RegistrationPages::CreateAccount(const std::string& realm, const std::string& login,
                                               const std::string& password, const std::string& nickname)
{
    const std::optional<AccountRecord> account = accounts.Create(realm, login, password, nickname);
    if (!account)
    {
        throw FormError{accounts.FindByLogin(realm, login) ? "txa_conflicted_login" : "txa_conflicted_nickname"};
    }
    return *account;
}

AccountRecord RegistrationPages::CreateExternalAccount(const std::string& realm, const ExternalIdentity& identity,
                                                       const std::string& nickname)
{
    // An outside identity is bound to one account, of whichever realm.
    if (profiles.FindOwner(identity))
    {
        throw FormError{"txa_conflicted_uid"};
    }
    const AccountRecord account =
        CreateAccount(realm, ExternalLogin(identity), RandomHex(kUnknownPasswordBytes), nickname);
    profiles.Bind(account.id, identity);
    return account;
}
} // namespace DevServer
