#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

/// The position of a name in a table of names, as the enumeration that the table goes by.
template <typename Index, typename Table>
constexpr Index IndexOfName(const Table& names, std::string_view name, Index absent)
{
    for (size_t i = 0; i < std::size(names); ++i)
    {
        if (name == names[i])
        {
            return static_cast<Index>(i);
        }
    }
    return absent;
}

/// The value under a key, or the default.
template <typename Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type absent = {})
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : absent;
}

/// The address of the value under a key, or null.
template <typename Map>
const typename Map::mapped_type* FindValue(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}
