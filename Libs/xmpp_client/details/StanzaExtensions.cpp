/*
 * Converts between XML elements and the client's roster, nickname and ban extensions. For each
 * type, filterString() gives the XPath by which gloox picks the element, newInstance() passes that
 * element to the parsing constructor, and tag() builds an element for sending. A constructor given
 * a null tag leaves an empty object, which can serve as the prototype that gloox is given at
 * registration. Roster items live in a map by JID, and the removal convention of an empty jid
 * field is written by the parser and read by tag().
 */
#include "Libs/xmpp_client/details/BanInfoStanzaExt.h"
#include "Libs/xmpp_client/details/KVXmppRosterQuery.h"
#include "Libs/xmpp_client/details/NicknameStanzaExt.h"
#include "Libs/xmpp_client/details/UserIdStanzaExt.h"

#include <gloox/gloox.h>
#include <gloox/tag.h>

#include <charconv>

namespace
{
constexpr char kRosterNs[] = "jabber:iq:roster";

int SubscriptionTo(const std::string& value)
{
    return value == "to" || value == "both" ? KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED
                                            : KVXmppRosterItem::SUBSCRIPTION_NONE;
}

int SubscriptionFrom(const std::string& value)
{
    return value == "from" || value == "both" ? KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED
                                              : KVXmppRosterItem::SUBSCRIPTION_NONE;
}

// A request still waiting for an answer counts as not subscribed here, and tag() tells of it
// through the "ask" attribute. An item with ASKED towards the contact and SUBSCRIBED from it gives
// "from".
const char* SubscriptionText(const KVXmppRosterItem& item)
{
    const bool to = item.subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
    const bool from = item.subscriptionFrom == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
    return to && from ? "both" : to ? "to" : from ? "from" : "none";
}
} // namespace

KVXmppRosterQuery::KVXmppRosterQuery(const gloox::Tag* tag)
    : StanzaExtension(gloox::ExtRoster)
{
    if (!tag || tag->name() != "query" || tag->xmlns() != kRosterNs)
    {
        return;
    }
    for (const gloox::Tag* child : tag->findChildren("item"))
    {
        const std::string& subscription = child->findAttribute("subscription");
        const std::string& jid = child->findAttribute("jid");
        if (subscription == "remove")
        {
            // The removal stays in the map under its JID, so that a reader can tell it from a
            // contact that was not mentioned. A later item for the same JID replaces an earlier
            // one.
            items_[jid] = KVXmppRosterItem{};
            continue;
        }
        KVXmppRosterItem item;
        item.jid = jid;
        item.name = child->findAttribute("name");
        for (const gloox::Tag* group : child->findChildren("group"))
        {
            item.groups.push_back(group->cdata());
        }
        item.subscriptionTo = SubscriptionTo(subscription);
        item.subscriptionFrom = SubscriptionFrom(subscription);
        // A pending request matters just while we are not subscribed: subscription "from" with ask
        // "subscribe" gives ASKED, while "both" stays SUBSCRIBED whatever "ask" says.
        if (child->findAttribute("ask") == "subscribe" && item.subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_NONE)
        {
            item.subscriptionTo = KVXmppRosterItem::SUBSCRIPTION_ASKED;
        }
        items_[jid] = std::move(item);
    }
}

KVXmppRosterQuery::KVXmppRosterQuery(const KVXmppRosterItem& item)
    : StanzaExtension(gloox::ExtRoster)
{
    // The item's jid must not be empty here, or tag() would write the entry as a removal.
    items_[item.jid] = item;
}

KVXmppRosterQuery::KVXmppRosterQuery(const std::string& jid)
    : StanzaExtension(gloox::ExtRoster)
{
    items_[jid] = KVXmppRosterItem{};
}

const std::string& KVXmppRosterQuery::filterString() const
{
    static const std::string filter = std::string("/iq/query[@xmlns='") + kRosterNs + "']";
    return filter;
}

gloox::Tag* KVXmppRosterQuery::tag() const
{
    auto* query = new gloox::Tag("query");
    query->setXmlns(kRosterNs);
    for (const auto& [jid, item] : items_)
    {
        auto* child = new gloox::Tag(query, "item");
        // Taken from the map's key, because a removal leaves the item's own jid empty.
        child->addAttribute("jid", jid);
        if (item.jid.empty())
        {
            child->addAttribute("subscription", "remove");
            continue;
        }
        if (!item.name.empty())
        {
            child->addAttribute("name", item.name);
        }
        for (const std::string& group : item.groups)
        {
            // The parent passed in takes ownership of the new element, so the pointer is not kept;
            // the caller of tag() owns the root and, through it, the rest.
            new gloox::Tag(child, "group", group);
        }
        child->addAttribute("subscription", SubscriptionText(item));
        if (item.subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_ASKED)
        {
            child->addAttribute("ask", "subscribe");
        }
    }
    return query;
}

NicknameStanzaExt::NicknameStanzaExt(const gloox::Tag* tag)
    : StanzaExtension(EXT_NICKNAME)
{
    if (tag)
    {
        nickname = tag->cdata();
    }
}

const std::string& NicknameStanzaExt::filterString() const
{
    // The two paths joined by "|" let one extension type match in presences, subscription requests
    // among them, and in messages.
    static const std::string filter = std::string("/presence/nickname[@xmlns='") + XMPP_CUSTOM_NS +
                                      "']|/message/nickname[@xmlns='" + XMPP_CUSTOM_NS + "']";
    return filter;
}

gloox::Tag* NicknameStanzaExt::tag() const
{
    if (nickname.empty())
    {
        return nullptr;
    }
    auto* element = new gloox::Tag("nickname", nickname);
    element->setXmlns(XMPP_CUSTOM_NS);
    return element;
}

BanInfoStanzaExt::BanInfoStanzaExt(const gloox::Tag* tag)
    : StanzaExtension(EXT_BAN_INFO)
{
    if (!tag)
    {
        return;
    }
    for (const gloox::Tag* child : tag->children())
    {
        if (child->name() != "ban")
        {
            continue;
        }
        reason = child->findAttribute("reason");
        expiresAtText = child->findAttribute("expires-at");
        const char* end = expiresAtText.data() + expiresAtText.size();
        // The number must fill the whole text: "1700x" stops at the x and gives 0. For an empty or
        // overflowing text the pointer does reach the end, but from_chars then leaves expiresAt at
        // its initial 0.
        if (std::from_chars(expiresAtText.data(), end, expiresAt).ptr != end)
        {
            expiresAt = 0;
        }
        // The first "ban" child decides; further ones are ignored.
        break;
    }
}

const std::string& BanInfoStanzaExt::filterString() const
{
    static const std::string filter = std::string("/presence/ban-info[@xmlns='") + XMPP_CUSTOM_NS + "']";
    return filter;
}

gloox::Tag* BanInfoStanzaExt::tag() const
{
    auto* element = new gloox::Tag("ban-info");
    element->setXmlns(XMPP_CUSTOM_NS);
    return element;
}
