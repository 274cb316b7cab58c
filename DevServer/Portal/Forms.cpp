/*
 * Turns portal forms into JSON replies and holds the checks that their handlers share. A handler
 * runs inside AnswerForm: the keys it returns go out with status ok, and a FormError it throws
 * becomes an error reply. FormCheck gathers the mistakes of the checked fields and throws them
 * together from Done, so a chain without Done refuses nothing.
 */
#include "DevServer/Portal/Forms.h"

#include "DevServer/Portal/Captchas.h"
#include "DevServer/Support/Secrets.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr std::size_t kMinNicknameLength = 3;
constexpr std::size_t kMaxNicknameLength = 24;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::string_view kStaffPrefix = "admin";
constexpr std::string_view kWeakPasswords[] = {"123456", "12345678", "password", "password1", "qwerty"};
} // namespace

HttpResponse AnswerForm(const FormHandler& handler, const HttpRequest& request)
{
    try
    {
        json reply = handler(request);
        // The handler must return an object or null; a key cannot be set on any other JSON value.
        reply["status"] = "ok";
        return HttpResponse::Json(reply);
    }
    catch (const FormError& refusal)
    {
        json reply = {{"status", "error"}, {"error_code", refusal.what()}};
        // The extra keys are null by default, and update throws for anything but an object. A key
        // in them replaces one set above.
        if (refusal.extra.is_object())
        {
            reply.update(refusal.extra);
        }
        if (!refusal.fieldErrors.empty())
        {
            reply["errors"] = refusal.fieldErrors;
        }
        return HttpResponse::Json(reply);
    }
}

FormCheck& FormCheck::Login()
{
    const std::string login = request.Field("login");
    return Note("login", login, IsEmailAddress(login), "invalid");
}

FormCheck& FormCheck::Nickname()
{
    const std::string name = request.Field("name");
    // The ban is tested first, so Admin-1 gives banned although the hyphen also makes it
    // malformed.
    return IsBannedNickname(name) ? Note("name", name, false, "banned")
                                  : Note("name", name, IsWellFormedNickname(name), "invalid");
}

FormCheck& FormCheck::Password()
{
    const std::string password = request.Field("password");
    return Note("password", password, password.size() >= kMinPasswordLength, "min_length");
}

FormCheck& FormCheck::Captcha(Captchas& captchas)
{
    const std::string answer = request.Field("cap_1");
    // Solve uses up the picture even when other fields are wrong, so the next attempt needs a new
    // one.
    return Note("cap", answer, captchas.Solve(request.Field("cap_0"), answer), "invalid");
}

FormCheck& FormCheck::Note(const std::string& field, const std::string& value, bool isValid, const char* code)
{
    if (!isValid)
    {
        // An empty value gives required whatever the check: an empty password is required, while
        // abc gives min_length.
        errors[field].push_back(value.empty() ? "required" : code);
    }
    return *this;
}

void FormCheck::Done() const
{
    if (!errors.empty())
    {
        throw FormError{"invalid_form", errors};
    }
}

bool IsEmailAddress(std::string_view text)
{
    const std::size_t at = text.find('@');
    // The dot must follow the first @ sign; one in the part before it does not count.
    return at != std::string_view::npos && at > 0 && text.find('.', at) != std::string_view::npos;
}

bool IsWellFormedNickname(std::string_view nickname)
{
    // Lengths are counted in bytes, 3 to 24 inclusive. Taking each byte as unsigned char keeps
    // isalnum defined where char is signed.
    return nickname.size() >= kMinNicknameLength && nickname.size() <= kMaxNicknameLength &&
           std::ranges::all_of(nickname, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

bool IsBannedNickname(std::string_view nickname)
{
    return Pelma::StartsWithCaseInsensitive(nickname, kStaffPrefix);
}

void RequireStrongPassword(const std::string& password)
{
    if (std::ranges::count(kWeakPasswords, password) > 0)
    {
        throw FormError{"txa_weak_password"};
    }
}

std::string ExternalLogin(const ExternalIdentity& identity)
{
    return identity.service + ":" + RandomHex(sizeof(AccountId));
}

ExternalIdentity ReadExternalIdentity(const HttpRequest& request)
{
    const std::string service = request.Field("external");
    if (service == "facebook")
    {
        // The stand-in's tokens are "<user id>.<noise>".
        const std::string token = request.Field("access_token");
        // The last dot splits the token, so 12.34.x gives the id 12.34; a dot at 0 would leave the
        // id empty.
        const std::size_t dot = token.rfind('.');
        if (dot == 0 || dot == std::string::npos)
        {
            throw FormError{"facebook_invalid_access_token"};
        }
        return {service, token.substr(0, dot)};
    }
    if (service != "gamecenter" || request.Field("uid").empty())
    {
        throw FormError{"invalid_external_parameters"};
    }
    for (const char* proof : {"timestamp", "pkey_url", "salt", "signature"})
    {
        if (request.Field(proof).empty())
        {
            throw FormError{"gamecenter_invalid_signature"};
        }
    }
    return {service, request.Field("uid")};
}
} // namespace DevServer
