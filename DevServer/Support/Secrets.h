#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace DevServer
{
/// That many unguessable bytes, as hexadecimal digits.
std::string RandomHex(std::size_t bytes);

/// An unguessable number that is not 0.
std::uint32_t RandomKey();

/// A salted, slow hash, as text that also names its parameters.
std::string HashPassword(std::string_view password);

bool PasswordMatches(std::string_view password, const std::string& hash);

/// A fast hash, good only for secrets that are long and random already.
std::string HashToken(std::string_view token);

/// In lower-case digits.
std::string Sha256Hex(std::string_view bytes);
} // namespace DevServer
