#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace OC
{

/// An integer of any size. It is only carried and printed, never calculated with.
class BigInt
{
public:
    /// From little-endian two's complement, as pickles hold it.
    static BigInt fromBytes(std::string_view bytes);

    /// From decimal digits with an optional minus sign; throws for anything else.
    static BigInt fromDecimal(std::string_view text);

    /// The shortest little-endian two's complement form; empty for zero.
    const std::string& bytes() const { return bytes_; }

    bool isNegative() const;
    bool fitsInt64() const;
    bool fitsUInt64() const;
    uint64_t lowBits() const;
    std::string toDecimal() const;

    bool operator==(const BigInt&) const = default;

private:
    std::string bytes_;
};

} // namespace OC
