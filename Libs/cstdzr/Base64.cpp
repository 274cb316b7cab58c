#include "Libs/cstdzr/Base64.h"

#include <openssl/evp.h>

std::string Base64::encode(const char* data, size_t length)
{
    // OpenSSL also writes a terminator, which lands on the string's own.
    std::string text((length + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(data),
                    static_cast<int>(length));
    return text;
}
