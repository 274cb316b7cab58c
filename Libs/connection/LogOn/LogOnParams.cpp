/*
 * Writes and reads the login parameters. Both directions use the same field order, and the flags
 * come first because they tell the reader whether a digest follows.
 */
#include "Libs/connection/LogOn/LogOnParams.h"

#include "Libs/connection/LogOn/StreamEncoder.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"

#include <openssl/rand.h>

LogOnParams::LogOnParams(std::string username, std::string password, std::string encryptionKey)
    : username_(std::move(username))
    , password_(std::move(password))
    , encryptionKey_(std::move(encryptionKey))
{
    // It makes each log-on differ from the last, so it is drawn as the session key is; this fails only where that
    // could not be drawn either.
    RAND_bytes(reinterpret_cast<unsigned char*>(&nonce_), sizeof(nonce_));
}

bool LogOnParams::addToStream(BinaryOStream& stream, Flags flags, const StreamEncoder* pEncoder) const
{
    if (!pEncoder)
    {
        addToStreamInternal(stream, flags);
        return true;
    }
    // The encoder works on a complete stream, so the fields are gathered here first.
    MemoryOStream clearText;
    addToStreamInternal(clearText, flags);
    return pEncoder->encrypt(clearText, stream);
}

void LogOnParams::addToStreamInternal(BinaryOStream& stream, Flags flags) const
{
    // OWN_FLAGS must be replaced before the test below: 255 & HAS_DIGEST is 1, which would write a
    // digest even for a record without one.
    const Flags written = flags == OWN_FLAGS ? flags_ : flags;
    stream << written << username_ << password_ << encryptionKey_;
    if (written & HAS_DIGEST)
    {
        stream << digest_;
    }
    stream << nonce_;
}

bool LogOnParams::readFromStream(BinaryIStream& stream, const StreamEncoder& encoder)
{
    MemoryOStream clearText;
    if (!encoder.decrypt(stream, clearText))
    {
        return false;
    }
    clearText >> flags_ >> username_ >> password_ >> encryptionKey_;
    if (flags_ & HAS_DIGEST)
    {
        clearText >> digest_;
    }
    clearText >> nonce_;
    // Checked once for all the reads, so the fields may already have changed when this returns
    // false.
    return !clearText.error();
}
