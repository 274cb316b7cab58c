#include "Libs/pickle/PickleLoader.h"
#include "Libs/pickle/ZipUtils.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>

using namespace OC;
using namespace std::literals;

namespace
{

#if __has_feature(address_sanitizer)
// The sanitizer pads every piece and holds freed memory back for a while.
constexpr size_t kSanitizerFactor = 4;
#else
constexpr size_t kSanitizerFactor = 1;
#endif

size_t ReadStatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with(field + ":"))
        {
            return std::stoul(line.substr(field.size() + 1));
        }
    }
    ADD_FAILURE() << "no " << field;
    return 0;
}

/// How far resident memory rose above what it was, at its highest while the work ran. Memory that the work takes
/// from what the heap already holds is not seen, so this never exceeds what it took.
size_t PeakGrowth(const std::function<void()>& work)
{
    // The high-water mark misses memory mapped and unmapped again, so the heap is to keep pieces up to its limit.
    constexpr int kLargestPieceInHeap = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestPieceInHeap);
    malloc_trim(0); // and what it holds free goes back, to be counted again when it is used
    std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts again from here
    const size_t before = ReadStatusKilobytes("VmRSS");
    work();
    const size_t peak = ReadStatusKilobytes("VmHWM");
    return (peak > before ? peak - before : 0) << 10;
}

std::string Repeated(std::string_view piece, size_t times)
{
    std::string bytes;
    bytes.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
    {
        bytes += piece;
    }
    return bytes;
}

/// A dictionary or list of a thousand small integers, as memo 1.
std::string ThousandEntries(bool dictionary)
{
    std::string bytes = dictionary ? "}q\x01("s : "]q\x01("s;
    for (int i = 0; i < 1000; ++i)
    {
        bytes += "M"s + static_cast<char>(i & 0xFF) + static_cast<char>(i >> 8) + (dictionary ? "N" : "");
    }
    return bytes + (dictionary ? "u" : "e");
}

/// A list of memo 1 fetched again and again, so many times that the pickle has the given size.
std::string FetchedInto(const std::string& memoised, size_t size)
{
    return memoised + "(" + Repeated("h\x01", (size - memoised.size()) / 2) + "l.";
}

struct Hostile
{
    const char* name;
    std::string (*make)();
    bool zipped = false;
};

std::string DictionaryFetched()
{
    return FetchedInto(ThousandEntries(true), 1 << 20);
}
std::string DictionaryFetchedInMore()
{
    return FetchedInto(ThousandEntries(true), 3'900'000);
}
std::string ListFetched()
{
    return FetchedInto(ThousandEntries(false), 1 << 20);
}
std::string DictionaryFetchedInAStream()
{
    return FetchedInto(ThousandEntries(true), 15 << 20);
}

std::string StringInPairsOfPairs()
{
    return "X\xA0\x86\x01\0"s + std::string(100'000, 's') + "q\x01" + Repeated("h\x01h\x01\x86q\x01", 60) + ".";
}

std::string NestedDuplicates()
{
    return "N" + Repeated("2\x86", 60) + ".";
}
std::string HeapedOnTheStack()
{
    return Repeated("(N", 8 << 20) + ".";
}

class HostilePickle : public testing::TestWithParam<Hostile>
{
};

// CTest gives each case a process of its own, with a heap that has not served the others.
TEST_P(HostilePickle, FailsCleanlyUnderTheCeiling)
{
    const std::string pickle = GetParam().make();
    std::string zip;
    if (GetParam().zipped)
    {
        ASSERT_TRUE(ZipUtils::ZipString(pickle, zip));
        EXPECT_LT(zip.size(), 40u << 10);
    }

    std::string error;
    const size_t growth = PeakGrowth([&] {
        std::string unzipped;
        const std::string& bytes =
            GetParam().zipped && ZipUtils::UnzipString(zip, unzipped, 64 << 20) ? unzipped : pickle;
        try
        {
            Val value;
            PickleLoader(bytes).decode_(value);
        }
        catch (const std::exception& exception)
        {
            error = exception.what();
        }
    });
    EXPECT_TRUE(error.starts_with("bad pickle: ")) << error;
    EXPECT_LT(growth, (PickleLoader::kMemoryCeiling + 2 * pickle.size()) * kSanitizerFactor);
}

INSTANTIATE_TEST_SUITE_P(Pickle, HostilePickle,
                         testing::Values(Hostile{"DictionaryFetched", DictionaryFetched},
                                         Hostile{"DictionaryFetchedInMore", DictionaryFetchedInMore},
                                         Hostile{"ListFetched", ListFetched},
                                         Hostile{"StringInPairsOfPairs", StringInPairsOfPairs},
                                         Hostile{"NestedDuplicates", NestedDuplicates},
                                         Hostile{"HeapedOnTheStack", HeapedOnTheStack},
                                         Hostile{"DictionaryFetchedInAStream", DictionaryFetchedInAStream, true}),
                         [](const testing::TestParamInfo<Hostile>& info) { return info.param.name; });

} // namespace
