#pragma once

#include "Libs/connection/LogOn/StreamEncoder.h"

#include <memory>
#include <string>

namespace Ostrel
{
class PublicKeyCipher;
} // namespace Ostrel

/// Enciphers with the login server's public key. Only the holder of the private key can decipher.
class RSAStreamEncoder final : public StreamEncoder
{
public:
    explicit RSAStreamEncoder(bool keyIsPrivate = false);
    ~RSAStreamEncoder() override;

    /// False, with the old key kept, when the text is no PEM key.
    bool initFromKeyString(const std::string& pem);

    bool encrypt(BinaryIStream& clearText, BinaryOStream& cipherText) const override;
    bool decrypt(BinaryIStream& cipherText, BinaryOStream& clearText) const override;

private:
    bool keyIsPrivate_;
    std::unique_ptr<Ostrel::PublicKeyCipher> pCipher_;
};
