#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Web/HttpMessages.h"

#include <map>
#include <mutex>
#include <set>

namespace DevServer
{
class Captchas;
class CommandRegistry;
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

    // These run one at a time, under `mutex`; a rename lets go of it while the game thread takes its gold.
    nlohmann::json Bind(AccountId id, const HttpRequest& request);
    nlohmann::json Unbind(AccountId id, const HttpRequest& request);
    nlohmann::json ReportRenaming(AccountId id, const HttpRequest& request);
    nlohmann::json Rename(AccountId id, const HttpRequest& request);
    nlohmann::json ReportCredentials(AccountId id, const HttpRequest& request);
    nlohmann::json CreateCredentials(AccountId id, const HttpRequest& request);
    nlohmann::json ActivateCredentials(AccountId id, const HttpRequest& request);
    nlohmann::json UpdateCredentials(AccountId id, const HttpRequest& request);

    bool HasOwnLogin(AccountId id) const;
    void Activate(AccountId id, const Activation& activation);
    void AddScriptCommands(CommandRegistry& commands);
    /// Seconds until the account may be renamed again; 0 when it may.
    std::int64_t RenamingWait(AccountId id) const;

    Server& server;
    AccountStore& accounts;
    Profiles& profiles;
    Captchas& captchas;
    std::mutex mutex;
    std::map<AccountId, Activation> activations;
    /// A state that a script gave the pending credentials, by account.
    std::map<AccountId, std::string> scriptedStates;
    /// The error code of the next binding, from a script.
    std::string nextBindRefusal;
    /// The seconds between two renames, from a script; 0 lets them follow at once.
    std::int64_t renamingPeriod = 0;
    std::map<AccountId, std::int64_t> lastRenamedAt;

    /// Renamed since the last log-on, whose name the client has not yet. Log-ons come from the game thread.
    std::mutex renamedMutex;
    std::set<AccountId> renamedSinceLogOn;
};
} // namespace DevServer
