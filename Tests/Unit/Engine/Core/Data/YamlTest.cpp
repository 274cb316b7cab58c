/*
 * Parses YAML and JSON into nodes, writes nodes back out and checks how failures are reported.
 * Scalars are kept as text and converted when read, which is why one node can serve as a string or
 * a number. Broken input gives no parser and one log line without the offending text, while a
 * missing file or an empty document gives no warning.
 */
#include "Engine/Core/Data/YamlEmitter.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;

namespace
{
using YamlTest = Testing::EngineTest;

// Joins the keys in iteration order with a bar after each, so a single comparison covers both the
// keys and their order.
String KeysOf(const YamlNode& map)
{
    String keys;
    for (const YamlNode& child : map)
    {
        keys += child.GetKey() + "|";
    }
    return keys;
}

TEST_F(YamlTest, ScalarsStayTextAndChildrenKeepTheirOrder)
{
    const YamlNode root = YamlParser::Parse("no: NO\n"
                                            "'#a:b': 'c:\\d'\n"
                                            "big: 18446744073709551615\n"
                                            "box: &box [1, 2.5, -3, 4]\n"
                                            "again: *box\n");

    EXPECT_EQ(KeysOf(root), "no|#a:b|big|box|again|");
    EXPECT_EQ(root["no"].AsString(), "NO");
    EXPECT_EQ(root["#a:b"].AsString(), "c:\\d");
    EXPECT_EQ(root["big"].AsUInt64(), UINT64_MAX);
    EXPECT_EQ(root["again"].AsRect(), Rect(1.0f, 2.5f, -3.0f, 4.0f));
    // Get answers null here because an array has no keys.
    EXPECT_EQ(root["box"].Get("key"), nullptr);
    // Indexing into a scalar does not fail but gives a node that can be indexed again, and its
    // conversion returns the caller's default 42.
    EXPECT_EQ(root["no"]["deeper"][3].AsInt32(42), 42);
}

TEST_F(YamlTest, ReadsJson)
{
    const YamlNode root = YamlParser::Parse("{\n\t"
                                            R"("a":null,"url":"\/x","face":"\ud83d\ude00\u00e9","not":"\\ud83d",)"
                                            R"("inner":"{\"n\":[1,true]}"})");

    EXPECT_EQ(root["a"].AsString(), "null");
    EXPECT_EQ(root["url"].AsString(), "/x");
    EXPECT_EQ(root["face"].AsWString(), L"😀é");
    EXPECT_EQ(root["not"].AsString(), "\\ud83d");
    EXPECT_TRUE(YamlParser::Parse(root["inner"].AsString())["n"][1].AsBool());
}

TEST_F(YamlTest, WhatIsWrittenReadsBack)
{
    YamlNode root;
    root.Set("z", UINT64_MAX);
    root.Set("#hash", "");
    root.Set("empty", YamlNode::CreateArray());
    // Set returns the stored node, so Add fills the list inside root. Written without quotes, this
    // text would read back as a list holding a map.
    root.Set("list", YamlNode::CreateArray()).Add("- a: b");
    ASSERT_TRUE(YamlEmitter::SaveToYamlFile("~doc:/a.yaml", root));

    const YamlNode loaded = YamlParser::Load("~doc:/a.yaml");
    EXPECT_EQ(KeysOf(loaded), "z|#hash|empty|list|");
    EXPECT_EQ(loaded["z"].AsString(), "18446744073709551615");
    EXPECT_TRUE(loaded["empty"].IsArray());
    EXPECT_EQ(loaded["list"][0].AsString(), "- a: b");
}

TEST_F(YamlTest, BrokenTextGivesNoParserAndOneLineThatDoesNotQuoteIt)
{
    // Every level repeats the one before it twice, so following the aliases to level 59 would
    // visit 2^59 copies of the first item.
    String bomb = "- &0 secret\n";
    for (int level = 1; level < 60; ++level)
    {
        bomb += Format("- &%d [*%d, *%d]\n", level, level - 1, level - 1);
    }
    const String broken[] = {"a: [secret",  "a: \"secret", "{\"secret\": 1} }", "a: *secret", "a: &secret [*secret]",
                             "[secret]: 1", "a: \xFF",     String(20'000, '['), bomb};

    for (const String& text : broken)
    {
        log.Clear();
        EXPECT_FALSE(YamlParser::CreateAndParseString(text)) << text.substr(0, 30);
        EXPECT_EQ(log.All().size(), 1u) << text.substr(0, 30);
        EXPECT_FALSE(log.Contains("secret"));
    }
}

TEST_F(YamlTest, AMissingFileAndAnEmptyDocumentAreQuiet)
{
    EXPECT_FALSE(YamlParser::Create("~doc:/missing.yaml"));
    // A document with nothing but a comment still gives a parser, only without a root node.
    EXPECT_EQ(YamlParser::CreateAndParseString("# nothing")->GetRootNode(), nullptr);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}
} // namespace
