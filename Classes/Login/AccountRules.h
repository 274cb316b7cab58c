/*
 * Holds the length limits together with the checks that apply them, so that a form can limit its
 * field by the same number that the check uses.
 */
#pragma once

#include "Classes/Utils/Helpers.h"

/// What the portal accepts, checked on the device first.
namespace AccountRules
{
inline constexpr int kMaxEmailLength = 50;
inline constexpr int kMinNicknameLength = 3;
inline constexpr int kMaxNicknameLength = 24;
inline constexpr int kMinPasswordLength = 6;
inline constexpr int kMaxPasswordLength = 100;

inline bool IsValidEmail(std::wstring_view text)
{
    return Helpers::ValidateEmail(text, 1, kMaxEmailLength);
}

inline bool IsValidNickname(std::wstring_view text)
{
    return Helpers::ValidateAlphaNumWith_(text, kMinNicknameLength, kMaxNicknameLength);
}

inline bool IsValidPassword(std::wstring_view text)
{
    // The same character check as for nicknames; only the bounds differ.
    return Helpers::ValidateAlphaNumWith_(text, kMinPasswordLength, kMaxPasswordLength);
}
} // namespace AccountRules
