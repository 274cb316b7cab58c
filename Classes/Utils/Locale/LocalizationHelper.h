#pragma once

#include "Classes/Utils/Locale/DeviceLocale.h"
#include "Engine/Core/Base/Singleton.h"

#include <array>

namespace Pelma
{
class FilePath;
class YamlNode;
} // namespace Pelma

/// Chooses the language of each kind of content from the device's locale and the player's realm.
/// "~res:/LocalizationHelper.yaml" holds the rules and describes them. Main thread only.
class LocalizationHelper final : public Pelma::Singleton<LocalizationHelper>
{
public:
    enum LOCALE_TYPE
    {
        GAME_LOCALE = 0,
        SOUND_LOCALE = 1,
        /// Also of the support pages.
        NEWS_LOCALE = 2,
        PAYMENT_LOCALE = 3,
        LOCALE_TYPE_COUNT
    };

    /// Reads the rules that apply to the device's locale.
    void Init(const Pelma::FilePath& rulesFile);

    /// The rule for the realm, else the default rule, else the device's own language.
    const Pelma::String& GetLocale(LOCALE_TYPE type) const;
    void SetRealm(std::string_view newRealm) { realm = newRealm; }
    /// Replaces the language that is used where no rule applies. The rules stay.
    void SetDefaultLocale(std::string_view locale);

private:
    void ParseRealmRules(const Pelma::FilePath& rulesFile);
    void ReadYamlNode(const Pelma::YamlNode& node);
    void ReadDefaults(const Pelma::YamlNode& node);
    void ReadItem(const Pelma::YamlNode& node, LOCALE_TYPE type);

    std::array<Pelma::Map<Pelma::String, Pelma::String>, LOCALE_TYPE_COUNT> rules; // realm to locale
    DeviceLocale deviceLocale;
    Pelma::String realm = "en";
};
