#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class Sprite;
class YamlNode;
} // namespace Pelma

/// The vocabulary of the portal's replies. In every result record, `errorText` is a localisation key, set when the
/// exchange itself failed; what the portal refused has an `errorCode` instead.
namespace KVXCommonAPI
{
enum class Status : Pelma::int32
{
    Ok = 0,
    Processing = 1,
    Error = 2,
};

/// Named as the portal names them.
enum class ErrorCode : Pelma::int32
{
    none = 0,
    invalid_form,
    banned_ip,
    bonus_check_is_not_accessible,
    bonus_check_error,
    txa_conflicted_login = 5,
    txa_conflicted_nickname,
    txa_generic_conflict,
    txa_internal_communication_error,
    txa_bad_response,
    txa_weak_password = 10,
    timeout,
    fatal_error,
    invalid_nickname,
    invalid_external_parameters,
    registration_timeout = 15,
    already_processed,
    txa_conflicted_uid,
    no_external_key,
    invalid_external_key,
    gamecenter_can_not_retrieve_certificate = 20,
    gamecenter_invalid_certificate,
    gamecenter_invalid_signature,
    no_external_email,
    external_already_bound,
    external_is_not_bound = 25,
    txa_generic_error,
    txa_not_activated,
    txa_uid_not_registered,
    txa_timeout,
    txa_conflicted_ticket = 30,
    txa_already_has_login,
    invalid_params,
    facebook_invalid_access_token,
    google_invalid_access_token,
    incorrect_confirmation_code = 35,
    incorrect_confirmation_code_request_deactivated,
    no_active_request,
    request_limit_exceeded,
    time_restriction,
    ne_gold = 40,
    can_not_request,
};

enum class External : Pelma::int32
{
    GameCenter = 0,
    Google = 1,
    Facebook = 2,
};

/// Localised texts by the name of the form's field.
using FormErrors = Pelma::Map<Pelma::String, Pelma::Vector<Pelma::WideString>>;

/// The game centre's signed statement of who the player is. Never log it.
struct GameCenterIdentity
{
    Pelma::String uid;
    Pelma::String pkeyUrl;
    Pelma::String timestamp;
    Pelma::String signature;
    Pelma::String salt;
};

struct CaptchaResponse
{
    /// Null on failure.
    Pelma::RefPtr<Pelma::Sprite> sprite;
    Pelma::String errorText;
};

/// An unknown text is logged, and counts as an error.
Status GetStatusByString(std::string_view text);
ErrorCode GetErrorCodeByString(std::string_view name);
/// A localisation key.
Pelma::String GetErrorDescription(ErrorCode code);
/// As the portal spells it.
Pelma::String GetExternalName(External external);
FormErrors GetFormErrorsFromYamlNode(const Pelma::YamlNode* node);
} // namespace KVXCommonAPI
