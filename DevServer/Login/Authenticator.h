#pragma once

#include "DevServer/Accounts/Identity.h"
#include "Libs/connection/LogOnStatus.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace DevServer
{
/// What becomes of a log-on.
struct Verdict
{
    LogOnStatus status;

    /// Why it was refused; for an admitted client, the JSON text that holds its login token.
    std::string message = {};

    Identity identity = {};
};

/// Decides who may log on. The user name of a log-on is a JSON object whose "auth_method" says how to check it.
class Authenticator
{
public:
    /// May throw when the user name lacks a key or holds the wrong type in it. `realm` is that of the login host.
    using Method =
        std::function<Verdict(const std::string& realm, const nlohmann::json& user, const std::string& password)>;

    /// Starts with the methods "basic" (a password) and "token2" (the token of an earlier log-on).
    explicit Authenticator(AccountStore& accounts);
    Authenticator(const Authenticator&) = delete;

    void SetMethod(const std::string& name, Method method);

    /// Tells the ways by which an account can be logged in to, such as "email"; a client takes one without any for a
    /// guest.
    using ExternalsSource = std::function<std::vector<std::string>(const AccountRecord& account)>;
    void SetExternalsSource(ExternalsSource source) { externalsOf = std::move(source); }

    /// What a client is told of them, at log-on and whenever it asks.
    struct SignInMethods
    {
        std::uint32_t state = 0;
        std::vector<std::string> externals;
    };
    SignInMethods MethodsOf(const AccountRecord& account) const;

    /// Only an account of the realm is let in.
    Verdict Authenticate(const std::string& realm, const std::string& username, const std::string& password);

    /// Lets the account in, with a new login token unless one is given.
    Verdict Admit(const AccountRecord& account, const std::string& token = {});

private:
    Verdict ByPassword(const std::string& realm, const nlohmann::json& user, const std::string& password);
    Verdict ByToken(const std::string& realm, const nlohmann::json& user);

    AccountStore& accounts;
    std::map<std::string, Method> methods;
    ExternalsSource externalsOf;
};
} // namespace DevServer
