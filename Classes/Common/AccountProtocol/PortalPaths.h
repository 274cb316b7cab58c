/*
 * Collects the URL paths of the account portal as compile-time strings to be appended to its
 * address. They begin and end with a slash, so the address should come without one at its end.
 */
#pragma once

/// Where the portal answers the game, below its address.
namespace PortalPaths
{
inline constexpr char kNicknamesPath[] = "/personal/account/nicknames/"; ///< followed by the nickname and "/"
inline constexpr char kRegistrationCaptchaPath[] = "/registration/captcha/";
inline constexpr char kPersonalCaptchaPath[] = "/captcha/";
inline constexpr char kBasicRegistrationPath[] = "/registration/api/create/basic/";
inline constexpr char kExternalRegistrationPath[] = "/registration/api/create/external/";
inline constexpr char kDemoRegistrationPath[] = "/registration/api/create/demo/";
inline constexpr char kExternalTokenPath[] = "/id/token/external/";
inline constexpr char kPasswordResetPath[] = "/personal/password_reset/new/";
inline constexpr char kBindPath[] = "/personal/credentials/external/api/bind/request/";
inline constexpr char kUnbindPath[] = "/personal/credentials/external/api/unbind/request/";
inline constexpr char kRenamingStatusPath[] = "/personal/nickname_change/api/";
// Extends kRenamingStatusPath by "update/"; if the common part moves, both change.
inline constexpr char kRenamingPath[] = "/personal/nickname_change/api/update/";
inline constexpr char kCredentialsPath[] = "/personal/credentials/basic/create/";
// Like the update path after it, this extends kCredentialsPath; the three share their beginning
// but are spelled out separately.
inline constexpr char kActivateCredentialsPath[] = "/personal/credentials/basic/create/activate/";
inline constexpr char kUpdateCredentialsPath[] = "/personal/credentials/basic/create/update/";
} // namespace PortalPaths
