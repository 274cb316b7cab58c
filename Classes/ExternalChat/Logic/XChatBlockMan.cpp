/*
 * Keeps a local copy of the block list and exchanges block, unblock and list requests with the
 * server. BlockUnblock() changes the copy itself, connected or not, while a received list replaces
 * it as a whole in handleIqID() and goes on to the listener. The client pointer is not owned and
 * must outlive its use here.
 */
#include "Classes/ExternalChat/Logic/XChatBlockMan.h"

#include "Classes/ExternalChat/Logic/BlockCmdStanzaExt.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/xmpp_client/details/UserIdStanzaExt.h"

#include <gloox/clientbase.h>
#include <gloox/iq.h>

using Pelma::Logger;

namespace
{
enum BlockContext : int
{
    CONTEXT_BLOCK_UNBLOCK = 0,
    CONTEXT_BLOCK_LIST = 2,
};
} // namespace

XChatBlockMan::XChatBlockMan(gloox::ClientBase* client, Listener* listener)
    : client(client)
    , listener(listener)
{
}

void XChatBlockMan::RequestBlockList()
{
    if (!client || client->state() != gloox::StateConnected)
    {
        return;
    }
    gloox::IQ iq(gloox::IQ::Get, gloox::JID(), client->getID());
    iq.addExtension(new BlockCmdStanzaExt(BlockCmdStanzaExt::blocklist, {}));
    client->send(iq, this, CONTEXT_BLOCK_LIST);
}

void XChatBlockMan::BlockUnblock(const std::string& jid, bool block)
{
    if (block)
    {
        blocked.insert({jid, {}});
    }
    if (client && client->state() == gloox::StateConnected)
    {
        gloox::IQ iq(gloox::IQ::Set, gloox::JID(), client->getID());
        iq.addExtension(
            new BlockCmdStanzaExt(block ? BlockCmdStanzaExt::block : BlockCmdStanzaExt::unblock, {{jid, {}}}));
        client->send(iq, this, CONTEXT_BLOCK_UNBLOCK);
    }
    if (!block)
    {
        blocked.erase({jid, {}});
    }
}

bool XChatBlockMan::IsBlocked(const std::string& jid) const
{
    return blocked.contains({jid, {}});
}

void XChatBlockMan::handleIqID(const gloox::IQ& iq, int)
{
    if (iq.subtype() != gloox::IQ::Result)
    {
        return;
    }
    const auto* command = iq.findExtension<BlockCmdStanzaExt>(EXT_BLOCK_CMD);
    // The answer to a block or unblock comes here too; if it carries no command, the local copy
    // stays as it is.
    if (!command)
    {
        return;
    }
    Logger::Debug("block list result, items: %d", static_cast<int>(command->items.size()));
    blocked = command->items;
    if (listener)
    {
        // The listener gets a separate set, which stays unchanged if it blocks or unblocks
        // somebody meanwhile.
        const std::set<BlockListEntry> copy = blocked;
        listener->OnBlockedListUpdated(copy);
    }
}
