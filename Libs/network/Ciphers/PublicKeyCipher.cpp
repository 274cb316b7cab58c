/*
 * Encrypts and decrypts streams with RSA and OAEP padding, cutting them into pieces that suit the
 * modulus. setKey() has to succeed first; the constructor's flag decides whether it reads a
 * private or a public PEM key. publicEncrypt() turns each chunk into one block as long as the
 * modulus, and privateDecrypt() takes whole blocks and joins their contents. When OpenSSL fails,
 * both return -1 and leave its error queue empty.
 */
#include "Libs/network/Ciphers/PublicKeyCipher.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/cstdzr/Streams/BinaryOStream.h"

#include <algorithm>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace Ostrel
{

namespace
{
/// What OAEP with SHA-1 takes of each block.
constexpr int PADDING_SIZE = 42;

using Context = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

/// Null on failure.
Context makeContext(EVP_PKEY* pKey, int (*init)(EVP_PKEY_CTX*))
{
    Context pContext(EVP_PKEY_CTX_new(pKey, nullptr), EVP_PKEY_CTX_free);
    // The padding can only be set once init has chosen the operation, so the order matters.
    if (pContext &&
        (init(pContext.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(pContext.get(), RSA_PKCS1_OAEP_PADDING) <= 0))
    {
        pContext.reset();
    }
    return pContext;
}

/// Without this, OpenSSL would ask at the terminal for the password of a protected key.
int refusePassword(char* /*buffer*/, int /*size*/, int /*isWriting*/, void* /*user*/)
{
    return -1;
}

/// Errors left in OpenSSL's queue would be blamed on this thread's next TLS call.
int fail()
{
    ERR_clear_error();
    return -1;
}
} // namespace

struct PublicKeyCipher::Key
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pRSA{nullptr, EVP_PKEY_free};

    int modulusSize() const { return EVP_PKEY_get_size(pRSA.get()); }
};

PublicKeyCipher::PublicKeyCipher(bool hasPrivate)
    : hasPrivate_(hasPrivate)
{
}

PublicKeyCipher::~PublicKeyCipher() = default;

bool PublicKeyCipher::setKey(const std::string& keyText)
{
    // The old key goes first: after a failed load the cipher has no key, rather than the former
    // one.
    cleanup();

    // The BIO reads from keyText itself without a copy, up to the terminating zero because of the
    // -1.
    const std::unique_ptr<BIO, decltype(&BIO_free)> pText(BIO_new_mem_buf(keyText.c_str(), -1), BIO_free);
    const auto readKey = hasPrivate_ ? PEM_read_bio_PrivateKey : PEM_read_bio_PUBKEY;
    auto pKey = std::make_unique<Key>();
    pKey->pRSA.reset(readKey(pText.get(), nullptr, refusePassword, nullptr));
    // A modulus of 42 bytes or less would leave no room for data, and publicEncrypt() would
    // compute a chunk size of 0 or below.
    if (pKey->pRSA && EVP_PKEY_is_a(pKey->pRSA.get(), "RSA") && pKey->modulusSize() > PADDING_SIZE)
    {
        pKey_ = std::move(pKey);
    }
    ERR_clear_error();
    return hasKey();
}

void PublicKeyCipher::cleanup()
{
    pKey_.reset();
}

int PublicKeyCipher::publicEncrypt(BinaryIStream& in, BinaryOStream& out) const
{
    if (!hasKey())
    {
        return -1;
    }

    const Context pContext = makeContext(pKey_->pRSA.get(), EVP_PKEY_encrypt_init);
    const int rsaModulusSize = pKey_->modulusSize();
    std::vector<uint8_t> block(rsaModulusSize);
    int total = 0;
    while (in.remainingLength() > 0)
    {
        // A modulus of 256 bytes takes chunks of 214: an input of 500 bytes is cut into 214, 214
        // and 72, and gives 3 * 256 = 768 bytes.
        const int chunkSize = std::min(in.remainingLength(), rsaModulusSize - PADDING_SIZE);
        const auto* const pChunk = static_cast<const uint8_t*>(in.retrieve(chunkSize));
        // OpenSSL reads this as the room in the buffer and overwrites it with the bytes produced,
        // so it is set anew for each block.
        size_t size = block.size();
        const bool isDone = pContext && EVP_PKEY_encrypt(pContext.get(), block.data(), &size, pChunk, chunkSize) > 0;
        const int curEncryptLen = isDone ? static_cast<int>(size) : -1;
        // A failed call counts as -1, so this one test covers it too. Blocks added before the
        // failure stay in `out`.
        if (!ZR_VERIFY(curEncryptLen == rsaModulusSize))
        {
            return fail();
        }
        out.addBlob(block.data(), rsaModulusSize);
        total += rsaModulusSize;
    }
    return total;
}

int PublicKeyCipher::privateDecrypt(BinaryIStream& in, BinaryOStream& out) const
{
    if (!ZR_VERIFY(hasPrivate_) || !hasKey())
    {
        return -1;
    }

    const Context pContext = makeContext(pKey_->pRSA.get(), EVP_PKEY_decrypt_init);
    const int rsaModulusSize = pKey_->modulusSize();
    std::vector<uint8_t> chunk(rsaModulusSize);
    while (in.remainingLength() > 0)
    {
        const auto* const pBlock = static_cast<const uint8_t*>(in.retrieve(rsaModulusSize));
        size_t size = chunk.size();
        // The stream's error is tested first, so that a failed retrieve() does not reach OpenSSL.
        if (in.error() || !pContext ||
            EVP_PKEY_decrypt(pContext.get(), chunk.data(), &size, pBlock, rsaModulusSize) <= 0)
        {
            in.finish();
            return fail();
        }
        // `size` is now the length of the chunk that was encrypted, which can be shorter than the
        // buffer.
        out.addBlob(chunk.data(), static_cast<int>(size));
    }
    // An `out` that is still empty counts as a failure: empty input then gives -1 here, but 0 in
    // publicEncrypt().
    return out.size() > 0 ? out.size() : -1;
}

} // namespace Ostrel
