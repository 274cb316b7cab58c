#include "Libs/pickle/BigInt.h"

#include <algorithm>
#include <stdexcept>

namespace OC
{
namespace
{

bool hasSignBit(char byte)
{
    return (static_cast<uint8_t>(byte) & 0x80) != 0;
}

void negate(std::string& bytes)
{
    unsigned carry = 1;
    for (char& byte : bytes)
    {
        carry += static_cast<uint8_t>(~byte);
        byte = static_cast<char>(carry);
        carry >>= 8;
    }
}

} // namespace

BigInt BigInt::fromBytes(std::string_view bytes)
{
    const auto repeatsSign = [](char top, char below) { return top == (hasSignBit(below) ? '\xFF' : '\0'); };
    while (!bytes.empty() && repeatsSign(bytes.back(), bytes.size() > 1 ? bytes[bytes.size() - 2] : '\0'))
    {
        bytes.remove_suffix(1);
    }

    BigInt result;
    result.bytes_ = bytes;
    return result;
}

BigInt BigInt::fromDecimal(std::string_view text)
{
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    {
        throw std::runtime_error("not a decimal integer");
    }

    std::string bytes;
    for (const char digit : text)
    {
        unsigned carry = digit - '0';
        for (char& byte : bytes)
        {
            carry += static_cast<uint8_t>(byte) * 10u;
            byte = static_cast<char>(carry);
            carry >>= 8;
        }
        if (carry != 0)
        {
            bytes += static_cast<char>(carry);
        }
    }

    bytes += '\0'; // room for the sign
    if (negative)
    {
        negate(bytes);
    }
    return fromBytes(bytes);
}

bool BigInt::isNegative() const
{
    return !bytes_.empty() && hasSignBit(bytes_.back());
}

bool BigInt::fitsInt64() const
{
    return bytes_.size() <= sizeof(int64_t);
}

bool BigInt::fitsUInt64() const
{
    return !isNegative() && (fitsInt64() || (bytes_.size() == sizeof(uint64_t) + 1 && bytes_.back() == '\0'));
}

uint64_t BigInt::lowBits() const
{
    uint64_t bits = isNegative() ? ~uint64_t{0} : 0;
    for (size_t i = std::min(bytes_.size(), sizeof(bits)); i-- > 0;)
    {
        bits = bits << 8 | static_cast<uint8_t>(bytes_[i]);
    }
    return bits;
}

std::string BigInt::toDecimal() const
{
    std::string magnitude = bytes_;
    if (isNegative())
    {
        negate(magnitude);
    }

    std::string digits;
    do
    {
        unsigned remainder = 0;
        for (auto byte = magnitude.rbegin(); byte != magnitude.rend(); ++byte)
        {
            remainder = remainder << 8 | static_cast<uint8_t>(*byte);
            *byte = static_cast<char>(remainder / 10);
            remainder %= 10;
        }
        digits += static_cast<char>('0' + remainder);
        magnitude.erase(magnitude.find_last_not_of('\0') + 1);
    } while (!magnitude.empty());

    if (isNegative())
    {
        digits += '-';
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace OC
