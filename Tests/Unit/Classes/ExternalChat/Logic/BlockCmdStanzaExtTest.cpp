/*
 * The blocking stanza is checked both ways: XML parsed into a kind and a list of entries, and a
 * kind and entries written back as a tag. The two are not mirror images, since nicknames are read
 * but never sent.
 */
#include "Classes/ExternalChat/Logic/BlockCmdStanzaExt.h"
#include "Tests/Unit/Libs/xmpp_client/XmlFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::FieldsAre;
using Testing::ParseXml;

namespace
{
TEST(BlockCmdStanzaExt, ReadsTheKindAndTheFirstEntryOfEachJid)
{
    const auto list = ParseXml(R"(<blocklist xmlns='urn:xmpp:blocking'>
        <item jid='7@x'><nickname>Харон</nickname></item>
        <item jid='3@x'/>
        <item jid='7@x'><nickname>Later</nickname></item>
    </blocklist>)");
    ASSERT_TRUE(list);
    const BlockCmdStanzaExt parsed(list.get());
    EXPECT_EQ(parsed.type, BlockCmdStanzaExt::blocklist);
    // Entries come out ordered by jid, not as sent. The second 7@x is ignored, so "Later" does not
    // replace the first name, and an entry without a nickname gets a placeholder.
    EXPECT_THAT(parsed.items, ElementsAre(FieldsAre("3@x", "Unknown (error)"), FieldsAre("7@x", "Харон")));

    const std::pair<const char*, BlockCmdStanzaExt::eBlockTagType> kinds[] = {
        {"<block xmlns='urn:xmpp:blocking'/>", BlockCmdStanzaExt::block},
        {"<unblock xmlns='urn:xmpp:blocking'/>", BlockCmdStanzaExt::unblock},
        {"<blocked xmlns='urn:xmpp:blocking'/>", BlockCmdStanzaExt::none},
    };
    // An element of another name, even one as close as "blocked", reads as none.
    for (const auto& [text, kind] : kinds)
    {
        EXPECT_EQ(BlockCmdStanzaExt(ParseXml(text).get()).type, kind) << text;
    }
}

TEST(BlockCmdStanzaExt, SendsTheJidsGivenAndNoNicknames)
{
    // The caller owns the tag that it gets.
    const std::unique_ptr<gloox::Tag> request(BlockCmdStanzaExt(BlockCmdStanzaExt::blocklist, {}).tag());
    EXPECT_EQ(request->xml(), "<blocklist xmlns='urn:xmpp:blocking'/>");
    const std::unique_ptr<gloox::Tag> block(BlockCmdStanzaExt(BlockCmdStanzaExt::block, {{"9@x", "Nine"}}).tag());
    EXPECT_EQ(block->xml(), "<block xmlns='urn:xmpp:blocking'><item jid='9@x'/></block>");
    // The kind none has no element to write, so the result is null even with entries given.
    EXPECT_EQ(BlockCmdStanzaExt(BlockCmdStanzaExt::none, {{"9@x", "Nine"}}).tag(), nullptr);

    const auto answer = ParseXml("<iq type='result'><blocklist xmlns='urn:xmpp:blocking'/></iq>");
    // The filter has to find the list inside the iq that carries it, not only at the root.
    EXPECT_EQ(answer->findTagList(BlockCmdStanzaExt().filterString()).size(), 1u);
}
} // namespace
