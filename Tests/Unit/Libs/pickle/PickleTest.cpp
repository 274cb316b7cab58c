/*
 * Tests the pickle loader and writer, partly against CPython and partly on pickles written out
 * opcode by opcode. One sample exists twice, as Python source and as a `Val`: Python's pickles of
 * the first must load as the second, and `Dumps` of the second must load in Python as the first.
 * Input that is cut short or malformed has to end in an exception from `Load`.
 */
#include "Libs/pickle/BigInt.h"
#include "Libs/pickle/PickleLoader.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/RunPython.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace OC;
using namespace std::literals;
using Testing::RunPython;

namespace
{

Val Load(std::string_view bytes)
{
    Val value;
    PickleLoader(bytes).decode_(value);
    return value;
}

// Has to match `Sample()` entry by entry, order included, since the reprs are compared too.
const std::string kSampleInPython = R"py([None, True, False, 0, 255, 256, 65536, -1, 2**31, -2**63, 2**64 - 1,
    -10**30, 1.5, -1e300, complex(1, -2), "", "a\n\\\"\u00e9\u20ac\U0001f600", "x" * 300, (), (1,), (1, 2, 3, 4), [], [[1]],
    {"b": 1, 7: None, None: 2, ("eventsData", "_r"): {}}, collections.OrderedDict([("z", 1), ("a", 2)])])py";

Val Sample()
{
    // Several integers lie at the edges of the fixed-width types; -10**30 fits none of them. The
    // inner `Val` in `Arr{Val(Arr{1})}` makes sure that the braces mean a list within a list.
    return Arr{None,
               true,
               false,
               0,
               255,
               256,
               65536,
               -1,
               int64_t{1} << 31,
               INT64_MIN,
               UINT64_MAX,
               BigInt::fromDecimal("-1000000000000000000000000000000"),
               1.5,
               -1e300,
               Complex{1, -2},
               "",
               "a\n\\\"é€😀",
               std::string(300, 'x'),
               Tup(),
               Tup{1},
               Tup{1, 2, 3, 4},
               Arr(),
               Arr{Val(Arr{1})},
               Tab{{"b", 1}, {7, None}, {None, 2}, {Tup{"eventsData", "_r"}, Tab()}},
               OTab{{"z", 1}, {"a", 2}}};
}

TEST(Pickle, ReadsWhatPythonWritesUnderEveryProtocol)
{
    for (const std::string protocol : {"0", "1", "2"})
    {
        const Val loaded =
            Load(RunPython("sys.stdout.buffer.write(pickle.dumps(" + kSampleInPython + ", " + protocol + "))"));
        EXPECT_EQ(loaded, Sample()) << protocol;
        EXPECT_EQ(loaded.repr(), Sample().repr()) << "the order of entries, protocol " << protocol;

        // `x` and its dictionary turn up more than once, so the pickle refers back to them through
        // the memo; the array comes back as a plain list.
        const Val shared = Load(RunPython("x = [{1: (2,)}]; y = array.array(\"h\", [3, -4])\n"
                                          "sys.stdout.buffer.write(pickle.dumps([x, x[0], x, y], " +
                                          protocol + "))"));
        EXPECT_EQ(shared.repr(), "[[{1: (2,)}], {1: (2,)}, [{1: (2,)}], [3, -4]]");
    }
}

TEST(Pickle, PythonReadsWhatWeWrite)
{
    // The bytes travel as hex inside the script's text. The script compares reprs, because in
    // Python True == 1 holds.
    std::string hex;
    for (const unsigned char byte : Dumps(Sample()))
    {
        hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    }
    EXPECT_EQ(RunPython("loaded = pickle.loads(bytes.fromhex(\"" + hex + "\"), encoding=\"utf-8\")\n" +
                        "print(repr(loaded) == repr(" + kSampleInPython + "))"),
              "True\n");
    // Strings go out as byte strings of Python 2, opcode U with a length of 2 here, which is why
    // Python is told above to decode them as utf-8.
    EXPECT_EQ(Dumps("\0\xFF"sv), "\x80\x02U\x02\0\xFF."sv);
}

TEST(Pickle, ReadsTheFormsOfPython2)
{
    EXPECT_EQ(Load("S'a\\x00\\n\\'\\377'\np0\n."), Val("a\0\n'\xFF"sv));
    EXPECT_EQ(Load("T\x02\0\0\0\xFF\0."sv), Val("\xFF\0"sv));
    // In the text form of integers, 01 and 00 are the booleans, while a bare 1 is a number.
    EXPECT_EQ(Load("(I01\nI00\nI1\nL-5L\nt.").repr(), "(True, False, 1, -5)");
    // The literal is split because \x01a would be read as a single escape.
    EXPECT_EQ(Load("ccollections\nOrderedDict\n](]K\x01"
                   "aK\x02"
                   "ae\x85R."),
              Val(OTab{{1, 2}}));
}

/// A dictionary of the keys 0 to count - 1, each its own value, set in batches of `batch` entries, the key 0 set once
/// more to 99 at the end of each batch.
std::string DictionaryPickle(int count, int batch)
{
    std::string bytes = "}";
    for (int first = 0; first < count; first += batch)
    {
        bytes += "(";
        for (int key = first; key < std::min(first + batch, count); ++key)
        {
            bytes += "M" + std::string{static_cast<char>(key & 255), static_cast<char>(key >> 8)};
            // The three bytes just written serve again as the value: key 300 gives M 2C 01 twice.
            // Two bytes hold keys up to 65535.
            bytes += bytes.substr(bytes.size() - 3);
        }
        bytes += "K\x00K\x63u"s;
    }
    return bytes + ".";
}

TEST(Pickle, DictionariesFindEveryKeyAndKeepTheLastOfARepeatedOne)
{
    // Small dictionaries are searched; larger ones are indexed, from the first batch or once they outgrow the search.
    const struct
    {
        int count;
        int batch;
    } cases[] = {{5, 5}, {12, 12}, {13, 13}, {40, 40}, {40, 7}, {3000, 1000}, {3000, 1}};
    for (const auto& [count, batch] : cases)
    {
        const Val loaded = Load(DictionaryPickle(count, batch));
        // Setting key 0 again must not add an entry.
        ASSERT_EQ(loaded.entries(), static_cast<size_t>(count)) << count << " in batches of " << batch;
        EXPECT_EQ(loaded[0], 99) << count << " in batches of " << batch;
        EXPECT_EQ(loaded.tab().begin()->key, 0) << "a repeated key keeps its place";
        for (int key = 1; key < count; ++key)
        {
            ASSERT_EQ(loaded.get(key), key) << count << " in batches of " << batch;
        }
        EXPECT_FALSE(loaded.contains(count));
    }
}

TEST(Pickle, MemoOutlivesWhatWasPoppedOrOverwritten)
{
    // The list is popped off the stack before it is fetched, so it has to live on in the memo.
    EXPECT_EQ(Load("]q\x01K\x07"
                   "a0h\x01.")
                  .repr(),
              "[7]");
    // Here the list is first the value of None in the dictionary, then replaced there by a second
    // None.
    EXPECT_EQ(Load("(}N]q\x01K\x07"
                   "asNNsh\x01t.")
                  .repr(),
              "({None: None}, [7])");
}

TEST(Pickle, RefusesBadInput)
{
    // Each round pairs memo 1 with itself and stores the pair as memo 1: five bytes a round, yet
    // after 60 rounds a full walk would meet 2**60 lists.
    std::string doubling = "]q\x01";
    for (int i = 0; i < 60; ++i)
    {
        doubling += "h\x01\x86q\x01";
    }

    const std::string cases[] = {"",
                                 ".",
                                 "\x80\x03N.",
                                 "T\xFF\xFF\xFF\xFF.",
                                 "h\x05.",
                                 "Nr\xFF\xFF\xFF\x7F.",
                                 "NNa.",
                                 "}(Nu.",
                                 "N(\x85.",
                                 "cos\nsystem\nU\x02ls\x85R.",
                                 "U\x0C"
                                 "array\narray\n)R.",
                                 "S'open\n.",
                                 "Ix\n.",
                                 "N" + std::string(100000, '\x85') + ".",
                                 doubling + "."};
    for (const std::string& bytes : cases)
    {
        EXPECT_THROW(Load(bytes), std::exception) << Val(bytes.substr(0, 20));
    }

    const std::string whole = Dumps(Sample());
    // A pickle without its final stop is incomplete, wherever it breaks off.
    for (size_t size = 0; size < whole.size(); ++size)
    {
        EXPECT_THROW(Load(whole.substr(0, size)), std::exception) << size;
    }
}

} // namespace
