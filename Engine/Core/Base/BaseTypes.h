#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Pelma
{
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

/// Bytes; UTF-8 where they are text.
using String = std::string;
/// One code point a character.
using WideString = std::wstring;

template <class T>
using Vector = std::vector<T>;
template <class T>
using Set = std::set<T>;
template <class Key, class Value>
using Map = std::map<Key, Value>;
} // namespace Pelma
