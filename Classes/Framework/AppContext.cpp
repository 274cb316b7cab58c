/*
 * Holds the Facebook bridge and the language code for server texts. The code starts as "en";
 * LocaleChanged replaces it with the LANGUAGE_CODE string of the current locale, or with "en"
 * again when that string is missing.
 */
#include "Classes/Framework/AppContext.h"

#include "Classes/Facebook/FacebookBridge.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

namespace
{
constexpr char kFallbackLanguageCode[] = "en";
}

AppContext::AppContext()
    : facebookBridge(MakeRef<FacebookBridge>())
    , serverLanguageCode(kFallbackLanguageCode)
{
}

AppContext::~AppContext() = default;

void AppContext::LocaleChanged()
{
    const std::optional<WideString> code = LocalizationSystem::FindLocalizedString(L"LANGUAGE_CODE");
    serverLanguageCode = code ? UTF8Utils::EncodeToUTF8(*code) : kFallbackLanguageCode;
}
