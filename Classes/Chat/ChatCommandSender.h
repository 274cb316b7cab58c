#pragma once

#include "Engine/Core/Base/Function.h"

#include <cstdint>
#include <string>

struct EntityMailBoxRef;
struct StreamResponse;

/// The chat's way to the server. The logic of whichever entity is the player implements it.
class ChatCommandSender
{
public:
    virtual void ChatCommand(const EntityMailBoxRef& mailbox, std::int64_t requestId, std::uint8_t command,
                             std::int32_t channel, std::int64_t int64Arg, std::int16_t int16Arg,
                             const std::string& strArg1, const std::string& strArg2) const = 0;
    virtual void InviteCommand(std::int64_t requestId, std::uint8_t command, std::int8_t inviteType,
                               const std::string& receiver, std::int64_t int64Arg, std::int16_t int16Arg,
                               const std::string& strArg1, const std::string& strArg2) const = 0;
    virtual void AckCommand(std::int64_t requestId, std::uint8_t command, double time, std::int64_t arg1,
                            std::int64_t arg2) const = 0;

    /// For every stream from the first id to the last, as long as the sender lives.
    virtual void SubscribeOnChatEvents(int firstStreamId, int lastStreamId,
                                       const Pelma::Function<void(const StreamResponse*)>& callback) = 0;

protected:
    ~ChatCommandSender() = default;
};
