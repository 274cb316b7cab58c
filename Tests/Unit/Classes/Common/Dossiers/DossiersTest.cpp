/*
 * Checks the decoding of binary dossier records for vehicles and accounts, in a fixed layout,
 * version 29, and a block layout, version 30. Bytes and Format2 build the sample records by hand,
 * so the expected offsets stand here independently of the decoder. The vehicle samples carry the
 * same figures in both layouts and must read alike; the account sample is also compared with what
 * the development server encodes. Further cases cut records short, leave blocks empty or spoil a
 * count, and check what is still read.
 */
#include "Classes/Common/Dossiers/Dossiers.h"

#include "Classes/Common/Dossiers/v1/DossiersV1.h"
#include "DevServer/Records/StatisticsRecord.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace
{

// A number to place in a sample record, lowest byte first; width may be at most 4, the size of
// value.
struct Field
{
    size_t offset;
    size_t width;
    uint32_t value;
};

std::string Bytes(size_t size, std::initializer_list<Field> fields = {})
{
    std::string bytes(size, '\0');
    for (const auto& [offset, width, value] : fields)
    {
        for (size_t i = 0; i < width; ++i)
        {
            // Takes the bytes from the lowest up: 0x1B11 with width 2 gives 0x11, then 0x1B. A
            // field that runs past the end makes at() throw, which catches a wrong offset.
            bytes.at(offset + i) = static_cast<char>(value >> 8 * i);
        }
    }
    return bytes;
}

// A record of version 30 is the version, a two-byte size for each block, then the blocks
// themselves. Empty blocks keep their place among the sizes, because a block is known by its
// position.
std::string Format2(const std::vector<std::string>& blocks)
{
    std::string header = Bytes(2, {{0, 2, 30}});
    std::string body;
    for (const std::string& block : blocks)
    {
        header += Bytes(2, {{0, 2, static_cast<uint32_t>(block.size())}});
        body += block;
    }
    return header + body;
}

constexpr uint32_t kVehicle = 0x1B11;

const std::string kTotals =
    Bytes(60, {{4, 4, 1000}, {8, 4, 520}, {16, 4, 350}, {32, 4, 8000}, {36, 4, 6000}, {44, 4, 800000}});

// The fixed part ends at 311, a number also stored at 309. A list follows: the count 1 at 311,
// then six bytes, the vehicle and its 4 frags, up to the end at 319.
const std::string kVehicleFormat1 = Bytes(319, {{0, 2, 29},
                                                {10, 1, 7},
                                                {15, 2, 60000},
                                                {17, 4, 1000},
                                                {21, 4, 520},
                                                {29, 4, 350},
                                                {49, 4, 8000},
                                                {53, 4, 6000},
                                                {61, 4, 800000},
                                                {161, 2, 0x11},
                                                {165, 1, 1},
                                                {173, 1, 3},
                                                {308, 1, 2},
                                                {309, 2, 311},
                                                {311, 2, 1},
                                                {313, 4, kVehicle},
                                                {317, 2, 4}});

const std::string kVehicleFormat2 = Format2({"", "", kTotals, Bytes(126, {{0, 2, 0x11}, {82, 1, 3}, {125, 1, 2}}),
                                             Bytes(7, {{0, 4, kVehicle}, {4, 2, 4}}), Bytes(10),
                                             Bytes(3, {{0, 2, 60000}, {2, 1, 7}}), "", "", "", "\x04"});

const std::string kAccount =
    Format2({Bytes(52), Bytes(52), kTotals, Bytes(133, {{0, 2, 2}, {22, 2, 12}, {132, 1, 4}}), Bytes(2, {{1, 1, 1}}),
             "", Bytes(11), Bytes(4, {{0, 4, 3}}), Bytes(14, {{10, 4, 1433160000}}),
             Bytes(20, {{0, 4, kVehicle}, {4, 4, 9}, {8, 4, 5}, {12, 4, 2}, {16, 4, 700}})});

TEST(Dossiers, BothFormatsReadAlike)
{
    Dossiers dossiers;
    for (const std::string& blob : {kVehicleFormat1, kVehicleFormat2})
    {
        const auto record = dossiers.CreateVehicleDossierDescr(blob);
        EXPECT_EQ(record->GetPersonalRating(), 637);
        EXPECT_EQ(record->GetMaxXp(), 60000u);
        EXPECT_EQ(record->GetMaxFrags(), 7u);
        EXPECT_EQ(record->GetCreationTime(), 0u);
        EXPECT_THAT(record->GetVehicleTypeFrags(), ElementsAre(Pair(ItemCompactDescr(kVehicle), 4)));

        // Flags come back as the masked bit, not shifted down: the word 0x11 answers 1 for
        // tankExpert and 16 for tankExpert3.
        const std::pair<const char*, uint32_t> achievements[] = {
            {"tankExpert", 1}, {"tankExpert0", 0}, {"tankExpert3", 16},     {"markOfMastery", 3}, {"punisher", 2},
            {"diehard", 1},    {"wins", 520},      {"mechanicEngineer", 0}, {"unknown", 0}};
        for (const auto& [name, value] : achievements)
        {
            EXPECT_EQ(record->GetAchievementValue(name), value) << name;
        }
    }
}

TEST(Dossiers, AnAccountAddsItsVehiclesAndRareAchievements)
{
    const Dossiers dossiers;
    const auto record = dossiers.CreateAccountDossierDescr(kAccount);
    EXPECT_EQ(record->GetCreationTime(), 1433160000u);
    EXPECT_EQ(record->GetAchievementValue("mechanicEngineer0"), 2u);
    EXPECT_EQ(record->GetAchievementValue("androidTest"), 1u);
    EXPECT_THAT(record->GetRareAchievements(), ElementsAre(3));
    EXPECT_THAT(record->GetVehicleDossiersCut(),
                ElementsAre(testing::FieldsAre(ItemCompactDescr(kVehicle), 9, 5, 2, 700)));
    EXPECT_TRUE(record->EqualsTo(dossiers.CreateAccountDossierDescr(kAccount).Get()));
    // One extra zero byte is enough to make two records differ.
    EXPECT_FALSE(record->EqualsTo(dossiers.CreateAccountDossierDescr(kAccount + '\0').Get()));

    EXPECT_EQ(dossiers.GetAchievementNameByDbIndex(1), "xp");
    EXPECT_EQ(dossiers.GetAchievementDbIndexByName("cadet"), 156);
    EXPECT_EQ(dossiers.GetAchievementDbIndexByName("unknown"), -1);
    EXPECT_EQ(dossiers.GetMaxXpRecordDbIndex(), 2);
}

TEST(Dossiers, TheServerEncodesTheSameBytes)
{
    // mechanicEngineer0 is given as 1, while the account bytes hold its bit, 2, at the start of
    // the fourth block.
    DevServer::StatisticsRecord record;
    record.values = {{"battlesCount", 1000},   {"wins", 520},      {"survivedBattles", 350},    {"shots", 8000},
                     {"hits", 6000},           {"warrior", 12},    {"damageDealt", 800000},     {"punisher", 9},
                     {"mechanicEngineer0", 1}, {"androidTest", 1}, {"creationTime", 1433160000}};
    record.entries = {{"rareAchievements", {{3}}}, {"a7x7Cut", {{kVehicle, 9, 5, 2, 700}}}};
    EXPECT_EQ(record.EncodeForAccount(), kAccount);
}

TEST(Dossiers, ATruncatedRecordKeepsWhatItReaches)
{
    Dossiers dossiers;
    // Each number is the offset just after the wins. In format 1 they start at 21, so 21 + 4 = 25;
    // in format 2 a header of 2 + 11 * 2 = 24 bytes and two empty blocks precede the totals, so 24
    // + 8 + 4 = 36.
    const std::pair<std::string, size_t> cases[] = {{kVehicleFormat1, 25}, {kVehicleFormat2, 36}};
    for (const auto& [blob, endOfWins] : cases)
    {
        for (size_t size = 0; size < blob.size(); ++size)
        {
            const auto record = dossiers.CreateVehicleDossierDescr(blob.substr(0, size));
            // Wins cut in the middle read as 0, not as a part of their bytes.
            ASSERT_EQ(record->GetWins(), size < endOfWins ? 0u : 520u) << size;
            for (const auto& entry : record->GetVehicleTypeFrags())
            {
                ASSERT_THAT(entry, Pair(ItemCompactDescr(kVehicle), 4)) << size;
            }
        }
    }
    EXPECT_EQ(dossiers.CreateAccountDossierDescr("")->GetPersonalRating(), 1);
}

TEST(Dossiers, AnEmptyBlockReadsZeroAndAnEntryCutShortIsLeftOut)
{
    Dossiers dossiers;
    // Two entries of six bytes for the same vehicle and one byte left over: the later count, 5,
    // replaces 3, and the odd byte is dropped.
    const std::string frags = Bytes(13, {{0, 4, kVehicle}, {4, 2, 3}, {6, 4, kVehicle}, {10, 2, 5}});
    const auto account = dossiers.CreateAccountDossierDescr(
        Format2({"", "", kTotals, "", Bytes(2, {{1, 1, 1}}), frags, "", Bytes(6, {{0, 4, 7}}), "", Bytes(39)}));
    EXPECT_EQ(account->GetAchievementValue("warrior"), 0u);
    EXPECT_EQ(account->GetAchievementValue("androidTest"), 1u) << "looked for in the next block";
    EXPECT_EQ(account->GetWins(), 520u);
    EXPECT_THAT(account->GetVehicleTypeFrags(), ElementsAre(Pair(ItemCompactDescr(kVehicle), 5)));
    EXPECT_THAT(account->GetRareAchievements(), ElementsAre(7));
    EXPECT_THAT(account->GetVehicleDossiersCut(), testing::SizeIs(1));

    std::string format1 = kVehicleFormat1;
    // Byte 312 is the high half of the count, which becomes 0x8001, far more than the one entry
    // present.
    format1[312] = '\x80'; // a count of frags with its top bit set
    EXPECT_THAT(dossiers.CreateVehicleDossierDescr(format1)->GetVehicleTypeFrags(), testing::IsEmpty());
}

TEST(Dossiers, Format1LayoutsHaveTheirKnownSizes)
{
    const DossiersV1 tables;
    EXPECT_EQ(tables.GetVehicleLayout().offsets.at("_staticRecordsSize"), 311);
    EXPECT_EQ(tables.GetAccountLayout().offsets.at("_staticRecordsSize"), 338);
    EXPECT_EQ(tables.GetAccountLayout().offsets.at("_dynRecPos_account"), 332);
    // 3H is three two-byte numbers, six bytes, which fits the gap from 332 to the fixed size of
    // 338.
    EXPECT_TRUE(tables.GetAccountLayout().staticFormat.ends_with("3H"));
    EXPECT_EQ(tables.GetRecordNames().at(163), "androidTest");
}

} // namespace
