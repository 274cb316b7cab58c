#pragma once

#include "Libs/cstdzr/MD5.h"
#include "Libs/cstdzr/ReferenceCount.h"

#include <cstdint>
#include <string>

class BinaryIStream;
class BinaryOStream;
class StreamEncoder;

/// The secrets of one log-on. They travel enciphered with the login server's public key, and are never logged.
class LogOnParams : public SafeReferenceCount
{
public:
    using Flags = std::uint8_t;

    static constexpr Flags HAS_DIGEST = 1;

    /// Stands for the record's own flags when writing.
    static constexpr Flags OWN_FLAGS = 255;

    LogOnParams() = default;

    /// `encryptionKey` is the key of the packet filter for the session to come.
    LogOnParams(std::string username, std::string password, std::string encryptionKey);

    const std::string& username() const { return username_; }
    const std::string& password() const { return password_; }
    const std::string& encryptionKey() const { return encryptionKey_; }
    std::uint32_t nonce() const { return nonce_; }
    const MD5::Digest& digest() const { return digest_; }
    void digest(const MD5::Digest& digest) { digest_ = digest; }

    /// In clear without an encoder. False when the encoder fails.
    bool addToStream(BinaryOStream& stream, Flags flags = OWN_FLAGS, const StreamEncoder* pEncoder = nullptr) const;

    /// The login server's side.
    bool readFromStream(BinaryIStream& stream, const StreamEncoder& encoder);

private:
    void addToStreamInternal(BinaryOStream& stream, Flags flags) const;

    Flags flags_ = HAS_DIGEST;
    std::string username_;
    std::string password_;
    std::string encryptionKey_;
    std::uint32_t nonce_ = 0;
    MD5::Digest digest_;
};
