/*
 * Checks both ciphers against bytes that the openssl command made or can read. The session tests
 * compare fixed ciphertext, passing raw streams through encipher() and whole packets through a
 * channel that shares the fixture's filter. The public key tests run openssl on files in a
 * temporary folder, which the constructor gives a fresh key and the destructor removes.
 */
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Libs/network/Ciphers/PublicKeyCipher.h"
#include "Tests/Unit/Libs/network/TransportTest.h"

#include <filesystem>
#include <fstream>

using namespace Ostrel;

namespace
{
/// The ciphertexts here are the output of the command below, for blocks XORed by hand with the plain block before.
///     openssl enc -bf-ecb -nopad -K 30313233343536373839616263646566 -provider legacy -provider default
struct SessionCipher : ExternalTest
{
    // The stream gets zeros up to a whole block but no check word or pad count, so a test can
    // write a trailer of its own and still use the right key.
    std::string encipher(const std::string& plain) const
    {
        MemoryIStream in(plain);
        MemoryOStream out;
        pFilter->encryptStream(in, out);
        return std::string(out.view());
    }

    EncryptionFilterPtr pFilter = new EncryptionFilter(std::string("0123456789abcdef"));
    // The first two blocks agree because the second plain block is eight zeros: XORed with the
    // block before, it becomes a copy of it.
    const std::string packet = hex("282a15ddbeee682e 282a15ddbeee682e 181708741e0e0bbd");
};

/// The other party is the openssl command, with a key made for the test.
struct PublicKey : WireTest
{
    PublicKey()
    {
        // mkdtemp() writes the name into the temporary string, which lives until folder has copied
        // it.
        folder = mkdtemp((std::filesystem::temp_directory_path() / "tarvo-rsa-XXXXXX").string().data());
        privateKey = openssl("genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:2048");
        std::ofstream(folder / "key") << privateKey;
        publicKey = openssl("pkey -in key -pubout");
    }

    ~PublicKey() override { std::filesystem::remove_all(folder); }

    std::string openssl(const std::string& arguments, std::string_view input = {}) const
    {
        // The unnamed stream is destroyed at the semicolon, which closes the file before the
        // command reads it.
        std::ofstream(folder / "in", std::ios::binary) << input;
        EXPECT_EQ(std::system(("cd '" + folder.string() + "' && openssl " + arguments + " <in >out").c_str()), 0);
        std::ifstream out(folder / "out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(out), {});
    }

    // OAEP with SHA-1 takes 2 * 20 + 2 bytes of a block, so a 2048-bit key leaves 256 - 42 = 214
    // for the plaintext.
    std::string oaep(const std::string& direction, std::string_view input) const
    {
        return openssl("pkeyutl " + direction + " -inkey key -pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha1",
                       input);
    }

    std::filesystem::path folder;
    std::string privateKey;
    std::string publicKey;
};
} // namespace

TEST_F(SessionCipher, StreamsAreChainedOnThePlaintext)
{
    const std::string ciphertext = hex("3efc81582c529fcc f71350b9d36cbd75 c67fd0ffd95bec40");
    EXPECT_EQ(encipher("ABCDEFGHABCDEFGHxyz"), ciphertext);

    MemoryIStream in(ciphertext);
    MemoryOStream out;
    EXPECT_EQ(pFilter->decryptStream(in, out), 24);
    EXPECT_EQ(out.view(), "ABCDEFGHABCDEFGHxyz" + hex("0000000000"));

    MemoryIStream ragged("123456789");
    EXPECT_EQ(pFilter->decryptStream(ragged, out), -1);
}

TEST_F(SessionCipher, APacketGainsPaddingACheckWordAndAPadCount)
{
    // 5804 01026869 00000000 00000000  0000000000 5452564F 06
    openChannel(pFilter);
    // The packet has 14 bytes; check word and count make it 19, and five zeros bring it to 24. The
    // count, 6, covers the zeros and itself.
    send("hi");
    EXPECT_EQ(sent(), Strings{packet});
    receive(packet);
    EXPECT_EQ(inbox.take(), Strings{"hi"});
}

TEST_F(SessionCipher, AnythingNotMadeWithTheKeyIsCorruptAndShowsNoSignOfThePeer)
{
    // The last two have the right check word but a wrong count: seven zeros and the count byte
    // make 8, not 9, and in the other a count of 8 exceeds the three bytes before the check word.
    Strings forgeries = {"",
                         packet.substr(1),
                         packet.substr(8),
                         hex("0000 010461626364"),
                         encipher(hex("0000 0100 00000000000000 5452564F 09")),
                         encipher(hex("000001 5452564F 08"))};
    for (size_t i = 0; i < packet.size(); ++i)
    {
        // Chaining on the plaintext carries damage in an early block on to the last, where the
        // check word is.
        forgeries.emplace_back(packet)[i] ^= 1;
    }

    const Channel& channel = openChannel(pFilter);
    const TimeStamp opened = timestamp();
    // Without this step a forgery that renewed lastReceivedTime() would go unnoticed.
    clock.advanceSeconds(5);
    for (const std::string& forgery : forgeries)
    {
        EXPECT_EQ(receive(forgery), REASON_CORRUPTED_PACKET);
    }
    EXPECT_EQ(net.receivingStats().numCorruptedPacketsReceived(), forgeries.size());

    // Anyone can send from the server's address; forgeries must not keep a dead connection looking alive.
    EXPECT_EQ(channel.counters().packetsReceived, 0u);
    EXPECT_EQ(channel.lastReceivedTime(), opened);
    EXPECT_EQ(receive(packet), REASON_SUCCESS);
    EXPECT_EQ(channel.counters().packetsReceived, 1u);
    EXPECT_EQ(channel.lastReceivedTime(), timestamp());
}

TEST_F(SessionCipher, AKeyOfTheWrongSizeSendsNothing)
{
    EXPECT_NE(EncryptionFilter(16).key(), EncryptionFilter(16).key());
    EXPECT_FALSE(EncryptionFilter(57).isGood());

    openChannel(new EncryptionFilter(3));
    send("secret");
    EXPECT_EQ(sent(), Strings{});
    EXPECT_EQ(receive(packet), REASON_GENERAL_NETWORK);
}

TEST_F(PublicKey, OpensslDecryptsEachChunk)
{
    PublicKeyCipher cipher(false);
    EXPECT_FALSE(cipher.setKey(privateKey));
    ASSERT_TRUE(cipher.setKey(publicKey));

    // One byte more than a block holds, so the second chunk carries a single byte.
    const std::string plain = pattern(215);
    MemoryIStream in(plain);
    MemoryOStream out;
    ASSERT_EQ(cipher.publicEncrypt(in, out), 512);
    EXPECT_EQ(oaep("-decrypt", out.view().substr(0, 256)), plain.substr(0, 214));
    EXPECT_EQ(oaep("-decrypt", out.view().substr(256)), plain.substr(214));
}

TEST_F(PublicKey, DecryptsWhatOpensslEncryptedAndNothingDamaged)
{
    PublicKeyCipher cipher(true);
    ASSERT_TRUE(cipher.setKey(privateKey));
    const auto decrypt = [&](const std::string& bytes) {
        MemoryIStream in(bytes);
        MemoryOStream out;
        return cipher.privateDecrypt(in, out) < 0 ? "failed" : std::string(out.view());
    };

    std::string blocks = oaep("-encrypt", "log ") + oaep("-encrypt", "on");
    EXPECT_EQ(decrypt(blocks), "log on");
    EXPECT_EQ(decrypt(blocks.substr(0, 511)), "failed");
    // Byte 300 lies in the second block; its damage fails the whole, though the first block is
    // intact.
    blocks[300] ^= 1;
    EXPECT_EQ(decrypt(blocks), "failed");
}
