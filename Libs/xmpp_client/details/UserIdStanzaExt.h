#pragma once

#include <gloox/stanzaextension.h>

/// The namespace of the game's own additions to stanzas: the sender's nickname and the ban information that the
/// chat server stamps on them.
inline constexpr char XMPP_CUSTOM_NS[] = "urn:tarvo:chat:extensions";

/// Type numbers of the game's own stanza extensions, in the library's user range.
inline constexpr int EXT_NICKNAME = gloox::ExtUser + 1;
inline constexpr int EXT_BAN_INFO = gloox::ExtUser + 2;
inline constexpr int EXT_BLOCK_CMD = gloox::ExtUser + 3;
