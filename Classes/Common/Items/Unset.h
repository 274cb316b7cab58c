#pragma once

#include <cstdint>
#include <limits>

/// What a field holds when no definition file gave it a value.
namespace Unset
{
constexpr float FLOAT = -100500.0f;
constexpr int32_t INT = std::numeric_limits<int32_t>::max();
} // namespace Unset

constexpr bool IsSet(float value)
{
    return value >= Unset::FLOAT + 1.0f;
}

constexpr bool IsSet(int32_t value)
{
    return value != Unset::INT;
}

template <typename Number>
constexpr Number OrZero(Number value)
{
    return IsSet(value) ? value : Number{0};
}
