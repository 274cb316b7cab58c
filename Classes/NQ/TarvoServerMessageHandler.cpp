/*
 * Inflates each data stream from the server and passes it to the game logic of the current player
 * entity. A stream that arrives while there is no player is dropped unread.
 */
#include "Classes/NQ/TarvoServerMessageHandler.h"

#include "Classes/NQ/StreamReceiver.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/connection_model/NQEntities.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/pickle/ZipUtils.h"

void TarvoServerMessageHandler::onStreamComplete(uint16_t id, const std::string& description, BinaryIStream& data)
{
    const NQEntityPtr pPlayer = entities().pPlayer();
    if (!pPlayer)
    {
        return;
    }

    std::string payload;
    // An empty stream skips the inflating and is not an error. Otherwise MAX_STREAM_SIZE, 64 << 20
    // = 67108864 bytes, is passed as the limit.
    if (const std::string compressed(data.retrieveRest());
        !compressed.empty() && !ZipUtils::UnzipString(compressed, payload, MAX_STREAM_SIZE))
    {
        Pelma::Logger::Error("[TarvoServerMessageHandler] Stream %d is damaged or too large", id);
    }

    // Even after a failure: whoever waits for the stream learns from the empty payload that it is not coming.
    onStreamUnpacked(*pPlayer, id, description, payload);
}

void TarvoServerMessageHandler::onStreamUnpacked(const NQEntity& player, uint16_t id, const std::string& description,
                                                 const std::string& payload)
{
    const SmartPointer<EntityExtension> pGameLogic = player.extensions()[0];
    // The cast gives null for game logic that takes no streams, and the payload is then dropped
    // silently.
    if (auto* pReceiver = dynamic_cast<StreamReceiver*>(pGameLogic.get()))
    {
        pReceiver->OnStreamComplete(id, description, payload);
    }
}
