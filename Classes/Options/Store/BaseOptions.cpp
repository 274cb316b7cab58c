/*
 * Reads and edits combo options, which are stored as an archive with a type mark, numbered texts,
 * their count and the selected index. The four combo accessors go through GetCombo, which checks
 * the variant type and then the mark, so an ordinary archive counts as no combo. Writer and
 * readers share ChoiceKey and must agree on numbering from zero.
 */
#include "Classes/Options/Store/BaseOptions.h"

#include "Classes/Options/Store/OptionKey.h"
#include "Engine/Core/Strings/Format.h"

#include <algorithm>

using Pelma::KeyedArchive;
using Pelma::VariantType;

namespace
{
constexpr char kType[] = "type";
constexpr char kComboType[] = "combo";
constexpr char kCount[] = "count";
constexpr char kSelected[] = "selected";

std::string ChoiceKey(std::int32_t index)
{
    return Pelma::Format("value%d", index);
}
} // namespace

template <typename Key>
const VariantType* BaseOptions<Key>::GetPrimitiveOfType(const Key& key, VariantType::eVariantType type) const
{
    const VariantType* value = GetValue(key);
    return value && value->GetType() == type ? value : nullptr;
}

template <typename Key>
bool BaseOptions<Key>::IsComboOption(const KeyedArchive* node)
{
    return node && node->GetString(kType) == kComboType;
}

template <typename Key>
Pelma::RefPtr<KeyedArchive> BaseOptions<Key>::CreateComboKeyedArchive(const std::vector<std::string>& choices,
                                                                      std::int32_t selected)
{
    auto combo = Pelma::MakeRef<KeyedArchive>();
    combo->SetString(kType, kComboType);
    std::int32_t count = 0;
    for (const std::string& choice : choices)
    {
        // Two choices become "value0" and "value1", and the counter ends at 2, which is then
        // stored as the count.
        combo->SetString(ChoiceKey(count++), choice);
    }
    combo->SetInt32(kCount, count);
    combo->SetInt32(kSelected, selected);
    return combo;
}

// The archive comes back writable although the method is const; SetSelectedComboIndex relies on
// that.
template <typename Key>
KeyedArchive* BaseOptions<Key>::GetCombo(const Key& key) const
{
    const VariantType* value = GetPrimitiveOfType(key, VariantType::TYPE_KEYED_ARCHIVE);
    return value && IsComboOption(value->AsKeyedArchive()) ? value->AsKeyedArchive() : nullptr;
}

template <typename Key>
std::vector<std::string> BaseOptions<Key>::GetComboStrings(const Key& key) const
{
    std::vector<std::string> choices;
    if (const KeyedArchive* combo = GetCombo(key))
    {
        // A damaged file may claim billions of choices.
        const auto count = std::min(combo->GetInt32(kCount), static_cast<std::int32_t>(combo->Count()));
        for (std::int32_t index = 0; index < count; ++index)
        {
            // The bound above also covers the type, count and selected entries, so an index may
            // have no text; such keys are skipped.
            if (const VariantType* choice = combo->GetVariant(ChoiceKey(index)))
            {
                choices.push_back(choice->AsString());
            }
        }
    }
    return choices;
}

template <typename Key>
std::string BaseOptions<Key>::GetSelectedComboString(const Key& key) const
{
    const KeyedArchive* combo = GetCombo(key);
    return combo ? combo->GetString(ChoiceKey(combo->GetInt32(kSelected))) : std::string();
}

template <typename Key>
std::int32_t BaseOptions<Key>::GetSelectedComboIndex(const Key& key) const
{
    const KeyedArchive* combo = GetCombo(key);
    return combo ? combo->GetInt32(kSelected) : 0;
}

template <typename Key>
void BaseOptions<Key>::SetSelectedComboIndex(const Key& key, std::int32_t index)
{
    if (KeyedArchive* combo = GetCombo(key))
    {
        // Changes the archive in place, without going through SetValue. The caller picks an index
        // that lies within the list.
        combo->SetInt32(kSelected, index);
    }
}

// The member bodies live in this .cpp, so another key type needs its own line here to link.
template class BaseOptions<OptionKey>;
template class BaseOptions<std::string>;
