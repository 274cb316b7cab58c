#include "Libs/connection/LogOn/RSAStreamEncoder.h"

#include "Libs/network/Ciphers/PublicKeyCipher.h"

RSAStreamEncoder::RSAStreamEncoder(bool keyIsPrivate)
    : keyIsPrivate_(keyIsPrivate)
{
}

RSAStreamEncoder::~RSAStreamEncoder() = default;

bool RSAStreamEncoder::initFromKeyString(const std::string& pem)
{
    auto pCipher = std::make_unique<Ostrel::PublicKeyCipher>(keyIsPrivate_);
    if (!pCipher->setKey(pem))
    {
        return false;
    }
    pCipher_ = std::move(pCipher);
    return true;
}

bool RSAStreamEncoder::encrypt(BinaryIStream& clearText, BinaryOStream& cipherText) const
{
    return pCipher_ && pCipher_->publicEncrypt(clearText, cipherText) != -1;
}

bool RSAStreamEncoder::decrypt(BinaryIStream& cipherText, BinaryOStream& clearText) const
{
    return pCipher_ && pCipher_->privateDecrypt(cipherText, clearText) != -1;
}
