/*
 * Records parser callbacks as one compact string, so a test can compare the order and content of
 * events at once. The fixture is its own delegate: Parse clears the events and the log, then hands
 * itself to the parser. An opening bracket marks an element's start, a closing one its end, and
 * square brackets hold text.
 */
#include "Engine/Core/Data/XMLParser.h"

#include "Tests/Support/EngineTest.h"

using namespace Pelma;

namespace
{
struct XMLParserTest : Testing::EngineTest, XMLParserDelegate
{
    void OnElementStarted(const String& name, const String& uri, const String&,
                          const Map<String, String>& attributes) override
    {
        events += "(" + uri + name;
        for (const auto& [key, value] : attributes)
        {
            events += " " + key + "=" + value;
        }
    }
    void OnElementEnded(const String&, const String&, const String&) override { events += ")"; }
    void OnFoundCharacters(const String& chars) override { events += "[" + chars + "]"; }

    bool Parse(std::string_view text)
    {
        events.clear();
        log.Clear();
        return XMLParser::ParseBytes(text.data(), text.size(), this);
    }

    String events;
};

TEST_F(XMLParserTest, EachRunOfTextComesWholeAndUntrimmedBetweenTheElements)
{
    // The entity, the line break and the CDATA section must arrive joined in a single callback,
    // with the leading space kept.
    EXPECT_TRUE(Parse("<AT-SPG id='1'> 15&amp;\n<![CDATA[<00>]]><gold/>é</AT-SPG>"));
    EXPECT_EQ(events, "(AT-SPG id=1[ 15&\n<00>](gold)[é])");

    // A declared prefix is replaced by its URI, while an undeclared one is dropped and leaves the
    // bare name.
    EXPECT_TRUE(Parse("<a xmlns:m='urn:'><m:b/><undeclared:c/></a>"));
    EXPECT_EQ(events, "(a xmlns:m=urn:(urn:b)(c))");
}

TEST_F(XMLParserTest, AfterASyntaxErrorTheEventsSoFarStand)
{
    EXPECT_FALSE(Parse("<a><b/><c></a>"));
    EXPECT_EQ(events, "(a(b)(c");
    EXPECT_EQ(log.All().size(), 1u);

    log.Clear();
    EXPECT_FALSE(XMLParser::ParseFile("~doc:/missing.xml", this));
    EXPECT_THAT(log.All(), testing::IsEmpty());
}

TEST_F(XMLParserTest, HostileDocumentsFailWithOneLine)
{
    String deep;
    for (int depth = 0; depth < 10'000; ++depth)
    {
        deep = "<a>" + deep + "</a>";
    }
    // Each entity names the one before it twice, so e40 would expand to 2^40 copies of the 1000
    // characters unless the parser stops early.
    String bomb = "<!DOCTYPE a [<!ENTITY e0 '" + String(1000, 'x') + "'>";
    for (int level = 1; level <= 40; ++level)
    {
        bomb += Format("<!ENTITY e%d '&e%d;&e%d;'>", level, level - 1, level - 1);
    }

    for (const String& text : {deep, bomb + "]><a>&e40;</a>", String("<a>\xFF</a>"), String()})
    {
        EXPECT_FALSE(Parse(text)) << text.substr(0, 20);
        EXPECT_EQ(log.All().size(), 1u) << text.substr(0, 20);
    }
}

TEST_F(XMLParserTest, ExternalEntitiesAreNotRead)
{
    const String path = WriteDocument("private.txt", "secret").GetAbsolutePathname();
    // The return value is left unchecked, since what matters is that no text from the file reaches
    // the events.
    Parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" + path + "'>]><a>&e;</a>");
    EXPECT_EQ(events, "(a)");
}
} // namespace
