/*
 * Checks that a finished stream is inflated and handed to the player's entity. Receive clears the
 * journal, gives the bytes to the message handler as stream 220 and returns what the entity noted.
 * Without a player nothing is noted; with one, even a damaged stream arrives, as an empty string.
 */
#include "Classes/NQ/TarvoServerMessageHandler.h"
#include "Libs/pickle/ZipUtils.h"
#include "Tests/Unit/Libs/connection_model/EntityWorld.h"

using testing::ElementsAre;

namespace
{

class DataStream : public EntityWorld
{
protected:
    Lines Receive(const std::string& bytes)
    {
        TakeJournal();
        MemoryIStream data(bytes);
        TarvoServerMessageHandler(entities).onStreamComplete(220, "shop", data);
        return TakeJournal();
    }

    static std::string Zip(const std::string& payload)
    {
        std::string zipped;
        EXPECT_TRUE(ZipUtils::ZipString(payload, zipped));
        return zipped;
    }

    const std::string abc = Hex("78 9C 4B 4C 4A 06 00 02 4D 01 27");
};

} // namespace

TEST_F(DataStream, IsInflatedForThePlayerIfThereIsOne)
{
    EXPECT_THAT(Receive(abc), testing::IsEmpty());

    CreateAccount(1);
    EXPECT_THAT(Receive(abc), ElementsAre("1 stream 220 'shop' 'abc'"));

    const std::string compressesVeryWell(1'000'000, 'x');
    // Compared inside EXPECT_TRUE, so that a failure does not print a million letters twice.
    EXPECT_TRUE(Receive(Zip(compressesVeryWell)) == Lines{"1 stream 220 'shop' '" + compressesVeryWell + "'"});
}

TEST_F(DataStream, ArrivesEmptyWhenDamagedOrTooLarge)
{
    CreateAccount(1);
    // One byte over the limit once inflated, although the zipped bytes are few.
    const std::string tooLarge = Zip(std::string(TarvoServerMessageHandler::MAX_STREAM_SIZE + 1, 'x'));
    // The stream of "abc" has 11 bytes; the first 9 hold all of its data but only half of the
    // four-byte checksum.
    for (const std::string& bytes : {std::string(), std::string("not zlib"), abc.substr(0, 9), tooLarge})
    {
        EXPECT_TRUE(Receive(bytes) == Lines{"1 stream 220 'shop' ''"}) << bytes.size();
    }
}
