#pragma once

#include <gloox/stanzaextension.h>

#include <cstdint>
#include <string>

/// A chat ban, which the chat server attaches to the banned player's own presences while it lasts.
class BanInfoStanzaExt final : public gloox::StanzaExtension
{
public:
    explicit BanInfoStanzaExt(const gloox::Tag* tag = nullptr);

    const std::string& filterString() const override;
    gloox::StanzaExtension* newInstance(const gloox::Tag* tag) const override { return new BanInfoStanzaExt(tag); }
    gloox::Tag* tag() const override;
    gloox::StanzaExtension* clone() const override { return new BanInfoStanzaExt(*this); }

    std::string reason;
    std::string expiresAtText;
    std::int64_t expiresAt = 0; ///< Unix seconds; 0 when the text is not a number
};
