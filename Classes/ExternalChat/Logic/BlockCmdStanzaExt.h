#pragma once

#include "Classes/ExternalChat/Logic/BlockListEntry.h"

#include <gloox/stanzaextension.h>

#include <set>

/// The blocking command: a block, an unblock, or the block list, asked for or answered.
class BlockCmdStanzaExt final : public gloox::StanzaExtension
{
public:
    enum eBlockTagType : int
    {
        block = 0,
        unblock = 1,
        blocklist = 2,
        none = 3,
    };

    using BlockListEntry = ::BlockListEntry;

    BlockCmdStanzaExt(eBlockTagType type, const std::set<BlockListEntry>& items);
    explicit BlockCmdStanzaExt(const gloox::Tag* tag = nullptr);

    const std::string& filterString() const override;
    gloox::StanzaExtension* newInstance(const gloox::Tag* tag) const override { return new BlockCmdStanzaExt(tag); }
    /// Null for `none`; nicknames are never sent.
    gloox::Tag* tag() const override;
    gloox::StanzaExtension* clone() const override { return new BlockCmdStanzaExt(*this); }

    eBlockTagType type = none;
    std::set<BlockListEntry> items;
};
