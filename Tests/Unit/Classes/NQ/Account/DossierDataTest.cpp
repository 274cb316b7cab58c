/*
 * Checks how dossier records are merged from server data, written to a file and read back,
 * including from a file cut at any length.
 */
#include "Classes/NQ/Account/Dossier/DossierData.h"

#include "Engine/Core/Files/FileSystem.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/EngineTest.h"

using namespace OC;
using namespace Pelma;
using namespace std::string_literals;
using namespace testing;

namespace
{
class DossierDataTest : public Testing::EngineTest
{
protected:
    // The revision, then vehicle, mark, length and bytes of each record.
    const std::string bytes = "\6\0\0\0"
                              "\1\0\0\0\x14\0\0\0\3\0\0\0new"
                              "\2\0\0\0\x1E\0\0\0\1\0\0\0b"s;
    RefPtr<DossierData> records = MakeRef<DossierData>();
};
} // namespace

TEST_F(DossierDataTest, RecordsAreMergedAndWrittenInTheOrderOfTheirVehicles)
{
    // Each record takes four items, the second being the vehicle, the third the mark and the last
    // its bytes. Vehicle 0 is dropped.
    records->SynchronizeData(Tup{5, Arr{0, 2, 30, "b", 0, 1, 90, "old", 0, 0, 1, "of no vehicle"}});
    records->SynchronizeData(Tup{6, Arr{0, 1, 20, "new", 0, 3}});
    EXPECT_ANY_THROW(records->SynchronizeData(Tup{7, Arr{0, 4, 99, "c", 0, 5, 99, None}}));
    // The mark stays at 90 although vehicle 1 now has 20. The update that threw added neither its
    // marks nor vehicle 4.
    EXPECT_EQ(records->GetMaxMark(), 90);

    records->DumpToFile("~doc:/records.dat");
    EXPECT_EQ(FileSystem::ReadFile("~doc:/records.dat"), bytes);
}

TEST_F(DossierDataTest, AFileThatIsCutShortGivesItsWholeRecords)
{
    for (std::size_t length = 0; length <= bytes.size(); ++length)
    {
        records->LoadFromFile(WriteDocument("records.dat", bytes.substr(0, length)));
        // The first record ends at 4 + 12 + 3 = 19 bytes and the second at 19 + 12 + 1 = 32, the
        // whole file.
        EXPECT_THAT(records->GetRecords(), SizeIs((length >= 19) + (length == bytes.size()))) << length;
        EXPECT_EQ(records->GetRevision(), length < 4 ? 0u : 6u) << length;
    }
    EXPECT_THAT(records->GetRecords().at(ItemCompactDescr(1)), FieldsAre("new", 20));
    EXPECT_EQ(records->GetMaxMark(), 30);
}
