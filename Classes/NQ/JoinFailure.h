#pragma once

#include <array>
#include <string>
#include <string_view>

/// Why the server did not let the player join a queue.
namespace JOIN_FAILURE
{

/// By the server's code. The space before TEAM_IS_FULL is part of its localisation key.
constexpr std::array<std::wstring_view, 13> JOIN_FAILURE_NAMES = {
    L"UNKNOWN",       L"TIME_OUT",           L"NOT_FOUND", L"ACCOUNT_LOCK",      L"WRONG_VEHICLE",
    L" TEAM_IS_FULL", L"WRONG_ARGS",         L"CAPTCHA",   L"WRONG_ARENA_STATE", L"CANNOT_CREATE",
    L"PRIVACY",       L"WRONG_ACCOUNT_TYPE", L"COOLDOWN"};

/// The localisation key of the error dialog's text.
inline std::wstring GetTextKey(int code)
{
    const bool isKnown = code >= 0 && code < std::ssize(JOIN_FAILURE_NAMES);
    return L"JOIN_FAILURE_" + std::wstring(JOIN_FAILURE_NAMES[isKnown ? code : 0]);
}

} // namespace JOIN_FAILURE
