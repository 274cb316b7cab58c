#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"
#include "Classes/ObsceneLangFilter/OLDictionary.h"
#include "Classes/ObsceneLangFilter/ObsceneLangFilterService.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;

namespace
{
class ObsceneLangFilterTest : public Testing::EngineTest
{
protected:
    ObsceneLangFilterService filter;
};

TEST_F(ObsceneLangFilterTest, CensorsListedDomainsAsWholeWordsAtTheirStartOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"see https://www.freegold.test/claim?x=1 now", "see *********************************** now"},
        {"FreeGold.Test", "*************"},
        {"http://freegold.test", "********************"},
        {"www.freegold.test/a", "*******************"},
        {"notfreegold.test", "notfreegold.test"},
        {"freegold.testing.example", "************************"},
        {"freegold-test", "freegold-test"},
    };
    for (const auto& [text, expected] : cases)
    {
        EXPECT_EQ(filter.FilterString(text, false, true), expected) << text;
    }
}

TEST_F(ObsceneLangFilterTest, CensorsWordsOfTheRealmOneStarPerCodePointAndKeepsTheSpacing)
{
    filter.ReloadDictionariesForRealm("us");
    const std::pair<const char*, const char*> cases[] = {
        {"you  хрямз!", "you  ******"},
        {"хрямз", "*****"},
        {"х.р.я.м.з", "*********"},
        {"a grobnak b", "a ******* b"},
        {"GROBNAK", "*******"},
        {"gr0bnak", "*******"},
        {"grooooobnak", "***********"},
        {"g.r.o.b.n.a.k", "*************"},
        {"zmorg", "*****"},
        {"zmorgaly", "zmorgaly"},
        {"дрыбл дрыблинг", "***** дрыблинг"},
        {"ёж g r o b n a k ёж", "ёж ************* ёж"},
        {"nothing\tto see\n here", "nothing\tto see\n here"},
        {"", ""},
        {"  ", "  "},
    };
    for (const auto& [text, expected] : cases)
    {
        EXPECT_EQ(filter.FilterString(text, true, false), expected) << text;
    }
    EXPECT_EQ(filter.FilterString("хрямз at freegold.test", false, false), "хрямз at freegold.test");
    EXPECT_EQ(filter.FilterString("хрямз at freegold.test", true, true), "***** at *************");
}

TEST_F(ObsceneLangFilterTest, ARealmWithoutDictionariesCensorsOnlyDomains)
{
    filter.ReloadDictionariesForRealm("atlantis");
    EXPECT_TRUE(log.Contains("Filter dictionaries are not specified for realm 'atlantis'!"));
    EXPECT_EQ(filter.FilterString("хрямз freegold.test", true, true), "хрямз *************");
    EXPECT_EQ(filter.GetCurrentRealm(), "atlantis");
}

TEST_F(ObsceneLangFilterTest, FaultyDictionariesStayUsable)
{
    WriteResource("FilterFixture/broken.yaml", R"(
NonAlphanumeric: ""
Equivalents: {"": "x", "a": "aa", "b": "b"}
BadWords:
  - {incl: "(unclosed", excl: ""}
  - {incl: "^bad", excl: "[oops"}
  - {excl: "", incl: "^ok"}
Spacious:
  - {incl: "b a d", excl: ""}
)");
    OLDictionary dictionary("~res:/FilterFixture/broken.yaml");
    EXPECT_EQ(dictionary.FilterString("a bad ok b a d aaa"), "a bad ** ***** aaa");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::StartsWith("Error compiling re: "),
                                                   testing::StartsWith("Error compiling re: ")));
    OLDictionary missing("~res:/FilterFixture/none.yaml");
    EXPECT_EQ(missing.FilterString("bad words"), "bad words");
}

TEST(OLDictionaryBase, StaticOperations)
{
    std::vector<std::string> words;
    OLDictionaryBase::SplitStringByWords("a  b ", words);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "", "b", ""}));

    std::string text = "aaaa";
    OLDictionaryBase::ReplaceAll(text, "aa", "a");
    EXPECT_EQ(text, "a");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"a", "ab"}, {"", "z"}, {"a", "a"}})
    {
        std::string unchanged = "banana";
        OLDictionaryBase::ReplaceAll(unchanged, from, to);
        EXPECT_EQ(unchanged, "banana") << from << " to " << to;
    }

    EXPECT_EQ(OLDictionaryBase::CensorMatches("ёёab cd", {{4, 2}, {7, 2}}), "ёё** **");
    EXPECT_EQ(OLDictionaryBase::RemoveMatches("a.b.c", {{1, 1}, {3, 1}}), "abc");
    EXPECT_EQ(OLDictionaryBase::RemoveMatches("abc", {}), "abc");
    std::string invalid = "\xff\xfe\xc3";
    OLDictionaryBase::CensorWord(invalid);
    EXPECT_FALSE(invalid.empty());
    EXPECT_EQ(invalid.find_first_not_of('*'), std::string::npos);
}

TEST_F(ObsceneLangFilterTest, AStoredMessageIsCensoredOnceForEachRealm)
{
    XChatMessagesStorage::CellDataItem item;
    item.SetMsg("хрямз at www.freegold.test");
    EXPECT_EQ(item.msg, "хрямз at *****************");
    // Before any realm is loaded the text shows as it was stored, not blank.
    EXPECT_EQ(item.Msg(), "хрямз at *****************");
    filter.ReloadDictionariesForRealm("us");
    EXPECT_EQ(item.Msg(), "***** at *****************");
    EXPECT_EQ(item.filterRealm, "us");

    const std::string huge(200'000, 'x');
    item.SetMsg(huge);
    EXPECT_EQ(item.Msg(), huge);
}
} // namespace
