/*
 * Drives the Val helpers with hand-built bytes, temporary files and literal trees, and compares
 * the values, the result flags and the exact log lines that come back. The pickle tests assemble
 * their input from opcode pieces, pass it through one loading helper and compare the printed form,
 * which shows type and order at once. Where log lines are matched as a whole list, an extra or
 * missing line fails the test as surely as a wrong one.
 */
#include "Classes/Utils/ValUtils.h"

#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/RunPython.h"
#include "Tests/Support/ScopedTimeZone.h"

using namespace OC;
using namespace ValUtils;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
using ValUtilsTest = Testing::EngineTest;

/// `module.name(*arguments)` as the server's Python 2 pickles it.
std::string Call(const std::string& module, const std::string& name, const std::string& arguments)
{
    // The pieces are protocol header, "c" for a global, two names each ended by a newline, "(" as
    // mark, the arguments, "t" to gather them into a tuple, "R" to call and "." to stop. "c" has
    // its own literal because "\x02c" would be read as one hex escape.
    return "\x80\x02"
           "c" +
           module + "\n" + name + "\n(" + arguments + "tR.";
}

// An empty list, a mark, the one-byte integers 1 and 2, and "e" to append them; "e" is a hex digit
// too, hence the separate literal.
const std::string kOneAndTwo = "](K\x01K\x02"
                               "e";
/// 2015-06-01 12:00:00.123456
const std::string kNoon = "U\x0A\x07\xDF\x06\x01\x0C\x00\x00\x01\xE2\x40"s;

Val Load(const std::string& bytes)
{
    Val value;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
    // caller's comparison still runs after a failed load.
    EXPECT_TRUE(TarvoLoadValFromString(bytes, value));
    return value;
}

TEST_F(ValUtilsTest, TheServersClassesLoadAsPlainValues)
{
    EXPECT_EQ(Load(Call("__builtin__", "set", kOneAndTwo)).repr(), "[1, 2]");
    EXPECT_EQ(Load(Call("collections", "deque", kOneAndTwo)).repr(), "[1, 2]");
    EXPECT_EQ(Load(Call("_NQp", "FixedDict", "}K\x01K\x02s")).repr(), "{1: 2}");
    // The same set in the text protocol: integers as decimal lines, "a" appending one at a time,
    // and "p" lines that store memo entries.
    EXPECT_EQ(Load("c__builtin__\nset\np0\n((lp1\nI1\naI2\natp2\nRp3\n.").repr(), "[1, 2]");
    for (const std::string protocol : {"0", "1", "2"})
    {
        const std::string set = Testing::RunPython("sys.stdout.buffer.write(pickle.dumps({1, 2}, " + protocol + "))");
        EXPECT_EQ(Load(set).repr(), "[1, 2]") << protocol;
    }

    for (const char* device : {"UTC", "America/New_York", "Asia/Kolkata", "Australia/Lord_Howe"})
    {
        const Testing::ScopedTimeZone zone(device);
        // The pickled date names no zone and is read as UTC, without its microseconds. Taken as
        // New York's local time it would come out 14400 seconds later.
        EXPECT_EQ(Load(Call("datetime", "datetime", kNoon)).repr(), "1433160000") << device;
    }
}

TEST_F(ValUtilsTest, AFailedLoadGivesNoneAndOneLineWithoutTheData)
{
    // Wrong argument counts, a date string of 6 bytes instead of 10, a global that is no known
    // class, a string that announces 32 bytes but has 6, and no bytes at all.
    const std::pair<std::string, const char*> cases[] = {
        {Call("__builtin__", "set", ""), "Malformed Set constructor"},
        {Call("collections", "deque", kOneAndTwo + "K\x05"), "Malformed Deque constructor"},
        {Call("_NQp", "FixedDict", "}}"), "Malformed FixedDict constructor"},
        {Call("datetime", "datetime", kNoon + "N"), "Malformed DateTime constructor"},
        {Call("datetime", "datetime", "U\x06secret"), "Malformed DateTime constructor"},
        {Call("os", "system", "U\x06secret"), "Failed"},
        {"U\x20secret", "Failed"},
        {"", "Failed"},
    };
    for (const auto& [bytes, reason] : cases)
    {
        log.Clear();
        // Starts as 1, so that None afterwards proves that the failed load reset it.
        Val value = 1;
        EXPECT_FALSE(TarvoLoadValFromString(bytes, value)) << reason;
        EXPECT_EQ(value.repr(), "None");
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(reason)));
        EXPECT_FALSE(log.Contains("secret"));
    }

    Val value;
    EXPECT_FALSE(TarvoLoadValFromString("K\x01.", value, static_cast<Serialization_e>(1)));
}

TEST_F(ValUtilsTest, PathsWalkDictionariesOnlyAndTellNumbersFromTexts)
{
    // Number and text keys are mixed on purpose: the steps "0", "-1" and "3" reach numbers, while
    // "00" and "+3" reach texts.
    const Val root = Tab{{"a", OTab{{0, Tab{{"b", "zero"}}}, {"00", "text"}, {-1, "minus"}, {"+3", "plus"}, {3, None}}},
                         {"list", Arr{1, 2}}};
    const std::pair<const char*, Val> cases[] = {
        {"a.0.b", "zero"}, {"a.00", "text"}, {"a.-1", "minus"}, {"a.+3", "plus"}, {"a.3", None}};
    const Val* found = nullptr;
    for (const auto& [path, value] : cases)
    {
        // "a.3" is found although it holds None, so the result flag, not the value, tells a stored
        // None from a missing key.
        ASSERT_TRUE(ExtractValFromMap(root, path, &found)) << path;
        EXPECT_EQ(*found, value) << path;
    }
    for (const char* path : {"list.0", "a.00.0", "a.1", "b"})
    {
        EXPECT_FALSE(ExtractValFromMap(root, path, &found)) << path;
        // A failed walk points at the shared None, not at the previous find and not at null.
        EXPECT_EQ(found, &None);
    }
    EXPECT_EQ(FindVal(root, ""), &root);
    EXPECT_EQ(GetVal(root, "list", 7).repr(), "[1, 2]");
    EXPECT_EQ(GetVal(root, "b", 7).repr(), "7");
}

TEST_F(ValUtilsTest, AMissingLanguageWarnsAndTakesTheLastText)
{
    const Val texts = Tab{{"ru", "privet"}, {"en", "hello"}, {"de", "hallo"}};
    EXPECT_EQ(ExtractLocalizedVal(texts, "en"), Val("hello"));
    EXPECT_EQ(ExtractLocalizedVal("no dictionary", "en"), None);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());

    EXPECT_EQ(ExtractLocalizedVal(texts, "fi"), Val("hallo"));
    EXPECT_THAT(log.Warnings(), ElementsAre("[ValUtils::ExtractLocalizedVal] Requered localization not found"));
    EXPECT_EQ(ExtractLocalizedVal(Tab(), "fi"), None);
}

TEST_F(ValUtilsTest, LogsATreeIndented)
{
    log.Clear();
    // The text "%s" must come out as it is, which shows that values are not used as a format;
    // array elements get their index as key.
    LogVal(Tab{{"n", 1}, {"list", Arr{"%s", Tab()}}});
    EXPECT_THAT(log.All(), ElementsAre("  'n': 1", "  'list':", "  {", "    '0': %s", "    '1': {}", "  }"));
}

TEST_F(ValUtilsTest, ValueFilesReadBackAndEachFailureHasItsOwnMessage)
{
    // Awkward content for the round trip: a tuple key with None in it, the largest unsigned 64-bit
    // number, and bytes with a zero and a non-ASCII value.
    const Val saved = Tab{{Tup{1, None}, OTab{{"id", UINT64_MAX}}}, {"bytes", "\0\xFF"s}};
    Val loaded;
    ASSERT_TRUE(WriteDataToFile("~doc:/value", saved));
    EXPECT_THAT(*Pelma::FileSystem::ReadFile("~doc:/value"), testing::StartsWith("\x80\x02"));
    ASSERT_TRUE(ReadDataFromFile("~doc:/value", loaded));
    EXPECT_EQ(loaded.repr(), saved.repr());

    EXPECT_FALSE(WriteDataToFile("~doc:/no/folder", saved));
    EXPECT_FALSE(ReadDataFromFile("~doc:/missing", loaded));
    EXPECT_EQ(loaded, None);
    EXPECT_FALSE(ReadDataFromFile(WriteDocument("empty", ""), loaded));
    EXPECT_FALSE(ReadDataFromFile(WriteDocument("cut", "\x80\x02]"), loaded));
    // Four failures give five lines, because the cut pickle is reported by the loader and again by
    // the file reader.
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("Can't open or create file"), HasSubstr("is not a file"), HasSubstr("is empty"),
                            HasSubstr("Failed. Exception message"), HasSubstr("Can't load OC::Val from file")));
}
} // namespace
