#pragma once

#include "Libs/network/Ciphers/PacketFilter.h"

#include <cstdint>
#include <memory>
#include <string>

class BinaryIStream;
class BinaryOStream;

namespace Ostrel
{

/// The session cipher: Blowfish, with each block XORed with the previous *plaintext* block. A packet gains padding, a
/// check word and a pad count. Damage garbles every later block, so the check word gives it away.
class EncryptionFilter final : public PacketFilter
{
public:
    static constexpr int BLOCK_SIZE = 8;
    static constexpr int MIN_KEY_SIZE = 4;
    static constexpr int MAX_KEY_SIZE = 56;
    static constexpr uint32_t CHECK_WORD = 0x4F565254;

    /// With a new random key of that many bytes.
    explicit EncryptionFilter(int keySize);

    /// With the key that the peer has chosen.
    explicit EncryptionFilter(std::string key);

    ~EncryptionFilter() override;

    /// False if the key has a wrong size; every operation then fails.
    bool isGood() const { return pSchedule_ != nullptr; }
    const std::string& key() const { return key_; }

    Reason send(NetworkInterface& networkInterface, const Address& address, Packet* pPacket) override;
    Reason recv(PacketReceiver& receiver, const Address& address, Packet* pPacket,
                ProcessSocketStatsHelper* pStatsHelper) override;

    /// A fixed allowance that peers rely on; this filter adds 12 bytes at most.
    int maxSpareSize() const override { return 212; }

    /// These return the length, or -1 if it is not a whole number of blocks. They can work in place.
    int encrypt(const uint8_t* source, uint8_t* destination, int length) const;
    int decrypt(const uint8_t* source, uint8_t* destination, int length) const;

    /// Enciphers the rest of `in`, padded with zeros to whole blocks. Returns the bytes written, or -1.
    int encryptStream(BinaryIStream& in, BinaryOStream& out) const;

    /// Deciphers the rest of `in`; the padding stays. Returns the bytes written, or -1.
    int decryptStream(BinaryIStream& in, BinaryOStream& out) const;

private:
    struct KeySchedule;

    void initKey();

    std::string key_;
    std::unique_ptr<KeySchedule> pSchedule_;
};

using EncryptionFilterPtr = SmartPointer<EncryptionFilter>;

} // namespace Ostrel
