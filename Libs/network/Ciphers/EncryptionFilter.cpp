/*
 * Seals packets and streams with Blowfish, in blocks of eight bytes. Both constructors end in
 * initKey(), which builds the key schedule only for a key of permitted length. send() pads and
 * marks a copy, enciphers it and passes it to the base class; recv() deciphers in place, checks
 * the mark and cuts the trailer off before it passes the packet on. The stream methods share
 * encrypt() and decrypt() with them, but add only zero padding, with neither check word nor pad
 * count.
 */
#include "Libs/network/Ciphers/EncryptionFilter.h"

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/cstdzr/Streams/BinaryOStream.h"
#include "Libs/network/Packets/PacketReceiver.h"

// The supported way to Blowfish needs OpenSSL's legacy provider, which a system may not have.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <algorithm>
#include <cstring>
#include <openssl/blowfish.h>
#include <openssl/rand.h>

namespace Ostrel
{

namespace
{
using Block = uint64_t;

constexpr int CHECK_WORD_SIZE = sizeof(EncryptionFilter::CHECK_WORD);

/// The check word and the pad count.
constexpr int TRAILER_SIZE = CHECK_WORD_SIZE + 1;

int roundUpToBlocks(int size)
{
    // 13 becomes 20 / 8 * 8 = 16, and 16 stays 16.
    return (size + EncryptionFilter::BLOCK_SIZE - 1) / EncryptionFilter::BLOCK_SIZE * EncryptionFilter::BLOCK_SIZE;
}

uint8_t* bytesOf(void* pData)
{
    return static_cast<uint8_t*>(pData);
}

/// One block, through Blowfish's own entry points, which take it as two big-endian words.
Block cipherBlock(Block block, const BF_KEY& key, int direction)
{
    uint32_t halves[2];
    std::memcpy(halves, &block, sizeof(halves));
    // On a little-endian host the swap puts the block's first byte at the top of the word. The
    // swaps after the cipher restore the memory order.
    BF_LONG words[2] = {__builtin_bswap32(halves[0]), __builtin_bswap32(halves[1])};
    (direction == BF_ENCRYPT ? BF_encrypt : BF_decrypt)(words, &key);
    halves[0] = __builtin_bswap32(words[0]);
    halves[1] = __builtin_bswap32(words[1]);
    std::memcpy(&block, halves, sizeof(block));
    return block;
}

/// Empty, which makes a filter that is not good, if there is no randomness to be had.
std::string makeRandomKey(int size)
{
    // A negative size gives an empty key, which initKey() does not accept.
    std::string key(std::max(size, 0), '\0');
    return RAND_bytes(bytesOf(key.data()), static_cast<int>(key.size())) == 1 ? key : std::string();
}
} // namespace

struct EncryptionFilter::KeySchedule
{
    BF_KEY key;
};

EncryptionFilter::EncryptionFilter(int keySize)
    : EncryptionFilter(makeRandomKey(keySize))
{
}

EncryptionFilter::EncryptionFilter(std::string key)
    : key_(std::move(key))
{
    initKey();
}

// Defaulted here because unique_ptr needs the complete KeySchedule to delete it.
EncryptionFilter::~EncryptionFilter() = default;

void EncryptionFilter::initKey()
{
    if (key_.size() >= MIN_KEY_SIZE && key_.size() <= MAX_KEY_SIZE)
    {
        pSchedule_ = std::make_unique<KeySchedule>();
        BF_set_key(&pSchedule_->key, static_cast<int>(key_.size()), bytesOf(key_.data()));
    }
}

Reason EncryptionFilter::send(NetworkInterface& networkInterface, const Address& address, Packet* pPacket)
{
    const int size = pPacket->totalSize();
    const int len = roundUpToBlocks(size + TRAILER_SIZE);
    if (!isGood() || !ZR_VERIFY(len <= PACKET_MAX_SIZE))
    {
        return REASON_GENERAL_NETWORK;
    }

    Packet sealed(pPacket->data(), size);
    std::memset(sealed.back(), 0, len - size);
    sealed.msgEndOffset(len);

    uint8_t* const pBytes = bytesOf(sealed.data());
    storeUnaligned(pBytes + len - TRAILER_SIZE, CHECK_WORD);
    // The pad count includes its own byte, so it runs from 1 to 8. For 20 bytes, 20 + 5 rounds up
    // to 32: 7 zeros, the check word at offset 27, and the count 32 - 20 - 4 = 8 at offset 31.
    pBytes[len - 1] = static_cast<uint8_t>(len - size - CHECK_WORD_SIZE);
    encrypt(pBytes, pBytes, len);
    return PacketFilter::send(networkInterface, address, &sealed);
}

Reason EncryptionFilter::recv(PacketReceiver& receiver, const Address& address, Packet* pPacket,
                              ProcessSocketStatsHelper* pStatsHelper)
{
    if (!isGood())
    {
        return REASON_GENERAL_NETWORK;
    }

    uint8_t* const pBytes = bytesOf(pPacket->data());
    const int length = decrypt(pBytes, pBytes, pPacket->totalSize());
    // The length has to be tested first, as 0 or -1 would lead to reads before the buffer. A
    // positive length is at least one block, so the 5 bytes of the trailer lie inside it. The last
    // test keeps shrink() within the packet: at length 8 a pad count of 5 is refused, since 5 + 4
    // exceeds 8.
    if (length <= 0 || loadUnaligned<uint32_t>(pBytes + length - TRAILER_SIZE) != CHECK_WORD ||
        pBytes[length - 1] > BLOCK_SIZE || pBytes[length - 1] + CHECK_WORD_SIZE > length)
    {
        receiver.stats().incCorruptedPackets();
        return REASON_CORRUPTED_PACKET;
    }

    // For the 32 bytes made from a 20-byte packet this removes 8 + 4 = 12.
    pPacket->shrink(pBytes[length - 1] + CHECK_WORD_SIZE);
    return PacketFilter::recv(receiver, address, pPacket, pStatsHelper);
}

int EncryptionFilter::encrypt(const uint8_t* source, uint8_t* destination, int length) const
{
    if (length % BLOCK_SIZE != 0)
    {
        ZR_CRITICAL("EncryptionFilter::encrypt: Input length (%d) is not a multiple of block size (%d)\n", length,
                    BLOCK_SIZE);
        return -1;
    }
    if (!isGood())
    {
        return -1;
    }

    Block previous = 0;
    for (int offset = 0; offset < length; offset += BLOCK_SIZE)
    {
        // Plaintext blocks A, B, C are enciphered as A, A ^ B, B ^ C. The block is copied out
        // before the store, so working in place does not destroy the plaintext that the next block
        // needs.
        const auto plain = loadUnaligned<Block>(source + offset);
        storeUnaligned(destination + offset,
                       cipherBlock(plain ^ std::exchange(previous, plain), pSchedule_->key, BF_ENCRYPT));
    }
    return length;
}

int EncryptionFilter::decrypt(const uint8_t* source, uint8_t* destination, int length) const
{
    // Received data can have any length, so a partial block is reported by the return value alone,
    // without the critical message of encrypt().
    if (!isGood() || length % BLOCK_SIZE != 0)
    {
        return -1;
    }

    // Two passes, so that no block has to wait for the one before it.
    for (int offset = 0; offset < length; offset += BLOCK_SIZE)
    {
        storeUnaligned(destination + offset,
                       cipherBlock(loadUnaligned<Block>(source + offset), pSchedule_->key, BF_DECRYPT));
    }

    // The first pass has left A, A ^ B, B ^ C; the running XOR turns them back into A, B, C. It
    // must go from front to back, as each block needs the plaintext before it.
    Block plain = 0;
    for (int offset = 0; offset < length; offset += BLOCK_SIZE)
    {
        plain ^= loadUnaligned<Block>(destination + offset);
        storeUnaligned(destination + offset, plain);
    }
    return length;
}

int EncryptionFilter::encryptStream(BinaryIStream& in, BinaryOStream& out) const
{
    std::string bytes(in.retrieveRest());
    // 13 bytes go out as 16. The original length is not recorded, so the reader has to find the
    // end of the content by itself.
    bytes.resize(roundUpToBlocks(static_cast<int>(bytes.size())));
    const int length = encrypt(bytesOf(bytes.data()), bytesOf(bytes.data()), static_cast<int>(bytes.size()));
    // A failure adds no bytes, but its -1 is still returned.
    out.addBlob(bytes.data(), std::max(length, 0));
    return length;
}

int EncryptionFilter::decryptStream(BinaryIStream& in, BinaryOStream& out) const
{
    std::string bytes(in.retrieveRest());
    const int length = decrypt(bytesOf(bytes.data()), bytesOf(bytes.data()), static_cast<int>(bytes.size()));
    out.addBlob(bytes.data(), std::max(length, 0));
    return length;
}

} // namespace Ostrel
