#pragma once

#include <cstdint>

namespace KV_TOKEN_TYPE
{
/// What a token of the account service is good for. Sent as one byte.
enum Enum : std::int32_t
{
    XMPP_CHAT = 1,
    WEB_SIGN_IN = 2,
};
} // namespace KV_TOKEN_TYPE

/// The game logic of a player entity that can ask the server for a token.
class TXAAuthTokenProvider
{
public:
    virtual void RequestTXAAuthToken(std::uint16_t requestId, KV_TOKEN_TYPE::Enum type) = 0;

protected:
    ~TXAAuthTokenProvider() = default;
};
