/*
 * Checks how recorded frame samples go to a .framedata file and how such a file is read back as
 * reference data. Init sets up the one shared helper from a reference path and a replay name,
 * AddData collects samples in dataMap, and Dump writes them out. Samples read from the reference
 * file stay apart in referenceDataMap. Expected files are spelled out byte by byte, so a change of
 * format shows up here.
 */
#include "Classes/Utils/Diagnostics/FrameDataIOHelper.h"

#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"

#include <cstring>

using namespace std::string_literals;

namespace
{
class FrameData : public Testing::EngineTest
{
public:
    // Runs before the base fixture's destructor, so the shared helper is gone before the engine
    // support is taken down, and no test inherits another's helper.
    ~FrameData() override { FrameDataIOHelper::Release(); }

    // Copies the floats' memory as it stands, so the expected bytes follow the byte order of the
    // machine running the test.
    static std::string Floats(std::initializer_list<float> values)
    {
        std::string bytes(values.size() * sizeof(float), '\0');
        std::memcpy(bytes.data(), std::data(values), bytes.size());
        return bytes;
    }

    // A name that isn't in the map gives an empty series, so an empty result alone doesn't prove
    // that the series was loaded. Look the series up again after each Init, which replaces the
    // helper.
    static const FrameDataIOHelper::Series& Reference(const char* name)
    {
        return FrameDataIOHelper::Find(FrameDataIOHelper::Instance()->referenceDataMap, Pelma::FastName(name));
    }

    // "FRDF", two series: FPS (60, 30) and FRAG (1.5).
    const std::string twoSeries = "FRDF\x02\x00\x00\x00"s +
                                  "\x12\x03\x00\x00\x00"
                                  "FPS\x02\x00\x00\x00"s +
                                  Floats({60.0f, 30.0f}) +
                                  "\x12\x04\x00\x00\x00"
                                  "FRAG\x01\x00\x00\x00"s +
                                  Floats({1.5f});
};

TEST_F(FrameData, RecordsBesideThePlayersReplaysUnderTheReplaysNameWithoutItsExtension)
{
    // The name is cut where ".frwreplay" begins, together with whatever follows it, so
    // "c.frwreplay.old" becomes "c". Another extension, as in "b.bin", is kept.
    const struct
    {
        const char* replay;
        const char* recorded;
    } cases[] = {{"a.frwreplay", "~doc:/replays/a.framedata"},
                 {"b.bin", "~doc:/replays/b.bin.framedata"},
                 {"c.frwreplay.old", "~doc:/replays/c.framedata"}};
    for (const auto& [replay, recorded] : cases)
    {
        FrameDataIOHelper::Init({}, replay);
        EXPECT_EQ(FrameDataIOHelper::Instance()->GetOutputPath().GetStringValue(), recorded) << replay;
    }
}

TEST_F(FrameData, DumpWritesTheRecordedSeriesByteForByte)
{
    FrameDataIOHelper::Init({}, "battle.frwreplay");
    FrameDataIOHelper::Instance()->Dump();
    // The FPS series is written even with no samples: one series, a name of 3 bytes, a count of 0.
    // The s suffix keeps the zero bytes in the string. "FPS" stands in a literal of its own
    // because a hex escape takes in every hex digit after it, and F is one.
    EXPECT_EQ(Pelma::FileSystem::ReadFile("~doc:/replays/battle.framedata"), "FRDF\x01\x00\x00\x00"s +
                                                                                 "\x12\x03\x00\x00\x00"
                                                                                 "FPS\x00\x00\x00\x00"s);

    FrameDataIOHelper::Instance()->AddData(FrameDataIOHelper::FPS_DATA_TAG, 60.0f);
    FrameDataIOHelper::Instance()->AddData(FrameDataIOHelper::FPS_DATA_TAG, 30.0f);
    FrameDataIOHelper::Instance()->Dump();
    // The second Dump replaces the file rather than adding to it, and the samples keep the order
    // in which they were added.
    EXPECT_EQ(Pelma::FileSystem::ReadFile("~doc:/replays/battle.framedata"), "FRDF\x01\x00\x00\x00"s +
                                                                                 "\x12\x03\x00\x00\x00"
                                                                                 "FPS\x02\x00\x00\x00"s +
                                                                                 Floats({60.0f, 30.0f}));
}

TEST_F(FrameData, AReferenceFileComesBackWholeInAnyOrderAndAnEmptySeriesStaysEmpty)
{
    const Pelma::FilePath path = WriteDocument("reference.framedata", twoSeries);
    FrameDataIOHelper::Init(path, "battle.frwreplay");
    EXPECT_EQ(Reference("FPS"), (Pelma::Vector<float>{60.0f, 30.0f}));
    EXPECT_EQ(Reference("FRAG"), (Pelma::Vector<float>{1.5f}));
    EXPECT_TRUE(Reference("Other").empty());
    // Init creates the FPS entry for recording by itself; the loaded reference series don't go
    // into dataMap.
    EXPECT_TRUE(FrameDataIOHelper::Instance()->dataMap.Contains(FrameDataIOHelper::FPS_DATA_TAG));

    // What a playback with no samples wrote reads back as an empty FPS series.
    FrameDataIOHelper::Instance()->Dump();
    // The file just dumped becomes the reference. Its single series shows that Dump wrote the
    // recorded data and not the two reference series.
    FrameDataIOHelper::Init("~doc:/replays/battle.framedata", "next.frwreplay");
    EXPECT_EQ(FrameDataIOHelper::Instance()->referenceDataMap.size(), 1u);
    // Contains is checked as well because the lookup below would also be empty for a missing
    // series.
    EXPECT_TRUE(FrameDataIOHelper::Instance()->referenceDataMap.Contains(FrameDataIOHelper::FPS_DATA_TAG));
    EXPECT_TRUE(Reference("FPS").empty());
}

TEST_F(FrameData, ABadReferenceLoadsOnlyWhatItHoldsWholeAndOnlyAWrongSignatureIsLogged)
{
    // A series counts only if its name and all its samples are there. The second cut leaves 31
    // bytes: 28 for the signature, the count and the first series, then 3 of the next entry.
    // Counts of 0xFFFFFFFF must neither fail the load of complete series nor yield one whose
    // samples run out.
    const struct
    {
        const char* what;
        std::string bytes;
        std::size_t seriesLoaded;
    } cases[] = {
        {"wrong signature", "FRDX" + twoSeries.substr(4), 0},
        {"cut in the second series' samples", twoSeries.substr(0, twoSeries.size() - 2), 1},
        {"cut in the second series' name", twoSeries.substr(0, 8 + 5 + 3 + 4 + 8 + 3), 1},
        {"more series counted than there are", "FRDF\xFF\xFF\xFF\xFF"s + twoSeries.substr(8), 2},
        {"a sample count far past the end",
         "FRDF\x01\x00\x00\x00"s +
             "\x12\x03\x00\x00\x00"
             "FPS\xFF\xFF\xFF\xFF"s +
             Floats({60.0f}),
         0},
        {"a name that is no name",
         "FRDF\x01\x00\x00\x00"s + "\x04\x03\x00\x00\x00"
                                   "FPS\x00\x00\x00\x00"s,
         0},
        {"shorter than its signature", "FR", 0},
    };
    for (const auto& [what, bytes, seriesLoaded] : cases)
    {
        // The log gathers messages across cases, so without this an earlier signature error would
        // count against the next file.
        log.Clear();
        FrameDataIOHelper::Init(WriteDocument("reference.framedata", bytes), "battle.frwreplay");
        EXPECT_EQ(FrameDataIOHelper::Instance()->referenceDataMap.size(), seriesLoaded) << what;
        const bool wrongSignature =
            std::string_view(what) == "wrong signature" || std::string_view(what) == "shorter than its signature";
        EXPECT_EQ(log.Contains("Invalid .framedata file: "), wrongSignature) << what;
    }

    // A missing reference is an ordinary case: nothing is loaded and no error is logged.
    log.Clear();
    FrameDataIOHelper::Init("~doc:/missing.framedata", "battle.frwreplay");
    EXPECT_TRUE(FrameDataIOHelper::Instance()->referenceDataMap.empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FrameData, ReleaseLeavesNoHelperAndInitReplacesTheOldOne)
{
    FrameDataIOHelper::Init({}, "a.frwreplay");
    FrameDataIOHelper::Instance()->AddData(FrameDataIOHelper::FRAG_DATA_TAG, 2.0f);
    FrameDataIOHelper::Init({}, "b.frwreplay");
    // The second Init starts with fresh recording data, so samples of the earlier replay can't end
    // up in the next one's file.
    EXPECT_FALSE(FrameDataIOHelper::Instance()->dataMap.Contains(FrameDataIOHelper::FRAG_DATA_TAG));
    FrameDataIOHelper::Release();
    EXPECT_EQ(FrameDataIOHelper::Instance(), nullptr);
}
} // namespace
