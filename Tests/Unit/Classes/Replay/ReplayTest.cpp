/*
 * Builds replay files byte by byte and checks both the reader and the playback that turns records
 * into game events. A file is the magic followed by a body with its length in front; the body is a
 * row of records ended by a closing one. In the playback tests, server records act on the entities
 * and are read back from the world's journal, while client records reach a mocked listener.
 */
#include "Classes/Common/ReplayFormat/ReplayRecord.h"
#include "Classes/NQ/TarvoServerMessageHandler.h"
#include "Classes/Replay/ReplayFile.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Engine/Core/Files/FilePath.h"
#include "Tests/Unit/Classes/Replay/MockReplayEventListener.h"
#include "Tests/Unit/Libs/connection_model/EntityWorld.h"

#include <fstream>

using testing::ElementsAre;

namespace
{

// Joins the raw bytes of its arguments without padding, in the machine's byte order. The
// argument's type fixes the width: 2 takes four bytes, uint16_t(2) two and true one, so a changed
// literal type shifts every field after it. Strings must go through Blob, since here the string
// object itself would be copied, not its text.
template <class... Values>
std::string Fields(const Values&... values)
{
    return (std::string(reinterpret_cast<const char*>(&values), sizeof(values)) + ...);
}

std::string Blob(const std::string& bytes)
{
    return Fields(uint32_t(bytes.size())) + bytes;
}

// The header is 12 bytes: payload size, id and time. The size leaves the header out.
std::string Record(uint32_t id, const std::string& payload, float time = 0.f)
{
    return Fields(uint32_t(payload.size()), id, time) + payload;
}

const std::string kClosing = Record(0xFFFFFFFF, std::string(16, 'd'));
const std::string kMagic = "\x10\x32\x34\x12";

Pelma::RefPtr<ReplayFile> Open(const std::string& contents)
{
    auto file = Pelma::MakeRef<ReplayFile>();
    file->openFromMemory(contents);
    return file;
}

class ReplayPlayback : public EntityWorld
{
protected:
    // The original handler works on the entities of the base class, which are constructed before
    // the members here.
    ReplayPlayback() { handler.SetOriginal(std::make_unique<TarvoServerMessageHandler>(entities)); }

    void Play(const std::string& records)
    {
        const auto file = Open(kMagic + Blob(records + kClosing));
        handler.StartPlayback(file, events);
        // The closing record is not part of the count, so only the caller's records are played.
        for (uint32_t index = 0; index < file->getMessageCount(); ++index)
        {
            EXPECT_TRUE(handler.playMessage(index));
        }
    }

    // Strict, so a listener call that was not expected fails the test, even in tests that set no
    // expectations.
    testing::StrictMock<MockReplayEventListener> events;
    ReplayMessageHandler handler{entities};
};

} // namespace

TEST(ReplayFile, ListsTheRecordsUpToTheClosingOne)
{
    // The process id keeps test runs in parallel from sharing a file.
    const std::string path = testing::TempDir() + "battle" + std::to_string(getpid()) + ".frwreplay";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the file is opened.
    std::ofstream(path, std::ios::binary)
        << kMagic + Blob(Record(24, Fields(1.5f), 2.f) + Record(CLIENT_VERSION, Blob("1.8.0")) +
                         Record(24, Fields(2.5f), 3.f) + kClosing + Record(24, ""));
    const auto file = Pelma::MakeRef<ReplayFile>(Pelma::FilePath(path));
    std::remove(path.c_str());

    ASSERT_TRUE(file->isOpen());
    EXPECT_EQ(file->getMessageCount(), 3u);
    EXPECT_EQ(file->getClientVersion(), "1.8.0");
    EXPECT_EQ(file->findMessage(24), 0u);
    // The second argument is the index to search after: past 0 comes 2, and past 2 nothing,
    // because the record behind the closing one does not count.
    EXPECT_EQ(file->findMessage(24, 0), 2u);
    EXPECT_EQ(file->findMessage(24, 2), ReplayFile::NO_MESSAGE);
    EXPECT_EQ(file->getMessageTime(2), 3.f);
    ASSERT_TRUE(file->seekToMessage(2));
    EXPECT_EQ(file->read<float>(), 2.5f);

    EXPECT_EQ(file->getMessageId(3), ReplayFile::NO_MESSAGE);
    EXPECT_FALSE(file->seekToMessage(3));
    // The file was removed above, so opening it again has to fail.
    EXPECT_FALSE(file->open(Pelma::FilePath(path)));
}

TEST(ReplayFile, OpensOnlyWithItsMagicAndABody)
{
    EXPECT_TRUE(Open(kMagic + Blob(kClosing))->isOpen());
    // In turn: a wrong magic, a body length of zero, and a length field cut off after one of its
    // four bytes.
    for (const std::string& contents : {"abcd" + Blob(kClosing), kMagic + Fields(0u) + kClosing, kMagic + "\x01"})
    {
        EXPECT_FALSE(Open(contents)->isOpen());
    }
}

TEST(ReplayFile, NoLengthReachesBeyondTheFile)
{
    // In 32 bits, this payload size would lead back to the record's own header for ever.
    const auto file = Open(kMagic + Fields(0xFFFFFFFFu, 0xFFFFFFF4u, 31u, 0.f, 0xFFFFFFFFu) + "hello");
    // The payload size 0xFFFFFFF4 plus the 12 header bytes is 2^32, which is 0 in 32 bits, so a
    // wrapped sum would never move forward. The record is counted once instead.
    EXPECT_EQ(file->getMessageCount(), 1u);
    ASSERT_TRUE(file->seekToMessage(0));
    // The string claims 0xFFFFFFFF bytes but yields just the five that are left; reading on after
    // the end gives zero.
    EXPECT_EQ(file->readString(), "hello");
    EXPECT_EQ(file->read<uint32_t>(), 0u);
}

TEST_F(ReplayPlayback, ServerRecordsDriveTheEntities)
{
    const NQ::Vector3 position(1, 2, 3);
    Play(Record(ON_BASE_PLAYER_CREATE, Fields(1, uint16_t(0)) + Blob(Hex("00 00 00"))) +
         Record(ON_STREAM_COMPLETE, Fields(uint16_t(201)) + Blob("squad") + Blob("")) +
         Record(ON_ENTITY_CREATE, Fields(2, uint16_t(2), kSpace, 0, position, 0.f, 0.f, 0.f) + Blob("")) +
         Record(ON_ENTITY_PROPERTIES, Fields(2) + Blob(Hex("01 03 05 00"))) +
         Record(ON_ENTITY_PROPERTY, Fields(2, 3) + Blob(Hex("06 00"))) +
         Record(ON_NESTED_ENTITY_PROPERTY, Fields(2, true) + Blob(Hex("C0 04"))) + Record(77, "unknown") +
         Record(ON_ENTITY_METHOD, Fields(2, 0) + Blob("\x02")) + Record(ON_ENTITY_CONTROL, Fields(2, true)) +
         Record(ON_ENTITY_MOVE_WITH_ERROR, Fields(2, kSpace, 0, position * 2, position, 0.1f, 0.2f, 0.3f, true)));

    // Entries follow the order of the records. The property entries give the old value, so "was 5"
    // proves that the first change took hold. The record with id 77 leaves no entry, yet playing
    // it succeeds.
    EXPECT_THAT(TakeJournal(), ElementsAre("1 player", "1 stream 201 'squad' ''", "2 +aoi", "2 +world",
                                           "2 health was 0", "2 health was 5", "2 slice { 8 } 0 0", "2 critical was {}",
                                           "2 showShooting 2", "2 control true false"));
    EXPECT_EQ(entities.find(2)->position(), position * 2);
    // The record carries the three angles in the opposite order to Direction3D.
    EXPECT_EQ(entities.find(2)->direction(), Direction3D(0.3f, 0.2f, 0.1f));

    // The entities are still those of the first playback, so this second one can take them away
    // again.
    Play(Record(ON_ENTITY_LEAVE, Fields(2)) + Record(ON_ENTITIES_RESET, Fields(false)));
    EXPECT_THAT(TakeJournal(), ElementsAre("2 -world", "2 -aoi", "2 gone", "1 non-player", "1 gone"));
}

TEST_F(ReplayPlayback, ClientRecordsGoToTheListener)
{
    const NQ::Vector3 a(1, 2, 3);
    const NQ::Vector3 b(4, 5, 6);
    // The record with only a position and one float makes no call; the longer one adds the two
    // vectors expected here.
    EXPECT_CALL(events, gunMarker(a, b));
    // The three values share one 32-bit word: 0xFF in the low byte is 255, 999 sits in the 16 bits
    // above it, and the non-zero top byte gives true.
    EXPECT_CALL(events, fpsPingLag(255, 999, true));
    EXPECT_CALL(events, setGunReloadTime(-2.f, 6.f));
    EXPECT_CALL(events, setConsumableSlotCooldown(1, 30.f, true));
    EXPECT_CALL(events, onBattleChatMessage("go", true));

    Play(Record(ON_UPDATE_GUN_MARKER, Fields(b, 1.f)) + Record(ON_UPDATE_GUN_MARKER, Fields(b, 1.f, a, b)) +
         Record(ON_UPDATE_FPSPINGLAG, Fields(0xFF0000FFu | 999u << 8)) +
         Record(SET_GUN_RELOAD_TIME, Fields(-2.f, 6.f)) + Record(SET_CONSUMABLE_SLOT_COOLDOWN, Fields(1, 30.f, true)) +
         Record(ON_BATTLE_CHAT_MESSAGE, Blob("go") + Fields(true)));
}

TEST_F(ReplayPlayback, LiveMessagesAreCutOffOnlyWhileItPlays)
{
    CreateVehicle(1);
    // Empties the journal of what creating the vehicle wrote.
    TakeJournal();
    const auto shoot = [&] {
        MemoryIStream data("\x01 and more");
        handler.onEntityMethod(1, 0, data);
        return data.remainingLength();
    };

    Play("");
    // Playback is still on after its last record, so this live call is dropped until StopPlayback.
    shoot();
    EXPECT_THAT(TakeJournal(), testing::IsEmpty());
    // Size queries are answered even while live messages are cut off.
    EXPECT_EQ(handler.getEntityMethodStreamSize(1, 1), 7);

    handler.StopPlayback();
    // The live call leaves nothing in the stream, although the text is longer than the one value
    // the method reports.
    EXPECT_EQ(shoot(), 0);
    EXPECT_THAT(TakeJournal(), ElementsAre("1 showShooting 1"));
}
