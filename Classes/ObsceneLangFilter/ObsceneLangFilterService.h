#pragma once

#include "Engine/Core/Base/Singleton.h"

#include <memory>
#include <string>
#include <vector>

class DNDictionary;
class OLDictionary;

/// Censors chat text: obscene words from the dictionaries of the current realm, and links to other sites. Each
/// censored word or span becomes one "*" per code point.
class ObsceneLangFilterService final : public Pelma::Singleton<ObsceneLangFilterService>
{
public:
    /// Loads the domain names at once.
    ObsceneLangFilterService();
    ~ObsceneLangFilterService() override;

    /// Replaces the word dictionaries with those of the current region's realm.
    void ReloadDictionariesByRegion();
    /// The same for a realm given by name.
    void ReloadDictionariesForRealm(const std::string& realm);

    std::string FilterString(const std::string& text, bool filterObscene, bool filterDomains) const;

    /// The realm whose word dictionaries are loaded; empty before the first reload.
    const std::string& GetCurrentRealm() const { return currentRealm; }

private:
    std::vector<std::unique_ptr<OLDictionary>> dictionaries;
    std::string currentRealm;
    std::unique_ptr<DNDictionary> dnDictionary;
};
