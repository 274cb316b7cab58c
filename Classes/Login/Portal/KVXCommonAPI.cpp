/*
 * Translates between the words of the portal's answers and the enums that the login code works
 * with. One table of error codes serves both directions: text to code when an answer is read, and
 * code to localization key when an error is shown. Both searches take the first match, so the
 * order of the table matters. Unknown words do not stop the reading but fall back to a general
 * value. Errors in a form are gathered separately, as display texts filed under the name of their
 * field. The functions keep no state between calls.
 */
#include "Classes/Login/Portal/KVXCommonAPI.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/StringUtils.h"

using namespace Pelma;

namespace KVXCommonAPI
{
namespace
{
struct NamedCode
{
    std::string_view name;
    ErrorCode code;
};

// Makes the text from the enumerator itself, so the two cannot drift apart: NAMED_CODE(timeout)
// becomes {"timeout", ErrorCode::timeout}. Renaming an enumerator therefore changes the word that
// is recognised in the portal's answers.
#define NAMED_CODE(name) {#name, ErrorCode::name}
constexpr NamedCode kErrorCodes[] = {
    NAMED_CODE(invalid_form),
    NAMED_CODE(banned_ip),
    NAMED_CODE(bonus_check_is_not_accessible),
    NAMED_CODE(bonus_check_error),
    NAMED_CODE(txa_conflicted_login),
    NAMED_CODE(txa_conflicted_nickname),
    NAMED_CODE(txa_generic_conflict),
    NAMED_CODE(txa_internal_communication_error),
    NAMED_CODE(txa_bad_response),
    NAMED_CODE(txa_weak_password),
    NAMED_CODE(timeout),
    NAMED_CODE(fatal_error),
    NAMED_CODE(invalid_nickname),
    NAMED_CODE(invalid_external_parameters),
    NAMED_CODE(registration_timeout),
    NAMED_CODE(already_processed),
    NAMED_CODE(txa_conflicted_uid),
    NAMED_CODE(no_external_key),
    NAMED_CODE(invalid_external_key),
    NAMED_CODE(gamecenter_can_not_retrieve_certificate),
    NAMED_CODE(gamecenter_invalid_certificate),
    NAMED_CODE(gamecenter_invalid_signature),
    NAMED_CODE(no_external_email),
    NAMED_CODE(external_already_bound),
    NAMED_CODE(external_is_not_bound),
    NAMED_CODE(txa_generic_error),
    NAMED_CODE(txa_not_activated),
    NAMED_CODE(txa_uid_not_registered),
    NAMED_CODE(txa_timeout),
    NAMED_CODE(txa_conflicted_ticket),
    NAMED_CODE(txa_already_has_login),
    NAMED_CODE(invalid_params),
    NAMED_CODE(facebook_invalid_access_token),
    NAMED_CODE(google_invalid_access_token),
    NAMED_CODE(incorrect_confirmation_code),
    NAMED_CODE(incorrect_confirmation_code_request_deactivated),
    NAMED_CODE(no_active_request),
    NAMED_CODE(request_limit_exceeded),
    NAMED_CODE(time_restriction),
    NAMED_CODE(ne_gold),
    NAMED_CODE(can_not_request),
    // Last, so that it is understood but never names the code's text.
    {"txa_login_already_taken", ErrorCode::txa_conflicted_login},
};
#undef NAMED_CODE

void ParseErrorDescriptions(const String& field, const YamlNode& codes, FormErrors& errors)
{
    // Anything but a list is passed over, and the field then gets no entry in errors at all.
    if (!codes.IsArray())
    {
        return;
    }
    for (const YamlNode& code : codes)
    {
        // For a field "login" and a code "too_short" the key is "Registration_login_too_short". If
        // no text exists for the key, the bare code is shown instead, so no error is lost.
        const WideString key = StringToWString(Format("Registration_%s_%s", field, code.AsString()));
        errors[field].push_back(
            LocalizationSystem::FindLocalizedString(key).value_or(StringToWString(code.AsString())));
    }
}
} // namespace

Status GetStatusByString(std::string_view text)
{
    if (text == "ok")
    {
        return Status::Ok;
    }
    if (text == "processing")
    {
        return Status::Processing;
    }
    // A plain "error" is expected and passes quietly. Any other word is logged first, and then
    // counts as an error as well.
    if (text != "error")
    {
        Logger::Error("unknown status code: %s", text);
    }
    return Status::Error;
}

ErrorCode GetErrorCodeByString(std::string_view name)
{
    const NamedCode* found = std::ranges::find(kErrorCodes, name, &NamedCode::name);
    // An unknown or empty name gives none, which callers have to treat as "no known code" rather
    // than as success.
    return found == std::end(kErrorCodes) ? ErrorCode::none : found->code;
}

String GetErrorDescription(ErrorCode code)
{
    // Two entries share txa_conflicted_login. The search stops at the earlier one, so the key is
    // "KVX_Error_txa_conflicted_login". The code none has no entry and gives the undefined key.
    const NamedCode* found = std::ranges::find(kErrorCodes, code, &NamedCode::code);
    return found == std::end(kErrorCodes) ? "KVX_Error_Undefined" : Format("KVX_Error_%s", found->name);
}

String GetExternalName(External external)
{
    switch (external)
    {
    case External::GameCenter:
        return "gamecenter";
    case External::Google:
        return "google";
    case External::Facebook:
        return "facebook";
    }
    // Reached only by a value outside the three cases, which gets an empty name.
    return {};
}

FormErrors GetFormErrorsFromYamlNode(const YamlNode* node)
{
    FormErrors errors;
    // A null node means that there are no form errors, and the result is empty.
    if (node)
    {
        // The items of a list have no key, and so are filed under the empty name.
        for (const YamlNode& field : *node)
        {
            ParseErrorDescriptions(field.GetKey(), field, errors);
        }
    }
    return errors;
}
} // namespace KVXCommonAPI
