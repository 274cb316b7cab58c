#pragma once

#include "Classes/ObsceneLangFilter/OLDictionaryBase.h"

#include <memory>

/// Domain names of other sites: a word that starts with one, with or without a scheme and "www.", is censored whole.
class DNDictionary final : public OLDictionaryBase
{
public:
    explicit DNDictionary(const std::string& path);

    void Load(const std::string& path) override;
    void FilterWord(std::string& word) override;

private:
    std::vector<std::unique_ptr<PcreUtils::Pattern>> domains; // an entry that did not compile is null
};
