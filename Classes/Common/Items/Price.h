#pragma once

#include "Classes/Common/Items/Unset.h"

#include <cstdint>

namespace Pelma
{
class KeyedArchive;
}

/// What something costs. A currency for which it is not sold holds `Unset::INT`.
struct Price
{
    /// Sold for nothing at all; also what a default-constructed price is.
    static const Price None;

    constexpr Price() = default;

    /// A zero means "not for this currency"; two zeros mean zero credits.
    constexpr Price(int32_t credits, int32_t gold)
        : credits(credits == 0 && gold != 0 ? Unset::INT : credits)
        , gold(gold == 0 ? Unset::INT : gold)
    {
    }

    constexpr bool HasCredits() const { return IsSet(credits); }
    constexpr bool HasGold() const { return IsSet(gold); }

    /// The arithmetic leaves out unset amounts, and stops at the largest amount instead of wrapping round.
    Price& operator+=(const Price& other);
    Price& operator*=(int32_t count);
    /// Truncates towards zero.
    Price& operator*=(float factor);
    constexpr bool operator==(const Price&) const = default;

    bool Load(const Pelma::KeyedArchive* archive, int32_t index);
    bool Save(Pelma::KeyedArchive* archive, int32_t index) const;

    int32_t credits = Unset::INT;
    int32_t gold = Unset::INT;
};

inline constexpr Price Price::None{};

Price operator+(Price left, const Price& right);
Price operator*(Price price, int32_t count);
Price operator*(int32_t count, Price price);
Price operator*(Price price, float factor);
Price operator*(float factor, Price price);
