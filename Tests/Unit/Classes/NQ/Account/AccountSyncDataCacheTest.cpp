/*
 * Checks the local copy of the account data: how a difference is applied to it, how its checksum
 * is computed, and what happens when a saved copy cannot be read. The checksum has to match the
 * one computed elsewhere from the same data, so the expected numbers are fixed constants.
 */
#include "Classes/Common/AccountProtocol/AccountDataChecksum.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Tests/Support/EngineTest.h"

using namespace OC;

namespace
{
using AccountSyncDataCacheTest = Testing::EngineTest;

Val Vehicles(Tab properties)
{
    return Tab{{"inventory", Tab{{1, std::move(properties)}}}};
}
} // namespace

TEST_F(AccountSyncDataCacheTest, AnEmptyEconomicsHasTheKnownChecksum)
{
    AccountSyncDataCache cache;
    // A revision alone is not enough for a checksum, so the update returns false and the checksum
    // stays 0. An economics table is enough, even an empty one.
    EXPECT_FALSE(cache.UpdateCache(Tab{{"rev", 5}}));
    EXPECT_EQ(cache.GetCrc(), 0);
    EXPECT_TRUE(cache.UpdateCache(Tab{{"economics", Tab{}}}));
    EXPECT_EQ(cache.GetCrc(), 0x7BE5376C);
}

// The expected value was worked out in Python, with its own pickler and zlib.adler32.
TEST(AccountDataChecksum, CoversEveryWidthOfIntegerStringAndMemo)
{
    Tab descriptors;
    // Going up to 300 passes 255, the largest value that fits in one byte, so both the short and
    // the longer integer forms occur among the ids.
    for (int id = 300; id > 0; --id)
    {
        descriptors[id] = "same";
    }
    descriptors[7] = None;
    const Val data = Tab{{"stats", Tab{{"dossier", std::string(300, 'd')},
                                       {"unlocks", Arr{70000, -1, 256, 3}},
                                       {"eliteVehicles", None},
                                       {"vehTypeXP", Tab{{513, 9}, {1, 65536}}},
                                       {"credits", 5}}},
                         {"economics", Tab{{"unlocks", Arr{2, 1}}}},
                         {"inventory", Tab{{1, Tab{{"compDescr", descriptors},
                                                   {"customizations", Tab{{1, 1}}},
                                                   {"eqs", Tab{{7, Arr{9, 0, 4}}}},
                                                   {"repair", Tab{{2, Tup{150, 10}}, {3, None}}},
                                                   {"settings", Tab{{2, 14}}},
                                                   {"shells", Tab{{2, Arr{10, 30, 266, 0}}}},
                                                   {"shellsLayout", Tab{{2, Tab{{Tup{3, 4}, Arr{10, 30}}}}}}}},
                                           {4, Tab{{260, 1}}},
                                           {12, Tab{{"compDescr", "crew"}}}}}};
    EXPECT_EQ(ComputeAccountDataChecksum(data), -1986199033);
    // A repair entry must be a tuple or None. A bare number raises an error instead of yielding a
    // checksum that could never match.
    EXPECT_ANY_THROW(ComputeAccountDataChecksum(Vehicles({{"repair", Tab{{1, 5}}}})));
}

TEST_F(AccountSyncDataCacheTest, ADifferenceDeletesMergesAndReplaces)
{
    Tab held{{"a", 1}, {"b", Tab{{"c", 0}, {"e", 5}}}};
    // None deletes a, the nested table changes c but leaves e alone, and d is added.
    AccountSyncData::SynchronizeDicts(Tab{{"a", None}, {"b", Tab{{"c", 1}}}, {"d", 2}}, held);
    EXPECT_EQ(Val(held), Val(Tab{{"b", Tab{{"c", 1}, {"e", 5}}}, {"d", 2}}));

    // A vehicle's shell layouts are the exception: they are replaced together.
    AccountSyncDataCache cache;
    const Tab stock{{Tup{3, 4}, Arr{10, 30}}};
    const Tab top{{Tup{3, 5}, Arr{10, 20}}};
    cache.UpdateCache(Vehicles({{"shellsLayout", Tab{{1, stock}, {2, stock}, {3, stock}}}}));
    // Vehicle 1 must end up with the (3, 5) layout alone; an ordinary merge would have kept (3, 4)
    // beside it. Vehicle 3 is deleted by None, and vehicle 2, which is not mentioned, keeps its
    // layout.
    cache.UpdateCache(Vehicles({{"shellsLayout", Tab{{1, top}, {3, None}}}}));
    EXPECT_EQ(*ValUtils::FindVal(cache.GetValue(), "inventory.1.shellsLayout"), Val(Tab{{1, top}, {2, stock}}));
}

TEST_F(AccountSyncDataCacheTest, AValueThatDoesNotDecodeLosesItsChecksum)
{
    const Pelma::FilePath path = "~doc:/cache.dat";
    const auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    archive->SetByteArray("cache", "\x80\x02}(", 4);
    archive->SetInt32("crc", 1234);
    archive->Save(path);

    AccountSyncDataCache cache;
    cache.LoadFromFile(path);
    // The stored 1234 is given up together with the value it belonged to; otherwise the client
    // would claim to hold data it does not have. After the dump the unreadable file is gone too.
    EXPECT_EQ(cache.GetCrc(), 0);
    EXPECT_TRUE(log.Contains("[AccountSyncDataCache::LoadFromFile] Wrong pickled data"));
    cache.DumpToFile(path);
    EXPECT_FALSE(path.Exists());
}
