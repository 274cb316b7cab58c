#pragma once

#include "Libs/connection_model/NQServerMessageHandler.h"

class NQEntity;

/// The game's handler of server messages. It adds the data streams, which it inflates for the player's game logic.
class TarvoServerMessageHandler final : public NQServerMessageHandler
{
public:
    /// Far above the largest real stream, the shop's data.
    static constexpr std::size_t MAX_STREAM_SIZE = 64 << 20;

    using NQServerMessageHandler::NQServerMessageHandler;

    void onStreamComplete(uint16_t id, const std::string& description, BinaryIStream& data) override;

private:
    static void onStreamUnpacked(const NQEntity& player, uint16_t id, const std::string& description,
                                 const std::string& payload);
};
