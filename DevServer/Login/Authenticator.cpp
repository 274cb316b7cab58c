/*
 * Turns a log-on into a verdict. The user name is parsed as JSON, its "auth_method" picks a
 * handler from a map, and the handler finds the account and checks the password or token. Both
 * built-in handlers end in `Admit`, which writes the JSON reply, except that a tutorial guest gets
 * in without an account. Handlers set later take the same path and may replace a built-in one.
 */
#include "DevServer/Login/Authenticator.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

using nlohmann::json;

namespace DevServer
{
Authenticator::Authenticator(AccountStore& accounts)
    : accounts(accounts)
{
    // The handlers hold `this`, so the object must stay at its address; the deleted copy
    // constructor sees to that.
    SetMethod("basic", [this](const std::string& realm, const json& user, const std::string& password) {
        return ByPassword(realm, user, password);
    });
    SetMethod("token2",
              [this](const std::string& realm, const json& user, const std::string&) { return ByToken(realm, user); });
}

void Authenticator::SetMethod(const std::string& name, Method method)
{
    methods[name] = std::move(method);
}

Verdict Authenticator::Authenticate(const std::string& realm, const std::string& username, const std::string& password)
{
    try
    {
        // Broken JSON, a missing key and a value of the wrong type all throw `json::exception`, in
        // the handlers too, and so end in the catch below.
        const json user = json::parse(username);
        const auto method = methods.find(user.at("auth_method").get<std::string>());
        if (method == methods.end())
        {
            return {LogOnStatus::LOGIN_MALFORMED_REQUEST, "Unknown authentication method."};
        }
        Verdict verdict = method->second(realm, user, password);
        // Taken from the map's key, so a handler need not know under which name it was set.
        verdict.identity.authMethod = method->first;
        return verdict;
    }
    catch (const json::exception&)
    {
        // The parser's own text would quote the user name, which holds tokens.
        return {LogOnStatus::LOGIN_REJECTED_UNABLE_TO_PARSE_JSON, "Malformed user name."};
    }
}

Authenticator::SignInMethods Authenticator::MethodsOf(const AccountRecord& account) const
{
    constexpr std::uint32_t kHasPassword = 1 << 5;

    // Calling an empty `std::function` would throw, so without a source the account has no
    // externals, and its state is 0.
    SignInMethods ways{.externals = externalsOf ? externalsOf(account) : std::vector<std::string>()};
    // The portal takes no address without a password.
    ways.state = std::ranges::count(ways.externals, "email") != 0 ? kHasPassword : 0;
    return ways;
}

Verdict Authenticator::Admit(const AccountRecord& account, const std::string& token)
{
    const SignInMethods ways = MethodsOf(account);
    const json message = {{"token2", token.empty() ? accounts.IssueToken(account.id) : token},
                          {"state", ways.state},
                          {"externals", ways.externals}};
    return {LogOnStatus::LOGGED_ON, message.dump(), Identity{account}};
}

Verdict Authenticator::ByPassword(const std::string& realm, const json& user, const std::string& password)
{
    // Decided before any account is looked up: the guest's identity has an empty account, and his
    // reply carries no token.
    if (user.value("tutorial", false))
    {
        return {LogOnStatus::LOGGED_ON, "{}",
                Identity{.account = {}, .isTutorial = true, .tutorialNation = user.value("nation_id", 0)}};
    }
    const std::optional<AccountRecord> account = accounts.FindByLogin(realm, user.at("login"));
    // An unknown login and a wrong password get the same answer, so the reply does not tell which
    // logins exist.
    if (!account || !accounts.CheckPassword(account->id, password))
    {
        return {LogOnStatus::LOGIN_REJECTED_INVALID_PASSWORD, "Invalid login or password."};
    }
    return Admit(*account);
}

// The id has to be a JSON string: a number makes `get` throw, which `Authenticate` answers as a
// malformed user name. The token that was checked goes on to `Admit`, so the client keeps it
// instead of getting a new one.
Verdict Authenticator::ByToken(const std::string& realm, const json& user)
{
    // A log-on through an outside account names the account by its id, and leaves the login empty.
    const std::optional<AccountRecord> account =
        user.contains("account_id") ? accounts.FindById(std::atoll(user["account_id"].get<std::string>().c_str()))
                                    : accounts.FindByLogin(realm, user.at("login"));
    const std::string token = user.at("token2");
    // An id names an account of any realm: another realm's is as unknown here as a wrong one.
    if (!account || account->realm != realm || !accounts.CheckToken(account->id, token))
    {
        return {LogOnStatus::LOGIN_REJECTED_INVALID_PASSWORD, "Invalid token."};
    }
    return Admit(*account, token);
}
} // namespace DevServer
