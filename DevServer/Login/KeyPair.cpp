/*
 * Reads an RSA key from a PEM file, or generates one, and gives back both halves as text. Either
 * way the key is written out anew through memory buffers, so the public text is derived from the
 * private key, which alone is stored.
 */
#include "DevServer/Login/KeyPair.h"

#include "DevServer/Support/Files.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>

namespace DevServer
{
namespace
{
constexpr std::size_t kKeyBits = 2048;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

Key ParsePrivateKey(const std::string& pem)
{
    const Buffer buffer(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return Key(PEM_read_bio_PrivateKey(buffer.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
}

std::string TextOf(const Buffer& buffer)
{
    char* text = nullptr;
    // The text belongs to the buffer and has no terminating zero, so it is copied by length.
    const long length = BIO_get_mem_data(buffer.get(), &text);
    return std::string(text, length);
}
} // namespace

KeyPair KeyPair::LoadOrCreate(const std::string& path)
{
    const std::optional<std::string> stored = ReadFile(path);
    const Key key = stored ? ParsePrivateKey(*stored) : Key(EVP_RSA_gen(kKeyBits), EVP_PKEY_free);

    const Buffer privateText(BIO_new(BIO_s_mem()), BIO_free);
    const Buffer publicText(BIO_new(BIO_s_mem()), BIO_free);
    // A null key stops here before either write, so an unreadable file is reported and not
    // overwritten.
    if (!key || !PEM_write_bio_PrivateKey(privateText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) ||
        !PEM_write_bio_PUBKEY(publicText.get(), key.get()))
    {
        throw std::runtime_error("no usable RSA key in " + path);
    }

    KeyPair pair{TextOf(privateText), TextOf(publicText)};
    if (!stored)
    {
        WriteFile(path, pair.privatePem);
    }
    return pair;
}
} // namespace DevServer
