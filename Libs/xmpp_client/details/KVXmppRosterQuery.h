#pragma once

#include "Libs/xmpp_client/KVXmppRosterItem.h"

#include <gloox/stanzaextension.h>

#include <map>
#include <string>

/// The roster query and roster push payload, in place of the library's own roster handling.
class KVXmppRosterQuery final : public gloox::StanzaExtension
{
public:
    using Items = std::map<std::string, KVXmppRosterItem>;

    /// Reads an element "query" of the roster namespace; anything else gives no items.
    explicit KVXmppRosterQuery(const gloox::Tag* tag = nullptr);
    /// A roster set of one item.
    explicit KVXmppRosterQuery(const KVXmppRosterItem& item);
    /// A removal of the JID.
    explicit KVXmppRosterQuery(const std::string& jid);

    const std::string& filterString() const override;
    gloox::StanzaExtension* newInstance(const gloox::Tag* tag) const override { return new KVXmppRosterQuery(tag); }
    gloox::Tag* tag() const override;
    gloox::StanzaExtension* clone() const override { return new KVXmppRosterQuery(*this); }

    const Items& items() const { return items_; }

private:
    Items items_;
};
