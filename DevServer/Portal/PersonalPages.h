#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Web/HttpMessages.h"

#include <map>
#include <mutex>

namespace DevServer
{
class Captchas;
class Profiles;
class Server;
class SignInPages;

/// What a signed-in player may change: outside identities, the nickname, and a guest's login and password.
class PersonalPages
{
public:
    PersonalPages(Server& server, Profiles& profiles, Captchas& captchas, const SignInPages& signIn);

private:
    /// A login that waits for the code that was "mailed" to it.
    struct Activation
    {
        std::string login;
        std::string password;
        std::string code;
        int triesLeft;
    };

    // These run one at a time.
    nlohmann::json Bind(AccountId id, const HttpRequest& request);
    nlohmann::json Unbind(AccountId id, const HttpRequest& request);
    nlohmann::json ReportRenaming(AccountId id, const HttpRequest& request);
    nlohmann::json Rename(AccountId id, const HttpRequest& request);
    nlohmann::json ReportCredentials(AccountId id, const HttpRequest& request);
    nlohmann::json CreateCredentials(AccountId id, const HttpRequest& request);
    nlohmann::json ActivateCredentials(AccountId id, const HttpRequest& request);
    nlohmann::json UpdateCredentials(AccountId id, const HttpRequest& request);

    bool HasOwnLogin(AccountId id) const;

    AccountStore& accounts;
    Profiles& profiles;
    Captchas& captchas;
    std::mutex mutex;
    std::map<AccountId, Activation> activations;
};
} // namespace DevServer
