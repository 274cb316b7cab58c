/*
 * Computes MD5 through OpenSSL's EVP interface and converts digests to and from hexadecimal text.
 * The constructor starts the calculation, append feeds it and getDigest ends it.
 */
#include "Libs/cstdzr/MD5.h"

#include <openssl/evp.h>

struct MD5::MD5Data
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

MD5::MD5()
    : pData_(std::make_unique<MD5Data>())
{
    EVP_DigestInit_ex(pData_->context.get(), EVP_md5(), nullptr);
}

// Defined here because the unique_ptr needs the complete MD5Data to delete it.
MD5::~MD5() = default;

void MD5::append(const void* data, int length)
{
    // A negative length would turn into a huge size_t in the call below.
    if (length > 0)
    {
        EVP_DigestUpdate(pData_->context.get(), data, length);
    }
}

void MD5::getDigest(Digest& digest)
{
    EVP_DigestFinal_ex(pData_->context.get(), digest.bytes, nullptr);
}

std::string MD5::Digest::quote() const
{
    constexpr const char* DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t byte : bytes)
    {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0xF];
    }
    return text;
}

bool MD5::Digest::unquote(const std::string& text)
{
    if (text.size() != 2 * sizeof(bytes))
    {
        clear();
        return false;
    }

    // Relies on the letters following the digits in ASCII: "3F" gives 3 and 15, hence 3 * 16 | 15
    // = 63.
    const auto nibble = [](char digit) { return digit > '9' ? digit - 'A' + 10 : digit - '0'; };
    for (size_t i = 0; i < sizeof(bytes); ++i)
    {
        bytes[i] = static_cast<uint8_t>(nibble(text[2 * i]) * 16 | nibble(text[2 * i + 1]));
    }
    return true;
}
