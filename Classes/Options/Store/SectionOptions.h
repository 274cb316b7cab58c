#pragma once

#include "Classes/Options/Store/BaseOptions.h"
#include "Classes/Options/Store/OptionsStoreType.h"

#include <string>

/// A flat store of the player's own settings, whose values travel as texts to the local file and to the server.
class SectionOptions : public BaseOptions<std::string>
{
public:
    const Pelma::VariantType* GetValue(const std::string& name) const override;
    /// Refreshes no cached value and tells nobody.
    void SetValue(const std::string& name, const Pelma::VariantType& value) override;

    /// "true", "-9", "0.500000", or the chosen text of a combo.
    std::string GetValueAsString(const std::string& name) const;
    /// The value already held decides how the text is read. Unknown names and choices are ignored.
    void SetValueFromString(const std::string& name, const std::string& text);

    /// Adds the options that are kept in that kind of section.
    void SaveToMap(OptionTexts& section, OptionsStoreType type) const;

protected:
    virtual OptionsStoreType GetStoreType(const std::string& name) const;

    /// Takes the entries that belong in that kind of section.
    void ReadTexts(const OptionTexts& section, OptionsStoreType type);

    const Pelma::RefPtr<Pelma::KeyedArchive> values = Pelma::MakeRef<Pelma::KeyedArchive>();
};
