#pragma once

#include <string>

/// A blocked contact; ordered and told apart by JID alone.
struct BlockListEntry
{
    std::string jid;
    std::string nickname;

    bool operator<(const BlockListEntry& other) const { return jid < other.jid; }
};
