#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// The parts of a locale text such as "en_US", "zh-Hant-TW" or "pt_BR.UTF-8".
struct DeviceLocale
{
    /// False, and English, for a text too short to name a language.
    bool ParseLocale(std::string_view text);

    Pelma::String lang = "en";
    Pelma::String script;
    Pelma::String region;
    /// The whole text.
    Pelma::String source;
    /// What the game calls this locale: "en", "zh-Hans".
    Pelma::String code = "en";
};
