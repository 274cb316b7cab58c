#pragma once

#include "Classes/ExternalChat/Logic/BlockListEntry.h"

#include <gloox/iqhandler.h>

#include <set>
#include <string>

namespace gloox
{
class ClientBase;
} // namespace gloox

/// The player's block list on the chat server. One for each library client.
class XChatBlockMan final : public gloox::IqHandler
{
public:
    class Listener
    {
    public:
        virtual void OnBlockedListUpdated(const std::set<BlockListEntry>& blocked) = 0;

    protected:
        ~Listener() = default;
    };

    XChatBlockMan(gloox::ClientBase* client, Listener* listener);

    void RequestBlockList();
    void Block(const std::string& jid) { BlockUnblock(jid, true); }
    void Unblock(const std::string& jid) { BlockUnblock(jid, false); }
    /// The local list changes at once; a failed command is corrected by the next block-list result.
    void BlockUnblock(const std::string& jid, bool block);
    bool IsBlocked(const std::string& jid) const;
    const std::set<BlockListEntry>& GetBlocked() const { return blocked; }

    /// The server's own pushes are not handled.
    bool handleIq(const gloox::IQ&) override { return false; }
    void handleIqID(const gloox::IQ& iq, int context) override;

private:
    gloox::ClientBase* client;
    std::set<BlockListEntry> blocked;
    Listener* listener;
};
