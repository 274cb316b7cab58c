#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "The wire is little-endian, and values are copied as is");

/// A value that travels as its bytes in memory: numbers, enumerations, and records of them without padding.
template <class T>
concept PlainValue = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_array_v<T>;

/// A count of this or more is sent as this byte and three more.
constexpr int PACKED_INT_ESCAPE = 255;

/// Reads a value from memory of any alignment.
template <PlainValue T>
T loadUnaligned(const void* source)
{
    T value;
    std::memcpy(static_cast<void*>(&value), source, sizeof(T));
    return value;
}

template <PlainValue T>
void storeUnaligned(void* destination, const T& value)
{
    std::memcpy(destination, &value, sizeof(T));
}

/// Writes the low 24 bits of a value.
inline void NQ_PACK3(void* destination, uint32_t value)
{
    std::memcpy(destination, &value, 3);
}

inline uint32_t NQ_UNPACK3(const void* source)
{
    uint32_t value = 0;
    std::memcpy(&value, source, 3);
    return value;
}
