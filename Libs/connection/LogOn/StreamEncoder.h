#pragma once

class BinaryIStream;
class BinaryOStream;

/// Enciphers or deciphers all that is left of one stream into another. False is failure.
class StreamEncoder
{
public:
    virtual ~StreamEncoder() = default;

    virtual bool encrypt(BinaryIStream& clearText, BinaryOStream& cipherText) const = 0;
    virtual bool decrypt(BinaryIStream& cipherText, BinaryOStream& clearText) const = 0;
};
