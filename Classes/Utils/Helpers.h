#pragma once

#include "Engine/Core/Data/VariantType.h"
#include "Engine/Core/Math/Vector2.h"

struct AuthTokenResult;
struct Region;

/// The account id and the one-time token with which the browser signs in to the portal.
using TXAAuthData = AuthTokenResult;

/// Checks of what the player types into the account forms, guest credentials, portal links and small conversions.
namespace Helpers
{
/// How long a password would stand up to guessing.
enum PasswordComplexityLevel : Pelma::int32
{
    PASSWORD_EMPTY = 0,
    PASSWORD_WEAK = 1,
    PASSWORD_FAIR = 2,
    PASSWORD_GOOD = 3,
    PASSWORD_STRONG = 4,
};

/// As strict as the portal: ASCII only, no "+", and a top-level domain of two to four letters.
bool ValidateEmail(std::wstring_view text, std::size_t minLength, std::size_t maxLength);
/// ASCII letters, digits and underscores only.
bool ValidateAlphaNumWith_(std::wstring_view text, std::size_t minLength, std::size_t maxLength);
/// True with a digit, an upper-case and a lower-case letter, whatever the level.
bool ValidatePasswordComplexity(std::wstring_view password, PasswordComplexityLevel& level);
/// Proposes a nickname for a person's name; empty when the name has letters outside ASCII.
void MakeValidNickname(std::wstring_view source, Pelma::WideString& nickname);

/// "demo_", 16 random digits and the deployment's mail domain for guests.
Pelma::String GenerateDemoLoginEmail();
/// 32 letters and digits from the secure random source.
Pelma::String GenerateDemoPassword();

/// Addresses for the browser that sign the player in on the way, in the current region unless one is given.
/// They hold the token, so never log them.
Pelma::String BuildForumLink(const TXAAuthData* authData, const Region* region = nullptr);
Pelma::String BuildSupportLink(const TXAAuthData* authData, const Region* region = nullptr);

/// A flat JSON object of the bools, int32s and strings; entries of other types are left out.
Pelma::WideString DictionaryToJSON(const Pelma::Map<Pelma::String, Pelma::VariantType>& dictionary);
Pelma::WideString Utf8ToWString(std::string_view text);

/// The turn from `a` to `b`, in radians from -pi to pi.
float CalcVectorAngle(const Pelma::Vector2& a, const Pelma::Vector2& b);
bool IsNan(float value);
} // namespace Helpers
