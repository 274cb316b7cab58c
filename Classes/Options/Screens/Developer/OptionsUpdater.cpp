/*
 * Turns the options store into rows of a property list and carries values both ways.
 * CreateFromOptions walks the store's entries, picks a row type from each value and records in the
 * registry which option a row's text stands for. From then on the text is the link:
 * UpdateProperties goes through the registry to show stored values, and the list's callbacks look
 * up the key to write an edit back. Values are read from the store each time, so no copy here can
 * go stale.
 */
#include "Classes/Options/Screens/Developer/OptionsUpdater.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"

#include <cmath>

using namespace Pelma;

namespace
{
// Key of the chosen item's index inside a combo option's archive; a missing entry is read as 0,
// the first item.
constexpr char kComboSelected[] = "selected";

GameOptions& Store()
{
    return *GameOptions::Instance();
}

// Quiet reads: the dialog lists whatever the store holds, and an option of another kind is no content problem.
const VariantType* Value(const OptionKey& key)
{
    return GameOptions::ExtractValue(Store().GetOption(key));
}

// Null when the option has no value or one of another type, so callers can use the matching As
// method without a check of their own.
const VariantType* Typed(const OptionKey& key, VariantType::eVariantType type)
{
    const VariantType* value = Value(key);
    return value && value->GetType() == type ? value : nullptr;
}

// The type tag comes from wrapping a default T in a VariantType, so the expected type cannot drift
// from T. A missing or differently typed value yields T(), such as false or 0. The final branch is
// meant for strings; another T needs its own branch.
template <typename T>
T Stored(const OptionKey& key)
{
    const VariantType* value = Typed(key, VariantType(T()).GetType());
    if (!value)
    {
        return T();
    }
    if constexpr (std::is_same_v<T, bool>)
    {
        return value->AsBool();
    }
    else if constexpr (std::is_same_v<T, std::int32_t>)
    {
        return value->AsInt32();
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return value->AsFloat();
    }
    else if constexpr (std::is_same_v<T, Color>)
    {
        return value->AsColor();
    }
    else
    {
        return value->AsString();
    }
}
} // namespace

OptionsUpdater::OptionsUpdater(PropertyList* propertyList)
    : list(propertyList)
{
    if (list)
    {
        list->SetDelegate(this);
    }
}

OptionsUpdater::~OptionsUpdater()
{
    // The list can outlive the updater through other references, so the delegate is withdrawn
    // before this object goes.
    if (list)
    {
        list->SetDelegate(nullptr);
    }
}

void OptionsUpdater::CreateFromOptions()
{
    if (!list)
    {
        return;
    }
    // Device options go first because the registry keeps the first key of a text: when both sets
    // share a text, KeyOf returns the device option.
    CreateFromOptionsGroup({}, Store().GetOptionsData(), false);
    CreateFromOptionsGroup({}, Store().GetGlobalOptionsData(), true);
}

// A range turns both whole and fractional numbers into sliders and has no effect on other types.
// An archive is either a combo or a group, and IsComboOption decides which.
OptionsUpdater::Kind OptionsUpdater::KindOf(const VariantType& value, bool hasRange)
{
    switch (value.GetType())
    {
    case VariantType::TYPE_BOOLEAN:
        return Kind::Bool;
    case VariantType::TYPE_INT32:
        return hasRange ? Kind::Slider : Kind::Int;
    case VariantType::TYPE_FLOAT:
        return hasRange ? Kind::Slider : Kind::Float;
    case VariantType::TYPE_STRING:
        return Kind::String;
    case VariantType::TYPE_KEYED_ARCHIVE:
        return GameOptions::IsComboOption(value.AsKeyedArchive()) ? Kind::Combo : Kind::Group;
    case VariantType::TYPE_COLOR:
        return Kind::Color;
    default:
        return Kind::None;
    }
}

void OptionsUpdater::CreateFromOptionsGroup(const std::string& group, const KeyedArchive::Entries& options, bool global)
{
    // Groups are collected and handled after the loop, so that ungrouped options are all listed
    // before the first section is opened. The archive pointers are borrowed from the store, which
    // must not change while the rows are being made.
    std::map<OptionKey, const KeyedArchive*> subgroups;
    for (const auto& [name, entry] : options)
    {
        const OptionKey key{name, group, global};
        // A group has no "value" of its own; its archive stands for it.
        const VariantType* value = Value(key);
        if (!value)
        {
            value = &entry;
        }
        if (value->GetType() == VariantType::TYPE_NONE || Store().IsOptionHidden(key))
        {
            continue;
        }

        // The text is the row's label and its registry key. An option "volume" in the group
        // "sound" becomes "sound.volume", so it does not collide with an ungrouped "volume".
        const std::string text = group.empty() ? name : Format("%s.%s", group.c_str(), name.c_str());
        const OptionInfo info = Store().GetInfo(key);
        // Works for the row types whose add method takes a text and a flag. Sliders and combos
        // have other signatures and are added separately.
        const auto add = [&](void (PropertyList::*addProperty)(const std::string&, int)) {
            if (TryAddProperty(text, key))
            {
                (list.Get()->*addProperty)(text, PropertyList::EDITABLE);
            }
        };
        switch (KindOf(*value, info.hasRange))
        {
        case Kind::Bool:
            add(&PropertyList::AddBoolProperty);
            break;
        case Kind::Int:
            add(&PropertyList::AddIntProperty);
            break;
        case Kind::Float:
            add(&PropertyList::AddFloatProperty);
            break;
        case Kind::String:
            add(&PropertyList::AddStringProperty);
            break;
        case Kind::Color:
            add(&PropertyList::AddColorProperty);
            break;
        case Kind::Slider:
            if (TryAddProperty(text, key))
            {
                list->AddSliderProperty(text, true);
            }
            break;
        case Kind::Combo:
            AddComboProperty(text, key);
            break;
        case Kind::Group:
            // Groups nest one level deep: the recursive call below passes a group name, so a
            // further group met there is logged and left out.
            if (!group.empty())
            {
                Logger::Error("OptionsUpdater::CreateFromOptionsGroup group %s found in group %s", name.c_str(),
                              group.c_str());
            }
            else
            {
                subgroups.emplace(key, entry.AsKeyedArchive());
            }
            break;
        case Kind::None:
            break;
        }
    }

    for (const auto& [key, archive] : subgroups)
    {
        if (!archive || Store().IsGroupHidden(key.name) || archive->IsEmpty())
        {
            continue;
        }
        const KeyedArchive::Entries& entries = archive->GetEntries();
        const bool anyVisible = std::ranges::any_of(
            entries, [&](const auto& entry) { return !Store().IsOptionHidden({entry.first, key.name, false}); });
        if (!anyVisible)
        {
            continue;
        }
        // The suffix keeps a global group apart from a device group of the same name, as in
        // "sound" and "sound - Global".
        list->AddSection(global ? Format("%s - Global", key.name.c_str()) : key.name, false);
        CreateFromOptionsGroup(key.name, entries, global);
    }
}

bool OptionsUpdater::TryAddProperty(const std::string& text, const OptionKey& key)
{
    // emplace leaves an existing entry alone. A device "volume" is registered and returns true; a
    // global "volume" after it also returns true and gets a row, but the text still maps to the
    // device key. A repeated device text returns false and gets no row.
    if (registry.emplace(text, key).second)
    {
        return true;
    }
    return key.global;
}

void OptionsUpdater::AddComboProperty(const std::string& text, const OptionKey& key)
{
    if (TryAddProperty(text, key))
    {
        list->AddComboProperty(text, Store().GetComboStrings(key), PropertyList::EDITABLE);
    }
}

// The reference points into the registry or at the emptyKey member, so it stays valid while the
// updater lives: map nodes do not move and nothing is erased. Callers depend on this when they use
// the key after changing the store.
const OptionKey& OptionsUpdater::KeyOf(const std::string& text) const
{
    const auto found = registry.find(text);
    return found == registry.end() ? emptyKey : found->second;
}

void OptionsUpdater::UpdateProperties()
{
    if (!list)
    {
        return;
    }
    // Goes by registered texts, so group headings are not visited. An option without a value at
    // this moment keeps what its row last showed.
    for (const auto& [text, key] : registry)
    {
        if (const VariantType* value = Value(key))
        {
            // The kind is worked out again from the current value instead of being remembered from
            // creation.
            Update(text, KindOf(*value, Store().GetInfo(key).hasRange));
        }
    }
}

void OptionsUpdater::Update(const std::string& text, Kind kind)
{
    switch (kind)
    {
    case Kind::Bool:
        UpdateBoolProperty(text);
        break;
    case Kind::Int:
        UpdateIntProperty(text);
        break;
    case Kind::Float:
        UpdateFloatProperty(text);
        break;
    case Kind::Slider:
        UpdateSliderProperty(text);
        break;
    case Kind::String:
        UpdateStringProperty(text);
        break;
    case Kind::Combo:
        UpdateComboProperty(text);
        break;
    case Kind::Color:
        UpdateColorProperty(text);
        break;
    case Kind::Group:
    case Kind::None:
        break;
    }
}

void OptionsUpdater::UpdateBoolProperty(const std::string& text)
{
    list->SetBoolPropertyValue(text, Stored<bool>(KeyOf(text)));
}

void OptionsUpdater::UpdateIntProperty(const std::string& text)
{
    list->SetIntPropertyValue(text, Stored<std::int32_t>(KeyOf(text)));
}

void OptionsUpdater::UpdateFloatProperty(const std::string& text)
{
    list->SetFloatPropertyValue(text, Stored<float>(KeyOf(text)));
}

void OptionsUpdater::UpdateStringProperty(const std::string& text)
{
    list->SetStringPropertyValue(text, Stored<std::string>(KeyOf(text)));
}

void OptionsUpdater::UpdateColorProperty(const std::string& text)
{
    list->SetColorPropertyValue(text, Stored<Color>(KeyOf(text)));
}

void OptionsUpdater::UpdateComboProperty(const std::string& text)
{
    const VariantType* value = Value(KeyOf(text));
    // A value that is missing or not an archive shows the first item.
    const KeyedArchive* combo =
        value && value->GetType() == VariantType::TYPE_KEYED_ARCHIVE ? value->AsKeyedArchive() : nullptr;
    list->SetComboPropertyIndex(text, combo ? combo->GetInt32(kComboSelected, 0) : 0);
}

void OptionsUpdater::UpdateSliderProperty(const std::string& text)
{
    const OptionKey& key = KeyOf(text);
    const OptionInfo info = Store().GetInfo(key);
    if (const VariantType* value = Typed(key, VariantType::TYPE_FLOAT))
    {
        list->SetSliderPropertyValue(text, info.min, info.max, value->AsFloat());
    }
    else if (const VariantType* whole = Typed(key, VariantType::TYPE_INT32))
    {
        // Sliders work in floats, so a whole value is converted; this is exact up to 16777216 in
        // either direction.
        list->SetSliderPropertyValue(text, info.min, info.max, static_cast<float>(whole->AsInt32()));
    }
}

void OptionsUpdater::OnStringPropertyChanged(PropertyList*, const std::string& text, const std::string& value)
{
    const OptionKey& key = KeyOf(text);
    if (Stored<std::string>(key) != value)
    {
        Store().SetValue(key, VariantType(value));
    }
}

void OptionsUpdater::OnFloatPropertyChanged(PropertyList*, const std::string& text, float value)
{
    const OptionKey& key = KeyOf(text);
    if (Stored<float>(key) != value)
    {
        Store().SetValue(key, VariantType(value));
    }
}

void OptionsUpdater::OnIntPropertyChanged(PropertyList*, const std::string& text, std::int32_t value)
{
    const OptionKey& key = KeyOf(text);
    // Writes only real changes. A missing whole number reads as 0, so an edit to 0 then writes
    // nothing, while an edit to 5 stores 5.
    if (Stored<std::int32_t>(key) != value)
    {
        Store().SetValue(key, VariantType(value));
    }
}

void OptionsUpdater::OnBoolPropertyChanged(PropertyList*, const std::string& text, bool value)
{
    const OptionKey& key = KeyOf(text);
    if (Stored<bool>(key) != value)
    {
        Store().SetValue(key, VariantType(value));
    }
}

void OptionsUpdater::OnComboIndexChanged(PropertyList*, const std::string& text, std::int32_t index, const std::string&)
{
    const VariantType* value = Value(KeyOf(text));
    KeyedArchive* combo =
        value && value->GetType() == VariantType::TYPE_KEYED_ARCHIVE ? value->AsKeyedArchive() : nullptr;
    // The choice lives in the option's own archive.
    if (combo && combo->GetInt32(kComboSelected, 0) != index)
    {
        // Changes the archive in place instead of calling SetValue with a new value, so its other
        // entries are kept. An option without an archive is ignored.
        combo->SetInt32(kComboSelected, index);
    }
}

void OptionsUpdater::OnColorPropertyChanged(PropertyList*, const std::string& text, const Color& value)
{
    const OptionKey& key = KeyOf(text);
    // An option with no stored colour counts as white here, not as the default Color that Stored
    // would return, so choosing white for it writes nothing.
    const Color stored = Typed(key, VariantType::TYPE_COLOR) ? Stored<Color>(key) : Color::White;
    if (stored != value)
    {
        Store().SetValue(key, VariantType(value));
    }
}

// The stored type decides how the float is written back, so a whole option does not turn into a
// fractional one by being dragged.
void OptionsUpdater::OnSliderPropertyChanged(PropertyList*, const std::string& text, float value)
{
    const OptionKey& key = KeyOf(text);
    if (const VariantType* stored = Typed(key, VariantType::TYPE_FLOAT))
    {
        if (stored->AsFloat() != value)
        {
            Store().SetValue(key, VariantType(value));
        }
    }
    else if (const VariantType* whole = Typed(key, VariantType::TYPE_INT32))
    {
        // Whole options take the nearest whole number, halves away from zero, and the slider snaps to it.
        const auto rounded = static_cast<std::int32_t>(std::lround(value));
        if (whole->AsInt32() != rounded)
        {
            Store().SetValue(key, VariantType(rounded));
        }
        // Runs even when nothing was written: dragging from 2 to 2.4 stores no change, yet the
        // slider has to return to 2. The value is looked up afresh, so the pointer taken before
        // SetValue is not used again.
        UpdateSliderProperty(text);
    }
}
