/*
 * Answers the web requests by which a signed-in account binds outside identities, renames itself,
 * or gains an e-mail login and password. Requests are authorized first, then run under one page
 * mutex, which also guards what the script commands read and change. A credentials request leaves
 * an activation in a map until the right code, the last wrong code or a scripted state ends it. A
 * rename stays marked as pending until the account logs on. Refusals are thrown as FormError and
 * become JSON replies in AnswerForm.
 */
#include "DevServer/Portal/PersonalPages.h"

#include "Classes/Common/AccountProtocol/PortalPaths.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Portal/Forms.h"
#include "DevServer/Server.h"

#include <ctime>

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr int kActivationTries = 3;
constexpr std::uint32_t kLowestCode = 10000; // codes have five digits
constexpr std::int32_t kRenamePrice = 2500;  // gold
/// How long a rename waits for the game thread to take the gold.
constexpr std::chrono::seconds kPaymentPatience{5};

/// The states that a script may give pending credentials, and what each answers to.
constexpr const char* kScriptedStates[] = {"txa_weak_password", "email_activated", "txa_login_already_taken"};
constexpr const char* kBindRefusals[] = {"txa_conflicted_login", "no_external_email"};

std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

/// Lets go of a held mutex for a while, and takes it again however that while ends.
class Unlocked
{
public:
    // The calling thread must hold the mutex already, as unlocking one it does not hold is
    // undefined behaviour.
    explicit Unlocked(std::mutex& mutex)
        : mutex(mutex)
    {
        mutex.unlock();
    }
    // Runs on an exception too, so the lock_guard around the page still has a held mutex to
    // release.
    ~Unlocked() { mutex.lock(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    std::mutex& mutex;
};

/// The renaming costs that the client names, and the flag that makes each free.
std::optional<Profiles::Flag> FreeFlagOf(const std::string& cost)
{
    if (cost == "backyard_free_renaming")
    {
        return Profiles::Flag::BackyardFreeRenaming;
    }
    if (cost == "demo_free_first_renaming")
    {
        return Profiles::Flag::FreeRenaming;
    }
    return std::nullopt;
}
} // namespace

PersonalPages::PersonalPages(Server& server, Profiles& profiles, Captchas& captchas, const SignInPages& signIn)
    : server(server)
    , accounts(server.Accounts())
    , profiles(profiles)
    , captchas(captchas)
{
    // Wraps a page method as a web handler: the request is authorized before the page lock is
    // taken, and the method then runs inside AnswerForm with the lock held. The handlers keep this
    // object and signIn by reference, so both must outlive them.
    const auto signedIn = [this, &signIn](json (PersonalPages::*page)(AccountId, const HttpRequest&)) {
        return [this, &signIn, page](const HttpRequest& request) {
            const std::optional<AccountId> id = signIn.Authorize(request);
            const std::lock_guard lock(mutex);
            return id ? AnswerForm(std::bind_front(page, this, *id), request)
                      : HttpResponse::Status(HttpResponse::kForbidden);
        };
    };
    HttpServer& web = server.Web();
    web.Post(PortalPaths::kBindPath, signedIn(&PersonalPages::Bind));
    web.Post(PortalPaths::kUnbindPath, signedIn(&PersonalPages::Unbind));
    web.Get(PortalPaths::kRenamingStatusPath, signedIn(&PersonalPages::ReportRenaming));
    web.Post(PortalPaths::kRenamingPath, signedIn(&PersonalPages::Rename));
    web.Get(PortalPaths::kCredentialsPath, signedIn(&PersonalPages::ReportCredentials));
    web.Post(PortalPaths::kCredentialsPath, signedIn(&PersonalPages::CreateCredentials));
    web.Post(PortalPaths::kActivateCredentialsPath, signedIn(&PersonalPages::ActivateCredentials));
    web.Post(PortalPaths::kUpdateCredentialsPath, signedIn(&PersonalPages::UpdateCredentials));

    AddScriptCommands(server.Commands());

    // A log-on brings the client the new name, so a rename is no longer pending after it.
    server.Base().AddAccountHandler([this](AccountEntity& account) {
        // A lock of its own, so that a log-on on the game thread does not wait for a page that
        // holds the main mutex.
        const std::lock_guard lock(renamedMutex);
        renamedSinceLogOn.erase(account.GetSession().Who().account.id);
        return std::make_unique<AccountHandler>();
    });
}

void PersonalPages::AddScriptCommands(CommandRegistry& commands)
{
    commands.Add("mail", "Gives the activation \"codes\" that wait, by e-mail address.",
                 [this](const json&, json& answer) {
                     const std::lock_guard lock(mutex);
                     // Keeps codes an empty object, not null, when nothing waits. If two accounts
                     // wait on one address, the code of the later one in map order remains.
                     answer["codes"] = json::object();
                     for (const auto& [id, activation] : activations)
                     {
                         answer["codes"][activation.login] = activation.code;
                     }
                 });
    commands.Add("credentials",
                 "state (txa_weak_password, email_activated or txa_login_already_taken), [email]. Puts the pending "
                 "credentials of that address, or of everyone, in that state.",
                 [this](const json& request, json& answer) {
                     const std::string state = request.at("state");
                     if (std::ranges::find(kScriptedStates, state) == std::end(kScriptedStates))
                     {
                         throw std::invalid_argument("no such state: " + state);
                     }
                     const std::lock_guard lock(mutex);
                     answer["count"] = 0;
                     for (const auto& [id, activation] : activations)
                     {
                         // Without an email in the request, the default is the activation's own
                         // login, which matches itself, so every pending account is counted.
                         // Accounts with no activation get no state.
                         if (request.value("email", activation.login) == activation.login)
                         {
                             scriptedStates[id] = state;
                             answer["count"] = answer["count"].get<int>() + 1;
                         }
                     }
                 });
    commands.Add("bind_refusal", "error (txa_conflicted_login or no_external_email). The next binding answers so.",
                 [this](const json& request, json&) {
                     const std::string error = request.at("error");
                     if (std::ranges::find(kBindRefusals, error) == std::end(kBindRefusals))
                     {
                         throw std::invalid_argument("no such refusal: " + error);
                     }
                     const std::lock_guard lock(mutex);
                     nextBindRefusal = error;
                 });
    commands.Add("renaming",
                 "[login], [period: seconds between renames], [backyard: a free rename from the support desk]. "
                 "Sets how the portal renames.",
                 [this](const json& request, json&) {
                     const std::lock_guard lock(mutex);
                     renamingPeriod = request.value("period", renamingPeriod);
                     if (request.contains("backyard"))
                     {
                         const std::vector<AccountRecord> found = accounts.FindEveryByLogin(request.at("login"));
                         if (found.empty())
                         {
                             throw std::invalid_argument("no such login");
                         }
                         for (const AccountRecord& account : found)
                         {
                             profiles.Set(account.id, Profiles::Flag::BackyardFreeRenaming, request["backyard"]);
                         }
                     }
                 });
}

json PersonalPages::Bind(AccountId id, const HttpRequest& request)
{
    // The scripted refusal comes before the form is read and is cleared as it is taken, so the
    // following binding runs as usual.
    if (!nextBindRefusal.empty())
    {
        const std::string refusal = std::exchange(nextBindRefusal, {});
        throw FormError{refusal == "no_external_email" ? "no_external_email" : "txa_conflicted_login"};
    }
    const ExternalIdentity identity = ReadExternalIdentity(request);
    FormCheck(request).Password().Done();
    if (!profiles.Bind(id, identity))
    {
        // If the account has an identity of this service, that is the reason given; otherwise the
        // identity itself counts as in conflict.
        throw FormError{profiles.IsBound(id, identity.service) ? "external_already_bound" : "txa_conflicted_uid"};
    }
    if (profiles.Has(id, Profiles::Flag::Guest))
    {
        // From now on the outside identity is the only way in.
        accounts.SetLogin(id, ExternalLogin(identity));
        accounts.SetPassword(id, request.Field("password"));
        profiles.Set(id, Profiles::Flag::Guest, false);
    }
    return {{"external", identity.service}};
}

json PersonalPages::Unbind(AccountId id, const HttpRequest& request)
{
    if (!profiles.Unbind(id, request.Field("external")))
    {
        throw FormError{"external_is_not_bound"};
    }
    return {{"external", request.Field("external")}};
}

std::int64_t PersonalPages::RenamingWait(AccountId id) const
{
    const auto last = lastRenamedAt.find(id);
    // With a last rename at 1000, a period of 60 and the time at 1045, 15 seconds remain; at 1100
    // the sum is -40 and becomes 0. The period is read at each call, so a script's change also
    // applies to renames already made.
    return last == lastRenamedAt.end() ? 0 : std::max<std::int64_t>(0, last->second + renamingPeriod - Now());
}

json PersonalPages::ReportRenaming(AccountId id, const HttpRequest&)
{
    {
        const std::lock_guard lock(renamedMutex);
        if (renamedSinceLogOn.contains(id))
        {
            throw FormError{"can_not_request", {}, {{"incomplete_state", "PROCESSING"}}};
        }
    }
    if (const std::int64_t wait = RenamingWait(id); wait > 0)
    {
        throw FormError{"time_restriction", {}, {{"time_restriction", wait}}};
    }
    const char* free = profiles.Has(id, Profiles::Flag::BackyardFreeRenaming) ? "has_backyard_free_renaming"
                       : profiles.Has(id, Profiles::Flag::FreeRenaming)       ? "has_demo_free_first_renaming"
                                                                              : "";
    return {{"info_message", free}};
}

// A full rename is paid in gold, which lives with the game; a free one spends its flag.
json PersonalPages::Rename(AccountId id, const HttpRequest& request)
{
    // The form, the wait, the cost and the name are checked before payment, so a refusal by them
    // costs no gold.
    FormCheck(request).Nickname().Done();
    if (const std::int64_t wait = RenamingWait(id); wait > 0)
    {
        throw FormError{"time_restriction", {}, {{"time_restriction", wait}}};
    }
    const std::string cost = request.Field("cost");
    const std::optional<Profiles::Flag> freeFlag = FreeFlagOf(cost);
    // A free cost needs its flag still set; without a flag only full is accepted, so an unknown
    // cost is refused.
    if (freeFlag ? !profiles.Has(id, *freeFlag) : cost != "full")
    {
        throw FormError{"can_not_request"};
    }
    const std::string name = request.Field("name");
    if (const std::optional<AccountRecord> holder = accounts.FindByNickname(accounts.FindById(id).value().realm, name);
        holder && holder->id != id)
    {
        throw FormError{"txa_conflicted_nickname"};
    }
    if (!freeFlag)
    {
        // The game thread may want this page's lock meanwhile, for a script's command.
        Economy& economy = server.GetEconomy();
        // Waiting with the page lock held could deadlock: the game thread may be in a command such
        // as mail, blocked on that lock, and would not reach TakeGold. Other pages may run
        // meanwhile, so no iterator into the maps may be kept across this call.
        const std::optional<bool> paid = [&] {
            const Unlocked unlocked(mutex);
            return server.GameThread().Run<bool>([&economy, id] { return economy.TakeGold(id, kRenamePrice); },
                                                 kPaymentPatience);
        }();
        // Empty means that no answer came from the game thread in time; false means that TakeGold
        // refused.
        if (!paid)
        {
            throw FormError{"fatal_error"};
        }
        if (!*paid)
        {
            throw FormError{"ne_gold"};
        }
    }
    if (!accounts.SetNickname(id, name))
    {
        throw FormError{"txa_conflicted_nickname"};
    }
    // Spent only after the name was set, so a nickname refused above leaves the free rename
    // available.
    if (freeFlag)
    {
        profiles.Set(id, *freeFlag, false);
    }
    lastRenamedAt[id] = Now();
    const std::lock_guard lock(renamedMutex);
    renamedSinceLogOn.insert(id);
    return json::object();
}

bool PersonalPages::HasOwnLogin(AccountId id) const
{
    // A guest's login does not count, nor does one that is not an e-mail address, such as the
    // service-prefixed login that Bind sets. Such an account may still create credentials.
    return !profiles.Has(id, Profiles::Flag::Guest) && IsEmailAddress(accounts.FindById(id).value().login);
}

json PersonalPages::ReportCredentials(AccountId id, const HttpRequest&)
{
    // A scripted state goes ahead of the real one. txa_weak_password stays until UpdateCredentials
    // clears it, while the others are cleared by this report.
    if (const auto scripted = scriptedStates.find(id); scripted != scriptedStates.end())
    {
        // Copies, because the erase and extract below destroy what they were read from.
        const std::string state = scripted->second;
        const std::string login = activations.contains(id) ? activations.at(id).login : std::string();
        if (state != "txa_weak_password")
        {
            // Reported once: the credentials are then done with, one way or the other.
            scriptedStates.erase(scripted);
            if (const auto activation = activations.find(id); activation != activations.end())
            {
                const Activation taken = activations.extract(activation).mapped();
                // email_activated completes the credentials as the right code would;
                // txa_login_already_taken just drops them.
                if (state == "email_activated")
                {
                    Activate(id, taken);
                }
            }
        }
        return {{"state", state}, {"login", login}};
    }
    if (const auto activation = activations.find(id); activation != activations.end())
    {
        return {{"state", "email_sent"}, {"login", activation->second.login}};
    }
    if (HasOwnLogin(id))
    {
        return {{"state", "complete"}, {"login", accounts.FindById(id).value().login}};
    }
    return {{"state", "no_active_request"}};
}

json PersonalPages::CreateCredentials(AccountId id, const HttpRequest& request)
{
    FormCheck(request).Login().Password().Captcha(captchas).Done();
    RequireStrongPassword(request.Field("password"));
    if (HasOwnLogin(id))
    {
        throw FormError{"txa_already_has_login"};
    }
    if (accounts.FindByLogin(accounts.FindById(id).value().realm, request.Field("login")))
    {
        throw FormError{"txa_login_already_taken"};
    }
    // The remainder runs from 0 to 89999, so codes run from 10000 to 99999 and need no leading
    // zeros; a key of 123456 gives 33456 and the code 43456.
    const std::string code = std::to_string(kLowestCode + RandomKey() % (9 * kLowestCode));
    // A second request replaces the first, with a new code and a full count of tries.
    activations[id] = {request.Field("login"), request.Field("password"), code, kActivationTries};
    return json::object();
}

json PersonalPages::ActivateCredentials(AccountId id, const HttpRequest& request)
{
    const auto found = activations.find(id);
    if (found == activations.end())
    {
        throw FormError{"no_active_request"};
    }
    const bool isRight = request.Field("code") == found->second.code;
    // A right code skips the decrement. Of three wrong codes, the first two leave 2 and 1 and may
    // be tried again; the third reaches 0 and falls through to the removal below.
    if (!isRight && --found->second.triesLeft > 0)
    {
        throw FormError{"incorrect_confirmation_code"};
    }

    // Removed before the outcome is acted on, so the last wrong code and a taken login both end
    // the request. The iterator is invalid from here on.
    const Activation activation = activations.extract(found).mapped();
    if (!isRight)
    {
        throw FormError{"incorrect_confirmation_code_request_deactivated"};
    }
    if (!accounts.SetLogin(id, activation.login))
    {
        throw FormError{"txa_login_already_taken"};
    }
    Activate(id, activation);
    return json::object();
}

// Clears the guest flag, after which HasOwnLogin accepts the e-mail login. Callers pass an
// activation already extracted from the map, so its code cannot be used again.
void PersonalPages::Activate(AccountId id, const Activation& activation)
{
    accounts.SetLogin(id, activation.login);
    accounts.SetPassword(id, activation.password);
    profiles.Set(id, Profiles::Flag::Guest, false);
}

json PersonalPages::UpdateCredentials(AccountId id, const HttpRequest& request)
{
    FormCheck(request).Password().Done();
    RequireStrongPassword(request.Field("password"));
    accounts.SetPassword(id, request.Field("password"));
    // The credentials that waited for a stronger password are then complete.
    if (scriptedStates.erase(id) != 0)
    {
        if (const auto activation = activations.find(id); activation != activations.end())
        {
            Activation taken = activations.extract(activation).mapped();
            // Without this, Activate would put the old password back over the one just set.
            taken.password = request.Field("password");
            Activate(id, taken);
        }
    }
    return json::object();
}
} // namespace DevServer
