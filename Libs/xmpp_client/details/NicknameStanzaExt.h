#pragma once

#include <gloox/stanzaextension.h>

#include <string>

/// The sender's nickname, which the chat server stamps on presences, subscription requests and messages.
class NicknameStanzaExt final : public gloox::StanzaExtension
{
public:
    explicit NicknameStanzaExt(const gloox::Tag* tag = nullptr);

    const std::string& filterString() const override;
    gloox::StanzaExtension* newInstance(const gloox::Tag* tag) const override { return new NicknameStanzaExt(tag); }
    /// Null for an empty nickname.
    gloox::Tag* tag() const override;
    gloox::StanzaExtension* clone() const override { return new NicknameStanzaExt(*this); }

    std::string nickname;
};
