#pragma once

#include "Engine/Core/Files/FilePath.h"

#include <optional>

namespace Pelma
{
/// The texts of the current language, from "<directory><locale>.yaml": a flat map of key to text.
/// What a language lacks is taken from English. Thread-safe.
///
/// A text that counts something may have forms by the number, as keys of their own: "<key>/one" beside "<key>",
/// which is the form for any other number. The categories are "zero", "one", "two", "few" and "many", and which a
/// number falls into depends on the language. A language that gives a text without forms is not given English ones.
class LocalizationSystem
{
public:
    /// "~res:/Strings/" by default.
    static void SetDirectory(const FilePath& directory);
    /// The device's locale until it is set. Takes effect on the texts at the next `Init`.
    static void SetCurrentLocale(std::string_view locale);
    static String GetCurrentLocale();
    /// Whether the current language is Arabic, the only one that is written from right to left.
    static bool IsRightToLeft() { return GetCurrentLocale() == "ar"; }
    /// Loads the texts.
    static void Init();
    /// Back to the state at program start.
    static void Reset();

    /// Such as "en", "en_US" or "pt_BR.UTF-8"; from the environment unless it was set.
    static String GetDeviceLocale();
    static void SetDeviceLocale(std::string_view locale);

    /// An unknown key gives the key itself and is reported as a content problem. A narrow key is UTF-8.
    static WideString GetLocalizedString(std::wstring_view key);
    static WideString GetLocalizedString(std::string_view key);
    /// The same with no report, for text that may or may not be a key.
    static WideString GetLocalizedStringQuiet(std::wstring_view key);
    static WideString GetLocalizedStringQuiet(std::string_view key);
    static std::optional<WideString> FindLocalizedString(std::wstring_view key);
    /// The form of the text for this number; an unknown key as with `GetLocalizedString`.
    static WideString GetLocalizedPlural(std::string_view key, int64 count);

    static Map<WideString, WideString> GetStringsForCurrentLocale();
};

inline WideString LocalizedString(std::wstring_view key)
{
    return LocalizationSystem::GetLocalizedString(key);
}

inline WideString LocalizedString(std::string_view key)
{
    return LocalizationSystem::GetLocalizedString(key);
}

inline WideString LocalizedPlural(std::string_view key, int64 count)
{
    return LocalizationSystem::GetLocalizedPlural(key, count);
}
} // namespace Pelma
