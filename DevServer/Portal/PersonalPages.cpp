#include "DevServer/Portal/PersonalPages.h"

#include "Classes/Common/AccountProtocol/PortalPaths.h"
#include "DevServer/Portal/Forms.h"
#include "DevServer/Server.h"

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr int kActivationTries = 3;
constexpr std::uint32_t kLowestCode = 10000; // codes have five digits
} // namespace

PersonalPages::PersonalPages(Server& server, Profiles& profiles, Captchas& captchas, const SignInPages& signIn)
    : accounts(server.Accounts())
    , profiles(profiles)
    , captchas(captchas)
{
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

    server.Commands().Add("mail", "Gives the activation \"codes\" that wait, by e-mail address.",
                          [this](const json&, json& answer) {
                              const std::lock_guard lock(mutex);
                              answer["codes"] = json::object();
                              for (const auto& [id, activation] : activations)
                              {
                                  answer["codes"][activation.login] = activation.code;
                              }
                          });
}

json PersonalPages::Bind(AccountId id, const HttpRequest& request)
{
    const ExternalIdentity identity = ReadExternalIdentity(request);
    FormCheck(request).Password().Done();
    if (!profiles.Bind(id, identity))
    {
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

json PersonalPages::ReportRenaming(AccountId id, const HttpRequest&)
{
    const bool isFree = profiles.Has(id, Profiles::Flag::FreeRenaming);
    return {{"info_message", isFree ? "has_demo_free_first_renaming" : ""}};
}

// The portal cannot reach the account's gold, so the full price is not charged.
json PersonalPages::Rename(AccountId id, const HttpRequest& request)
{
    FormCheck(request).Nickname().Done();
    if (request.Field("cost") != "full" && !profiles.Has(id, Profiles::Flag::FreeRenaming))
    {
        throw FormError{"can_not_request"};
    }
    if (!accounts.SetNickname(id, request.Field("name")))
    {
        throw FormError{"txa_conflicted_nickname"};
    }
    profiles.Set(id, Profiles::Flag::FreeRenaming, false);
    return json::object();
}

bool PersonalPages::HasOwnLogin(AccountId id) const
{
    return !profiles.Has(id, Profiles::Flag::Guest) && IsEmailAddress(accounts.FindById(id).value().login);
}

json PersonalPages::ReportCredentials(AccountId id, const HttpRequest&)
{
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
    if (accounts.FindByLogin(request.Field("login")))
    {
        throw FormError{"txa_login_already_taken"};
    }
    const std::string code = std::to_string(kLowestCode + RandomKey() % (9 * kLowestCode));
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
    if (!isRight && --found->second.triesLeft > 0)
    {
        throw FormError{"incorrect_confirmation_code"};
    }

    const Activation activation = activations.extract(found).mapped();
    if (!isRight)
    {
        throw FormError{"incorrect_confirmation_code_request_deactivated"};
    }
    if (!accounts.SetLogin(id, activation.login))
    {
        throw FormError{"txa_login_already_taken"};
    }
    accounts.SetPassword(id, activation.password);
    profiles.Set(id, Profiles::Flag::Guest, false);
    return json::object();
}

json PersonalPages::UpdateCredentials(AccountId id, const HttpRequest& request)
{
    FormCheck(request).Password().Done();
    RequireStrongPassword(request.Field("password"));
    accounts.SetPassword(id, request.Field("password"));
    return json::object();
}
} // namespace DevServer
