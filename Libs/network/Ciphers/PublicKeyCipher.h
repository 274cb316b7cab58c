#pragma once

#include <memory>
#include <string>

class BinaryIStream;
class BinaryOStream;

namespace Ostrel
{

/// RSA with OAEP (SHA-1) over a stream of any length: one block of the modulus size for each chunk of input.
class PublicKeyCipher
{
public:
    explicit PublicKeyCipher(bool hasPrivate);
    ~PublicKeyCipher();

    /// PEM text: a private key if the cipher was made for one, else a "PUBLIC KEY". On failure there is no key.
    bool setKey(const std::string& keyText);
    void cleanup();
    bool hasKey() const { return pKey_ != nullptr; }

    /// Encrypts the rest of `in`. Returns the bytes written, or -1.
    int publicEncrypt(BinaryIStream& in, BinaryOStream& out) const;

    /// Decrypts the rest of `in`. Returns the size of `out`, or -1 on failure or if that is 0.
    int privateDecrypt(BinaryIStream& in, BinaryOStream& out) const;

private:
    struct Key;

    std::unique_ptr<Key> pKey_;
    bool hasPrivate_;
};

} // namespace Ostrel
