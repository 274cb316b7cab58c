#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Utils/ValUtils.h"

/// Ways of reading the server's data that the account's models share. They throw where a container stands for a number.
namespace ServerValues
{
/// What the path leads to, unless that is nothing or None.
const OC::Val* FindPresent(const OC::Val& root, const std::string& path);

/// The entry under (name, "_r"), by which the server replaces a collection in place of adding to it. Null when absent.
const OC::Val* FindReplacement(const OC::Val& dictionary, const char* name);

/// Leaves the field alone when the path leads nowhere, and says whether it led somewhere.
template <class T>
bool ReadInto(const OC::Val& root, const std::string& path, T& field)
{
    const OC::Val* value = ValUtils::FindVal(root, path);
    if (value)
    {
        field = value->as<T>();
    }
    return value != nullptr;
}

/// The fallback when the entry is absent, or `dictionary` is none.
template <class T>
T Get(const OC::Val& dictionary, const char* key, T fallback = {})
{
    const OC::Val* value = dictionary.find(key);
    return value ? value->as<T>() : fallback;
}

/// None when the entry is absent, or `dictionary` is none.
const OC::Val& Entry(const OC::Val& dictionary, const OC::Val& key);
/// None beyond its end, or when `sequence` is none.
const OC::Val& Element(const OC::Val& sequence, std::size_t position);

ItemCompactDescr ToItem(const OC::Val& value);
std::vector<ItemCompactDescr> ToItems(const OC::Val& collection);

/// From a dictionary of translations, the one in the game's language.
std::wstring ToLocalizedText(const OC::Val& translations);
} // namespace ServerValues
