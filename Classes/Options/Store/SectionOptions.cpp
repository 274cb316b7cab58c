/*
 * Translates typed option values to text and back, with the type already held in the archive
 * steering both directions. SaveToMap and ReadTexts go through a whole section and ask
 * GetStoreType, name by name, which options take part. An option must therefore hold a value of
 * the right type before its text is read.
 */
#include "Classes/Options/Store/SectionOptions.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>
#include <cmath>

using Pelma::VariantType;

namespace
{
// A text that parses to an infinity or NaN becomes 0, so neither gets into the archive this way.
float ParseFiniteFloat(const std::string& text)
{
    const float value = Pelma::LeadingFloat(text);
    return std::isfinite(value) ? value : 0.0f;
}
} // namespace

const VariantType* SectionOptions::GetValue(const std::string& name) const
{
    return values->GetVariant(name);
}

void SectionOptions::SetValue(const std::string& name, const VariantType& value)
{
    values->SetVariant(name, value);
}

std::string SectionOptions::GetValueAsString(const std::string& name) const
{
    const VariantType* value = GetValue(name);
    // A missing name is handled like a value without a type and gives an empty text.
    switch (value ? value->GetType() : VariantType::TYPE_NONE)
    {
    case VariantType::TYPE_KEYED_ARCHIVE:
        return GetSelectedComboString(name);
    case VariantType::TYPE_BOOLEAN:
        return value->AsBool() ? "true" : "false";
    case VariantType::TYPE_INT32:
        return Pelma::Format("%i", value->AsInt32());
    case VariantType::TYPE_FLOAT:
        // Six decimals are kept, so 0.1234567 is written as "0.123457".
        return Pelma::Format("%f", value->AsFloat());
    default:
        return {};
    }
}

void SectionOptions::SetValueFromString(const std::string& name, const std::string& text)
{
    const VariantType* value = GetValue(name);
    switch (value ? value->GetType() : VariantType::TYPE_NONE)
    {
    case VariantType::TYPE_KEYED_ARCHIVE:
    {
        const std::vector<std::string> choices = GetComboStrings(name);
        // The position of the text is what gets selected: among "low" and "high", the text "high"
        // selects index 1.
        if (const auto chosen = std::ranges::find(choices, text); chosen != choices.end())
        {
            SetSelectedComboIndex(name, static_cast<std::int32_t>(chosen - choices.begin()));
        }
        break;
    }
    case VariantType::TYPE_BOOLEAN:
        // Anything but the exact text "true" turns the option off, "1" and "True" included.
        Set(name, text == "true");
        break;
    case VariantType::TYPE_INT32:
        Set(name, Pelma::LeadingInt(text));
        break;
    case VariantType::TYPE_FLOAT:
        Set(name, ParseFiniteFloat(text));
        break;
    default:
        break;
    }
}

void SectionOptions::SaveToMap(OptionTexts& section, OptionsStoreType type) const
{
    for (const auto& [name, value] : values->GetEntries())
    {
        if (GetStoreType(name) == type)
        {
            section[name] = GetValueAsString(name);
        }
    }
}

// Unless a subclass overrides this, saving or reading any other type of section touches no option.
OptionsStoreType SectionOptions::GetStoreType(const std::string&) const
{
    return OPTIONS_STORE_DEVICE_KIND;
}

void SectionOptions::ReadTexts(const OptionTexts& section, OptionsStoreType type)
{
    for (const auto& [name, text] : section)
    {
        if (GetStoreType(name) == type)
        {
            SetValueFromString(name, text);
        }
    }
}
