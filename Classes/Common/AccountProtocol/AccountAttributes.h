#pragma once

#include <cstdint>

/// The bits of the account's "account.attrs".
namespace AccountAttributes
{
constexpr std::uint64_t ATTR_PREMIUM = std::uint64_t{1} << 32;
} // namespace AccountAttributes
