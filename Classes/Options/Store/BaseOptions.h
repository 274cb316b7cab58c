#pragma once

#include "Engine/Core/Data/KeyedArchive.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

/// Typed reading, shared by every store of options. A value is a primitive or a combo: an archive that holds a list
/// of texts and the index of the chosen one. Values never convert: an int32 asked for as a float is not there.
/// Instantiated for `OptionKey` and `std::string`.
template <typename Key>
class BaseOptions
{
public:
    virtual ~BaseOptions() = default;

    /// Null when absent. For a combo, its archive.
    virtual const Pelma::VariantType* GetValue(const Key& key) const = 0;
    /// Null when absent or of another type.
    virtual const Pelma::VariantType* GetPrimitiveOfType(const Key& key, Pelma::VariantType::eVariantType type) const;
    virtual void SetValue(const Key& key, const Pelma::VariantType& value) = 0;

    /// A bool, int32, float, string or colour; false, zero, empty or white when the option is not one.
    template <typename T>
    T Get(const Key& key) const
    {
        const Pelma::VariantType* value = GetPrimitiveOfType(key, Pelma::VariantType(T()).GetType());
        return value ? Unwrap<T>(*value) : T();
    }

    template <typename T>
    void Set(const Key& key, const T& value)
    {
        SetValue(key, Pelma::VariantType(value));
    }

    static bool IsComboOption(const Pelma::KeyedArchive* node);
    static Pelma::RefPtr<Pelma::KeyedArchive> CreateComboKeyedArchive(const std::vector<std::string>& choices,
                                                                      std::int32_t selected);

    // For an option that is not a combo these give nothing, the empty text and 0, and change nothing.
    std::vector<std::string> GetComboStrings(const Key& key) const;
    std::string GetSelectedComboString(const Key& key) const;
    std::int32_t GetSelectedComboIndex(const Key& key) const;
    void SetSelectedComboIndex(const Key& key, std::int32_t index);

private:
    template <typename T>
    static T Unwrap(const Pelma::VariantType& value)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            return value.AsBool();
        }
        else if constexpr (std::is_same_v<T, std::int32_t>)
        {
            return value.AsInt32();
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            return value.AsFloat();
        }
        else if constexpr (std::is_same_v<T, Pelma::Color>)
        {
            return value.AsColor();
        }
        else
        {
            return value.AsString();
        }
    }

    Pelma::KeyedArchive* GetCombo(const Key& key) const;
};
