/*
 * Holds the strings of the current language in one locked state and looks them up by key. Init
 * loads the English table and lays that of the current locale over it. The setters for directory
 * and locale only store their value, so strings change when Init runs after them. A key without a
 * text is returned as its own text, and the lookups that are not quiet also report it.
 */
#include "Engine/Core/Strings/LocalizationSystem.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/UTF8Utils.h"

#include <cstdlib>
#include <mutex>

namespace Pelma
{
namespace
{
constexpr const char* kFallbackLocale = "en";

using StringTable = std::map<WideString, WideString, std::less<>>;

// What Reset puts back to its defaults. An empty currentLocale means that the device's locale is
// followed, and an empty deviceLocale that the environment is asked.
struct Settings
{
    FilePath directory = "~res:/Strings/";
    String deviceLocale;
    String currentLocale;
    StringTable strings;
};

// The mutex stands outside Settings, so that Reset can assign the settings as a whole while
// holding it.
struct State
{
    std::mutex mutex;
    Settings settings;
};

// Runs the action under the lock and returns its result by value, so no reference to the settings
// gets out. The mutex is not recursive: an action that called another method taking the lock would
// deadlock.
template <class Action>
auto WithSettings(Action action)
{
    State& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    return action(state.settings);
}

String LocaleFromEnvironment()
{
    // In POSIX order of precedence, where a variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
        {
            return value;
        }
    }
    return {};
}

// The endings that follow "/" in a key. The form for other numbers has none, as it is stored under
// the plain key. PluralCategory must return only these or an empty text.
constexpr const wchar_t* kPluralCategories[] = {L"zero", L"one", L"two", L"few", L"many"};

void LoadStrings(const FilePath& path, StringTable& strings)
{
    for (const YamlNode& entry : YamlParser::Load(path))
    {
        // A key that occurs twice keeps its last text.
        strings[UTF8Utils::EncodeToWideString(entry.GetKey())] = entry.AsWString();
    }
}

/// The texts of a language over those of English, without the English forms of a text that the language words in
/// its own way.
void LoadOver(const FilePath& path, StringTable& strings)
{
    StringTable own;
    LoadStrings(path, own);
    for (const auto& [key, text] : own)
    {
        for (const wchar_t* category : kPluralCategories)
        {
            // If a language has "apples" but no "apples/one", the English "apples/one" has to go,
            // or a count of 1 would show English. The language's own plural forms are in the other
            // table and survive.
            strings.erase(key + L"/" + category);
        }
    }
    // Merging moves over only the keys that the language lacks, so its own texts win.
    own.merge(strings);
    strings = std::move(own);
}

/// The category of a count in a language, as "one"; "" for the form of any other number.
const wchar_t* PluralCategory(std::string_view locale, int64 count)
{
    const int64 n = count < 0 ? -count : count;
    if (locale.starts_with("ar"))
    {
        // Arabic goes by the last two digits from 3 on: 103 gives 3 and is "few", 111 gives 11 and
        // is "many", and 100 to 102 take the plain form.
        const int64 tens = n % 100;
        return n == 0                    ? L"zero"
               : n == 1                  ? L"one"
               : n == 2                  ? L"two"
               : tens >= 3 && tens <= 10 ? L"few"
               : tens >= 11              ? L"many"
                                         : L"";
    }
    // Other languages get a form of their own only for 1, and for -1 as the sign is dropped.
    return n == 1 ? L"one" : L"";
}
} // namespace

void LocalizationSystem::SetDirectory(const FilePath& directory)
{
    WithSettings([&](Settings& settings) { settings.directory = directory.AsDirectory(); });
}

void LocalizationSystem::SetCurrentLocale(std::string_view locale)
{
    WithSettings([&](Settings& settings) { settings.currentLocale = locale; });
}

String LocalizationSystem::GetCurrentLocale()
{
    // The lock is released before GetDeviceLocale, which takes it again.
    const String locale = WithSettings([](Settings& settings) { return settings.currentLocale; });
    return locale.empty() ? GetDeviceLocale() : locale;
}

// Files are read into a local table without the lock, and the finished table is moved in at the
// end. Lookups on other threads see the old strings until then, never a half-loaded table.
void LocalizationSystem::Init()
{
    const FilePath directory = WithSettings([](Settings& settings) { return settings.directory; });
    StringTable strings;
    LoadStrings(directory + kFallbackLocale + ".yaml", strings);
    if (const String locale = GetCurrentLocale(); locale != kFallbackLocale)
    {
        LoadOver(directory + locale + ".yaml", strings);
    }
    WithSettings([&](Settings& settings) { settings.strings = std::move(strings); });
}

void LocalizationSystem::Reset()
{
    WithSettings([](Settings& settings) { settings = {}; });
}

String LocalizationSystem::GetDeviceLocale()
{
    String locale = WithSettings([](Settings& settings) { return settings.deviceLocale; });
    if (locale.empty())
    {
        locale = LocaleFromEnvironment();
    }
    // "C", "POSIX" and names such as "C.UTF-8" stand for no language, so they lead to English,
    // whether set by a call or found in the environment.
    const bool namesNoLanguage = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    return namesNoLanguage ? kFallbackLocale : locale;
}

void LocalizationSystem::SetDeviceLocale(std::string_view locale)
{
    WithSettings([&](Settings& settings) { settings.deviceLocale = locale; });
}

std::optional<WideString> LocalizationSystem::FindLocalizedString(std::wstring_view key)
{
    // The text is copied under the lock, because a later Init may replace the table.
    return WithSettings([&](Settings& settings) {
        const auto found = settings.strings.find(key);
        return found == settings.strings.end() ? std::nullopt : std::optional(found->second);
    });
}

WideString LocalizationSystem::GetLocalizedString(std::wstring_view key)
{
    if (std::optional<WideString> text = FindLocalizedString(key))
    {
        return std::move(*text);
    }
    // An empty key is returned as empty text without a report.
    if (!key.empty())
    {
        ContentProblems::Report("string", UTF8Utils::EncodeToUTF8(key));
    }
    return WideString(key);
}

WideString LocalizationSystem::GetLocalizedString(std::string_view key)
{
    return GetLocalizedString(UTF8Utils::EncodeToWideString(key));
}

// Tries the counted form first and the plain key after it: for "apples" and 1 in English,
// "apples/one" and then "apples". A missing counted form is not reported, only a missing plain
// key.
WideString LocalizationSystem::GetLocalizedPlural(std::string_view key, int64 count)
{
    const WideString wideKey = UTF8Utils::EncodeToWideString(key);
    if (const wchar_t* category = PluralCategory(GetCurrentLocale(), count); *category != L'\0')
    {
        if (std::optional<WideString> form = FindLocalizedString(wideKey + L"/" + category))
        {
            return std::move(*form);
        }
    }
    return GetLocalizedString(wideKey);
}

WideString LocalizationSystem::GetLocalizedStringQuiet(std::wstring_view key)
{
    return FindLocalizedString(key).value_or(WideString(key));
}

WideString LocalizationSystem::GetLocalizedStringQuiet(std::string_view key)
{
    return GetLocalizedStringQuiet(UTF8Utils::EncodeToWideString(key));
}

Map<WideString, WideString> LocalizationSystem::GetStringsForCurrentLocale()
{
    return WithSettings([](Settings& settings) {
        // A copy taken under the lock, so later loads do not change it.
        return Map<WideString, WideString>(settings.strings.begin(), settings.strings.end());
    });
}
} // namespace Pelma
