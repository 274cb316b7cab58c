/*
 * Feeds a server-side recorder a short run of client-bound calls, closes it, and reads the
 * resulting file back with the client's own replay reader. The clock is set by hand before the
 * calls, so the time of each message can be foretold. The order matters: the file appears at the
 * close, and only then can the reader check ids, times and payloads.
 */
#include "Classes/Common/ReplayFormat/ReplayRecord.h"
#include "Classes/Replay/ReplayFile.h"
#include "DevServer/Arena/ReplayRecorder.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
MemoryOStream Body(std::string_view bytes)
{
    MemoryOStream body;
    body.addBlob(bytes.data(), static_cast<int>(bytes.size()));
    return body;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}
} // namespace

TEST(ReplayRecording, TheGameReadsBackWhatTheServerHeardItsClientTold)
{
    // A folder of this process's own, which the recorder has to make: test runs side by side share the temporary one.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("replay-recording-" + std::to_string(getpid()));
    // An ASSERT that fails returns before the removal at the end, so an earlier process with the
    // same id may have left its files here.
    std::filesystem::remove_all(folder);
    const auto path = folder / "recording" / "42.frwreplay";
    {
        DevServer::ReplayRecorder recorder(path.string());
        recorder.SetTime(3.0);
        auto player = Body("avatar");
        recorder.onBasePlayerCreate(7, 2, player);
        recorder.SetTime(5.5);
        recorder.OnClientReady();
        recorder.SetTime(6.25);
        auto arguments = Body("\x01\x02\x03");
        recorder.onEntityMethod(7, 26, arguments);
        recorder.onEntityMoveWithError(9, 1, 0, NQ::Vector3(1.f, 2.f, 3.f), NQ::Vector3::s_zero, 0.5f, 0.f, 0.f, true);
        EXPECT_FALSE(std::filesystem::exists(path)) << "written only when it is closed";
        recorder.Close();
        recorder.SetTime(9.0);
        auto late = Body("late");
        recorder.onEntityMethod(7, 1, late);
    }

    const auto opened = Pelma::MakeRef<ReplayFile>();
    ReplayFile& file = *opened;
    ASSERT_TRUE(file.openFromMemory(ReadAll(path)));
    EXPECT_EQ(file.getClientVersion(), "1.8.0");
    ASSERT_EQ(file.getMessageCount(), 5u) << "the call after closing is not in it";
    const uint32_t kinds[] = {CLIENT_VERSION, ON_BASE_PLAYER_CREATE, ON_CLIENT_READY, ON_ENTITY_METHOD,
                              ON_ENTITY_MOVE_WITH_ERROR};
    // Times count from OnClientReady at 5.5, and what came before it is held at 0. The avatar
    // created at 3.0 therefore reads 0, and the method call at 6.25 reads 6.25 - 5.5 = 0.75.
    const float times[] = {0.f, 0.f, 0.f, 0.75f, 0.75f};
    for (uint32_t index = 0; index < file.getMessageCount(); ++index)
    {
        EXPECT_EQ(file.getMessageId(index), kinds[index]) << index;
        EXPECT_FLOAT_EQ(file.getMessageTime(index), times[index]) << index;
    }

    ASSERT_TRUE(file.seekToMessage(1));
    EXPECT_EQ(file.read<EntityID>(), 7);
    EXPECT_EQ(file.read<EntityTypeID>(), 2);
    EXPECT_EQ(file.readString(), "avatar");

    ASSERT_TRUE(file.seekToMessage(3));
    EXPECT_EQ(file.read<EntityID>(), 7);
    EXPECT_EQ(file.read<int32_t>(), 26);
    EXPECT_EQ(file.readString(), "\x01\x02\x03");

    // Three ids of 4 bytes, two vectors of 12, three floats of 4 and one byte for the flag: 12 +
    // 24 + 12 + 1 = 49.
    EXPECT_EQ(file.getMessageSize(4), 49u);
    std::filesystem::remove_all(folder);
}
