#pragma once

#include "DevServer/Portal/Profiles.h"
#include "DevServer/Web/HttpServer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace DevServer
{
class Captchas;

/// What a form's handler throws to answer with one of the portal's error codes.
struct FormError : std::runtime_error
{
    explicit FormError(const char* code, const nlohmann::json& fieldErrors = {}, const nlohmann::json& extra = {})
        : runtime_error(code)
        , fieldErrors(fieldErrors)
        , extra(extra)
    {
    }

    /// Lists of codes by the name of the field.
    nlohmann::json fieldErrors;
    /// Further keys of the reply.
    nlohmann::json extra;
};

/// Returns the keys of a reply whose status is "ok", or throws a `FormError`.
using FormHandler = std::function<nlohmann::json(const HttpRequest& request)>;

HttpResponse AnswerForm(const FormHandler& handler, const HttpRequest& request);

/// Checks fields one after another, so that the player learns of all mistakes at once.
///
///     FormCheck(request).Login().Password().Done();
class FormCheck
{
public:
    explicit FormCheck(const HttpRequest& request)
        : request(request)
    {
    }

    FormCheck& Login();
    FormCheck& Nickname();
    FormCheck& Password();
    FormCheck& Captcha(Captchas& captchas);

    /// Throws if anything was wrong.
    void Done() const;

private:
    FormCheck& Note(const std::string& field, const std::string& value, bool isValid, const char* code);

    const HttpRequest& request;
    nlohmann::json errors;
};

bool IsEmailAddress(std::string_view text);
bool IsWellFormedNickname(std::string_view nickname);
bool IsBannedNickname(std::string_view nickname);

/// Throws when the password is one of those that everybody tries first.
void RequireStrongPassword(const std::string& password);

/// A login that nobody ever types, for an account that is entered through an outside service only.
std::string ExternalLogin(const ExternalIdentity& identity);

/// Whom a form with an "external" field speaks for; throws when its proof is malformed. The outside services are
/// stand-ins with no keys to check against, so a well-formed proof is believed.
ExternalIdentity ReadExternalIdentity(const HttpRequest& request);
} // namespace DevServer
