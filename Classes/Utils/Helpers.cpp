#include "Classes/Utils/Helpers.h"

#include "Classes/Utils/DeploymentSettings.h"
#include "Classes/Utils/Text/PcreUtils.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Strings/UTF8Utils.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool IsLower(wchar_t character)
{
    return character >= L'a' && character <= L'z';
}

bool IsUpper(wchar_t character)
{
    return character >= L'A' && character <= L'Z';
}

bool IsLetter(wchar_t character)
{
    return IsLower(character) || IsUpper(character);
}

bool IsNameCharacter(wchar_t character)
{
    return IsLetter(character) || IsDigit(character) || character == L'_';
}

/// Words of letters, digits and the `extra` characters, joined by single dots.
bool IsDottedName(std::wstring_view text, std::wstring_view extra)
{
    const auto isAllowed = [extra](wchar_t character) {
        return IsLetter(character) || IsDigit(character) || character == L'.' || extra.find(character) != extra.npos;
    };
    return !text.empty() && !text.starts_with(L'.') && !text.ends_with(L'.') && text.find(L"..") == text.npos &&
           std::ranges::all_of(text, isAllowed);
}

bool IsMailDomain(std::wstring_view domain)
{
    constexpr std::size_t kShortestTopLevel = 2;
    constexpr std::size_t kLongestTopLevel = 4;

    if (domain.ends_with(L'.'))
    {
        domain.remove_suffix(1);
    }
    const std::size_t lastDot = domain.rfind(L'.');
    if (lastDot == domain.npos || !IsDottedName(domain, L"-"))
    {
        return false;
    }
    const std::wstring_view topLevel = domain.substr(lastDot + 1);
    return topLevel.size() >= kShortestTopLevel && topLevel.size() <= kLongestTopLevel &&
           std::ranges::all_of(topLevel, IsLetter);
}

WideString DropRepeatedChunks(std::wstring_view text, std::size_t chunkSize)
{
    WideString kept;
    std::wstring_view previous;
    for (std::size_t start = 0; start < text.size(); start += chunkSize)
    {
        const std::wstring_view chunk = text.substr(start, chunkSize);
        if (chunk != previous)
        {
            kept += chunk;
        }
        previous = chunk;
    }
    return kept;
}

/// "abab" is no harder to guess than "ab".
std::size_t LengthWithoutRepetitions(std::wstring_view password)
{
    WideString text(password);
    for (std::size_t chunkSize = 1; chunkSize < text.size();)
    {
        WideString shorter = DropRepeatedChunks(text, chunkSize);
        if (shorter.size() == text.size())
        {
            ++chunkSize;
        }
        text = std::move(shorter);
    }
    return text.size();
}

WideString QuoteForJson(std::wstring_view text)
{
    WideString quoted = L"\"";
    for (const wchar_t character : text)
    {
        if (character >= 0 && character < L' ')
        {
            quoted += Format(L"\\u%04x", character);
            continue;
        }
        if (character == L'"' || character == L'\\')
        {
            quoted += L'\\';
        }
        quoted += character;
    }
    return quoted + L'"';
}

std::optional<WideString> ToJson(const VariantType& value)
{
    switch (value.GetType())
    {
    case VariantType::TYPE_BOOLEAN:
        return value.AsBool() ? L"true" : L"false";
    case VariantType::TYPE_INT32:
        return std::to_wstring(value.AsInt32());
    case VariantType::TYPE_STRING:
        return QuoteForJson(StringToWString(value.AsString()));
    case VariantType::TYPE_WIDE_STRING:
        return QuoteForJson(value.AsWideString());
    default:
        return std::nullopt;
    }
}
} // namespace

bool Helpers::ValidateEmail(std::wstring_view text, std::size_t minLength, std::size_t maxLength)
{
    const std::size_t at = text.find(L'@');
    return text.size() >= minLength && text.size() <= maxLength && at != text.npos &&
           IsDottedName(text.substr(0, at), L"-_") && IsMailDomain(text.substr(at + 1));
}

bool Helpers::ValidateAlphaNumWith_(std::wstring_view text, std::size_t minLength, std::size_t maxLength)
{
    return text.size() >= minLength && text.size() <= maxLength && std::ranges::all_of(text, IsNameCharacter);
}

bool Helpers::ValidatePasswordComplexity(std::wstring_view password, PasswordComplexityLevel& level)
{
    if (password.empty())
    {
        level = PASSWORD_EMPTY;
        return false;
    }

    const bool hasLower = std::ranges::any_of(password, IsLower);
    const bool hasUpper = std::ranges::any_of(password, IsUpper);
    const bool hasDigit = std::ranges::any_of(password, IsDigit);
    const bool hasUnderscore = password.find(L'_') != password.npos;

    // The underscore stands in for punctuation, and counts as ten characters.
    const int alphabet = 26 * hasLower + 26 * hasUpper + 10 * hasDigit + 10 * hasUnderscore;
    const double combinations = std::pow(alphabet, LengthWithoutRepetitions(password));
    const double thresholds[] = {std::pow(36, 7), std::pow(62, 8), std::pow(72, 9)};
    const auto reached = std::ranges::count_if(thresholds, [&](double least) { return combinations >= least; });
    level = static_cast<PasswordComplexityLevel>(PASSWORD_WEAK + reached);

    return hasLower && hasUpper && hasDigit;
}

void Helpers::MakeValidNickname(std::wstring_view source, WideString& nickname)
{
    const PcreUtils::Pattern foreignLetter(R"(((?=[^a-zA-Z])[\p{L}]))");
    Vector<PcreUtils::MatchResult> matches;
    if (source.empty() || PcreUtils::Match(foreignLetter, UTF8Utils::EncodeToUTF8(source), matches))
    {
        nickname.clear();
        return;
    }

    nickname = source;
    std::ranges::replace_if(nickname, [](wchar_t character) { return !IsNameCharacter(character); }, L'_');
    if (IsLower(nickname.front()))
    {
        nickname.front() += L'A' - L'a';
    }
}

String Helpers::GenerateDemoLoginEmail()
{
    constexpr int kDigitCount = 16;
    String login = "demo_";
    for (int i = 0; i < kDigitCount; ++i)
    {
        login += kDigits[Random::RandBelow(kDigits.size())];
    }
    return login + "@" + DeploymentSettings::Get("demoMailDomain");
}

String Helpers::GenerateDemoPassword()
{
    constexpr std::size_t kLength = 32;
    constexpr std::string_view kKinds[] = {kDigits, kLowerCase, kUpperCase};
    String password(kLength, ' ');
    for (char& character : password)
    {
        const std::string_view kind = kKinds[SecureRandom::Below(std::size(kKinds))];
        character = kind[SecureRandom::Below(static_cast<uint32>(kind.size()))];
    }
    return password;
}

WideString Helpers::DictionaryToJSON(const Map<String, VariantType>& dictionary)
{
    WideString members;
    for (const auto& [name, value] : dictionary)
    {
        if (const std::optional<WideString> json = ToJson(value))
        {
            members += (members.empty() ? L"" : L", ") + QuoteForJson(StringToWString(name)) + L": " + *json;
        }
    }
    return L"{" + members + L"}";
}

WideString Helpers::Utf8ToWString(std::string_view text)
{
    return UTF8Utils::EncodeToWideString(text);
}

float Helpers::CalcVectorAngle(const Vector2& a, const Vector2& b)
{
    const float angle = std::atan2(b.y, b.x) - std::atan2(a.y, a.x);
    if (angle < -kPi)
    {
        return angle + kTwoPi;
    }
    return angle > kPi ? angle - kTwoPi : angle;
}

bool Helpers::IsNan(float value)
{
    return std::isnan(value);
}
