#include "Classes/ExternalChat/Logic/BlockCmdStanzaExt.h"
#include "Libs/xmpp_client/details/BanInfoStanzaExt.h"
#include "Libs/xmpp_client/details/KVXmppRosterQuery.h"
#include "Libs/xmpp_client/details/NicknameStanzaExt.h"

#include <gloox/parser.h>
#include <gloox/tag.h>
#include <gloox/taghandler.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
/// Reads every element of a stanza with each of the chat's own parsers, and what the roster and block parsers read
/// comes back the same from what they build.
void ReadWithEveryParser(const gloox::Tag* tag)
{
    const KVXmppRosterQuery roster(tag);
    const std::unique_ptr<gloox::Tag> rosterTag(roster.tag());
    if (!roster.items().empty() && KVXmppRosterQuery(rosterTag.get()).items().size() != roster.items().size())
    {
        std::abort();
    }
    const NicknameStanzaExt nickname(tag);
    delete nickname.tag();
    const BanInfoStanzaExt ban(tag);
    delete ban.clone();
    const BlockCmdStanzaExt block(tag);
    const std::unique_ptr<gloox::Tag> blockTag(block.tag());
    if (blockTag && BlockCmdStanzaExt(blockTag.get()).items.size() != block.items.size())
    {
        std::abort();
    }
    for (const gloox::Tag* child : tag->children())
    {
        ReadWithEveryParser(child);
    }
}

struct Reader final : gloox::TagHandler
{
    void handleTag(gloox::Tag* tag) override { ReadWithEveryParser(tag); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader reader;
    gloox::Parser parser(&reader);
    std::string text(reinterpret_cast<const char*>(data), size);
    parser.feed(text);
    return 0;
}
