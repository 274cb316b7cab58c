#include "Classes/Utils/Locale/DeviceLocale.h"

#include "Engine/Core/Base/Logger.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr std::size_t kLanguageLength = 2;
constexpr std::size_t kScriptLength = 4;

/// `rest` is what follows the language and its separator.
void ReadScriptAndRegion(std::string_view rest, DeviceLocale& locale)
{
    const std::size_t dash = rest.find('-');
    const std::size_t end = std::min(rest.find('.'), dash != rest.npos ? dash : rest.find('_'));
    const std::string_view first = rest.substr(0, end);
    if (first.size() != kScriptLength)
    {
        locale.region = first;
        return;
    }

    locale.script = first;
    if (end != rest.npos)
    {
        rest.remove_prefix(end + 1);
        locale.region = rest.substr(0, rest.find('.'));
    }
}

std::string_view ChineseScriptOf(std::string_view region)
{
    if (region.empty() || region == "CN")
    {
        return "Hans";
    }
    return region == "TW" ? "Hant" : "";
}
} // namespace

bool DeviceLocale::ParseLocale(std::string_view text)
{
    *this = {.lang = "en", .script = "", .region = "", .source = String(text), .code = "en"};
    if (source.size() < kLanguageLength)
    {
        Logger::Error(
            "DeviceLocale::ParseLocale failed to parse locale %s reset to default (lang=%s, script=%s, region=%s)",
            source, lang, script, region);
        return false;
    }

    lang = source.substr(0, kLanguageLength);
    if (source.size() > kLanguageLength)
    {
        ReadScriptAndRegion(source.substr(kLanguageLength + 1), *this);
    }
    if (script.empty() && lang == "zh")
    {
        script = ChineseScriptOf(region);
        Logger::Debug("DeviceLocale::ParseLocale forced script=%s for lang=%s region=%s", script, lang, region);
    }
    code = script.empty() ? lang : lang + "-" + script;

    Logger::Debug("DeviceLocale::ParseLocale parsed locale %s (lang=%s, script=%s, region=%s)", source, lang, script,
                  region);
    return true;
}
