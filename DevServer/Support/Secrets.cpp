/*
 * Makes random keys and hashes secrets for storage. Passwords go through a salted, repeated hash
 * whose text carries everything needed to check it again; tokens get a single unsalted SHA-256.
 * Both end in the same hexadecimal form.
 */
#include "DevServer/Support/Secrets.h"

#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <sstream>
#include <stdexcept>

namespace DevServer
{
namespace
{
constexpr std::string_view kPasswordScheme = "pbkdf2-sha256";
constexpr int kPasswordRounds = 100'000;
constexpr std::size_t kSaltBytes = 16;

using Sha256 = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string ToHex(const Sha256& digest)
{
    return Pelma::ToHex(std::string(digest.begin(), digest.end()));
}

// The salt is used as its hexadecimal text, not decoded to bytes, so hashing and checking must
// both pass that same text. The result has 64 digits for 32 bytes.
std::string Stretch(std::string_view password, const std::string& salt, int rounds)
{
    Sha256 digest;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), digest.size(), digest.data()) != 1)
    {
        throw std::runtime_error("cannot hash a password");
    }
    return ToHex(digest);
}
} // namespace

std::string RandomHex(std::size_t bytes)
{
    return Pelma::ToHex(Pelma::SecureRandom::Bytes(bytes));
}

std::uint32_t RandomKey()
{
    std::uint32_t key = 0;
    // Draws again in the rare case of 0, so callers can keep 0 for "no key".
    while (key == 0)
    {
        Pelma::SecureRandom::Fill(&key, sizeof(key));
    }
    return key;
}

std::string HashPassword(std::string_view password)
{
    const std::string salt = RandomHex(kSaltBytes);
    std::ostringstream hash;
    // Four fields parted by single spaces, which PasswordMatches reads back with >>; none of them
    // may contain a space.
    hash << kPasswordScheme << ' ' << kPasswordRounds << ' ' << salt << ' ' << Stretch(password, salt, kPasswordRounds);
    return hash.str();
}

bool PasswordMatches(std::string_view password, const std::string& hash)
{
    std::string scheme, salt, expected;
    int rounds = 0;
    // A hash that lacks a field, names another scheme or has no positive round count matches no
    // password.
    if (!(std::istringstream(hash) >> scheme >> rounds >> salt >> expected) || scheme != kPasswordScheme || rounds < 1)
    {
        return false;
    }
    // The rounds come from the stored text, so raising kPasswordRounds leaves older hashes usable.
    const std::string actual = Stretch(password, salt, rounds);
    // The sizes must agree first, because the comparison reads that many bytes from both. It takes
    // the same time wherever the digits differ.
    return actual.size() == expected.size() && CRYPTO_memcmp(actual.data(), expected.data(), actual.size()) == 0;
}

// Without a salt, equal tokens give equal hashes, so a token can be looked up by its hash.
std::string HashToken(std::string_view token)
{
    return Sha256Hex(token);
}

std::string Sha256Hex(std::string_view bytes)
{
    Sha256 digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return ToHex(digest);
}
} // namespace DevServer
