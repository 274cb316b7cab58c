/*
 * Converts the blocking command to XML for sending and back from a received tag. The library finds
 * the stanzas by filterString() and passes the matching tag to the constructor through
 * newInstance(). eBlockTagType serves as the index into kNames, so both must keep the same order.
 */
#include "Classes/ExternalChat/Logic/BlockCmdStanzaExt.h"

#include "Libs/xmpp_client/details/UserIdStanzaExt.h"

#include <gloox/tag.h>

namespace
{
constexpr char kBlockingNs[] = "urn:xmpp:blocking";
constexpr const char* kNames[] = {"block", "unblock", "blocklist"};
} // namespace

BlockCmdStanzaExt::BlockCmdStanzaExt(eBlockTagType type, const std::set<BlockListEntry>& items)
    : StanzaExtension(EXT_BLOCK_CMD)
    , type(type)
    , items(items)
{
}

BlockCmdStanzaExt::BlockCmdStanzaExt(const gloox::Tag* tag)
    : StanzaExtension(EXT_BLOCK_CMD)
{
    // The object registered as the library's prototype is built without a tag and stays at `none`
    // with no items.
    if (!tag)
    {
        return;
    }
    const std::string& name = tag->name();
    type = name == "block" ? block : name == "unblock" ? unblock : name == "blocklist" ? blocklist : none;
    for (const gloox::Tag* child : tag->findChildren("item"))
    {
        const gloox::Tag* nickname = child->findChild("nickname");
        items.insert({child->findAttribute("jid"), nickname ? nickname->cdata() : "Unknown (error)"});
    }
}

const std::string& BlockCmdStanzaExt::filterString() const
{
    static const std::string filter = std::string("/iq/blocklist|block|unblock[@xmlns='") + kBlockingNs + "']";
    return filter;
}

gloox::Tag* BlockCmdStanzaExt::tag() const
{
    // `none` has no entry in kNames.
    if (type == none)
    {
        return nullptr;
    }
    auto* element = new gloox::Tag(kNames[type]);
    element->setXmlns(kBlockingNs);
    for (const BlockListEntry& entry : items)
    {
        new gloox::Tag(element, "item", "jid", entry.jid);
    }
    return element;
}
