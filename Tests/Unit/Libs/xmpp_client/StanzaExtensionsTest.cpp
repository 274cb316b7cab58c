/*
 * Feeds small XML texts through the parser into the roster, nickname and ban extensions and checks
 * the fields they read, then checks the tags that they build. Roster items are also written and
 * read back, so both directions must agree on how a subscription is encoded. The last test runs
 * the extensions' filter strings against whole stanzas, which decides where each extension is
 * picked up.
 */
#include "Libs/xmpp_client/details/BanInfoStanzaExt.h"
#include "Libs/xmpp_client/details/KVXmppRosterQuery.h"
#include "Libs/xmpp_client/details/NicknameStanzaExt.h"
#include "Libs/xmpp_client/details/UserIdStanzaExt.h"
#include "Tests/Unit/Libs/xmpp_client/XmlFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Testing::ParseXml;

namespace
{
// Returning std::string lets the tests join the namespace to literals with +.
std::string Ns()
{
    return XMPP_CUSTOM_NS;
}

TEST(KVXmppRosterQuery, ReadsSubscriptionsAsksGroupsAndRemovals)
{
    // Eight item elements cover the subscription values, a pending request, a removal and a
    // repeated address.
    const auto query = ParseXml(R"(<query xmlns='jabber:iq:roster'>
        <item jid='1@x' name='One' subscription='both'><group>A</group><group>B</group></item>
        <item jid='2@x' subscription='to'/>
        <item jid='3@x' subscription='from'/>
        <item jid='4@x' subscription='none' ask='subscribe'/>
        <item jid='5@x' ask='subscribe' subscription='to'/>
        <item jid='6@x' subscription='remove' name='Gone'/>
        <item jid='7@x' name='First'/><item jid='7@x' name='Second' subscription='bogus'/>
    </query>)");
    ASSERT_TRUE(query);
    const KVXmppRosterQuery parsed(query.get());
    const auto& items = parsed.items();
    // The two elements for 7@x share one key, so eight elements leave seven entries, and the later
    // name replaces the earlier one.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items.at("1@x").name, "One");
    EXPECT_EQ(items.at("1@x").groups, (std::vector<std::string>{"A", "B"}));
    // Each row gives the address, then the state towards the contact and the state from it: 2 is
    // subscribed, 1 is asked for, 0 is none. For 5@x the granted 'to' outranks the pending ask, so
    // it is 2 and not 1. The unknown value on 7@x counts as none.
    const std::tuple<const char*, int, int> subscriptions[] = {{"1@x", 2, 2}, {"2@x", 2, 0}, {"3@x", 0, 2},
                                                               {"4@x", 1, 0}, {"5@x", 2, 0}, {"7@x", 0, 0}};
    for (const auto& [jid, to, from] : subscriptions)
    {
        EXPECT_EQ(items.at(jid).subscriptionTo, to) << jid;
        EXPECT_EQ(items.at(jid).subscriptionFrom, from) << jid;
    }
    // A removal keeps its key but yields a default item, so the name 'Gone' is dropped and a
    // reader can tell it from an update.
    EXPECT_EQ(items.at("6@x"), KVXmppRosterItem{});
    EXPECT_EQ(items.at("7@x").name, "Second");
}

TEST(KVXmppRosterQuery, IgnoresAnotherElementOrNamespace)
{
    // The first text has the right element in a foreign namespace and the second the reverse, so
    // both must match before items are read.
    for (const char* text : {"<query xmlns='jabber:iq:other'><item jid='1@x'/></query>",
                             "<items xmlns='jabber:iq:roster'><item jid='1@x'/></items>"})
    {
        EXPECT_TRUE(KVXmppRosterQuery(ParseXml(text).get()).items().empty()) << text;
    }
}

TEST(KVXmppRosterQuery, BuildsWhatItReads)
{
    // State 1 has no subscription value of its own: it is written as 'none' plus ask='subscribe',
    // and reading that pair gives 1 again. The empty name is left out instead of being written as
    // an empty attribute.
    KVXmppRosterItem asked{"4@x", "", {"G"}, 1, 0};
    // The caller owns the tag that is returned, hence the unique_ptr here and below.
    const std::unique_ptr<gloox::Tag> built(KVXmppRosterQuery(asked).tag());
    const gloox::Tag* item = built->findChild("item");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->hasAttribute("name"));
    EXPECT_EQ(item->findAttribute("subscription"), "none");
    EXPECT_EQ(item->findAttribute("ask"), "subscribe");
    EXPECT_EQ(KVXmppRosterQuery(built.get()).items().at("4@x"), asked);

    // Constructing from a bare address, not an item, produces a removal request.
    const std::unique_ptr<gloox::Tag> removal(KVXmppRosterQuery(std::string("9@x")).tag());
    EXPECT_EQ(removal->xml(), "<query xmlns='jabber:iq:roster'><item jid='9@x' subscription='remove'/></query>");

    const std::tuple<int, int, const char*> texts[] = {{2, 2, "both"}, {2, 0, "to"}, {0, 2, "from"}, {0, 0, "none"}};
    for (const auto& [to, from, text] : texts)
    {
        const std::unique_ptr<gloox::Tag> one(KVXmppRosterQuery(KVXmppRosterItem{"1@x", "N", {}, to, from}).tag());
        EXPECT_EQ(one->findChild("item")->findAttribute("subscription"), text);
        EXPECT_EQ(one->findChild("item")->findAttribute("name"), "N");
    }
}

TEST(NicknameStanzaExt, TakesTheTextAndSendsNothingWhenEmpty)
{
    const auto tag = ParseXml("<nickname xmlns='" + Ns() + "'>Вася Tank</nickname>");
    EXPECT_EQ(NicknameStanzaExt(tag.get()).nickname, "Вася Tank");
    // With no nickname there is no tag at all, so callers must expect null.
    EXPECT_EQ(NicknameStanzaExt().tag(), nullptr);
    NicknameStanzaExt named;
    named.nickname = "Rookie";
    const std::unique_ptr<gloox::Tag> built(named.tag());
    EXPECT_EQ(built->xml(), "<nickname xmlns='" + Ns() + "'>Rookie</nickname>");
}

TEST(BanInfoStanzaExt, ReadsTheFirstBanOnly)
{
    // The text of the expiry is kept beside its number: 'soon' cannot be parsed and gives 0, yet
    // the text remains. The first row takes 1767225600 and not the later 5, the second skips a
    // foreign sibling, and 'bans' does not count as 'ban'.
    const struct
    {
        std::string children;
        std::string reason;
        std::string expiresText;
        std::int64_t expires;
    } cases[] = {
        {"<ban reason='spam' expires-at='1767225600'/><ban reason='later' expires-at='5'/>", "spam", "1767225600",
         1767225600},
        {"<other/><ban reason='r' expires-at='soon'/>", "r", "soon", 0},
        {"", "", "", 0},
        {"<bans reason='x' expires-at='7'/>", "", "", 0},
    };
    for (const auto& c : cases)
    {
        const auto tag = ParseXml("<ban-info xmlns='" + Ns() + "'>" + c.children + "</ban-info>");
        const BanInfoStanzaExt ban(tag.get());
        EXPECT_EQ(ban.reason, c.reason) << c.children;
        EXPECT_EQ(ban.expiresAtText, c.expiresText) << c.children;
        EXPECT_EQ(ban.expiresAt, c.expires) << c.children;
        // The clone comes back as a base pointer that the caller owns, so it is cast and wrapped
        // at once.
        const std::unique_ptr<BanInfoStanzaExt> copy(static_cast<BanInfoStanzaExt*>(ban.clone()));
        EXPECT_EQ(copy->expiresAt, ban.expiresAt);
    }
}

TEST(StanzaExtensions, FilterTheStanzasTheyAreFor)
{
    // The presence carries both extensions and the message only a nickname. The stranger has the
    // right element name in another namespace and must not match.
    const auto presence = ParseXml("<presence from='1@x/r'><nickname xmlns='" + Ns() +
                                   "'>A</nickname><ban-info xmlns='" + Ns() + "'/></presence>");
    const auto message = ParseXml("<message from='1@x/r'><nickname xmlns='" + Ns() + "'>A</nickname></message>");
    const auto stranger = ParseXml("<message><nickname xmlns='urn:someone:else'>A</nickname></message>");
    const auto roster = ParseXml("<iq type='set'><query xmlns='jabber:iq:roster'/></iq>");
    EXPECT_EQ(presence->findTagList(NicknameStanzaExt().filterString()).size(), 1u);
    EXPECT_EQ(message->findTagList(NicknameStanzaExt().filterString()).size(), 1u);
    EXPECT_TRUE(stranger->findTagList(NicknameStanzaExt().filterString()).empty());
    EXPECT_EQ(presence->findTagList(BanInfoStanzaExt().filterString()).size(), 1u);
    EXPECT_TRUE(message->findTagList(BanInfoStanzaExt().filterString()).empty());
    EXPECT_EQ(roster->findTagList(KVXmppRosterQuery().filterString()).size(), 1u);
}
} // namespace
