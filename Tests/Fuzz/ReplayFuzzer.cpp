// Plays any bytes as a replay file, through to the generated entities.

#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"
#include "Classes/NQ/GeneratedSource/EntityFactory.h"
#include "Classes/NQ/TarvoServerMessageHandler.h"
#include "Classes/Replay/ReplayEventListener.h"
#include "Classes/Replay/ReplayFile.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/entity_defs/DefsDigest.h"

namespace
{

// Playback must be given a listener, but here only the path from the file to the entities is under
// test, so every event is dropped.
class IgnoredEvents final : public ReplayEventListener
{
    void arenaPeriod(uint32_t) override {}
    void arenaLength(float) override {}
    void gunMarker(const NQ::Vector3&, const NQ::Vector3&) override {}
    void controlMode(int32_t) override {}
    void turretYaw(float) override {}
    void gunPitch(float) override {}
    void PlayAmmoButtonPressed(int32_t) override {}
    void fpsPingLag(int, int, bool) override {}
    void setGunReloadTime(float, float) override {}
    void setConsumableSlotCooldown(int32_t, float, bool) override {}
    void playerVehicleID(EntityID) override {}
    void onBattleChatMessage(const std::string&, bool) override {}
};

/// Kept between inputs, as a connection opens a socket and makes a key.
struct Client
{
    Client()
    {
        Pelma::Logger::SetConsoleEnabled(false);
        factory.extensionFactories().add(&gameLogic);
        // Both handlers are given the same entities, the ones that the loop below ticks after each
        // message.
        handler.SetOriginal(std::make_unique<TarvoServerMessageHandler>(connection.entities()));
    }

    // The order of these members matters: the factory keeps a pointer to gameLogic, the connection
    // is made from the factory, and the handler from the connection's entities. Each is built
    // after what it uses and destroyed before it.
    EntityGameLogicFactory gameLogic;
    EntityFactory factory;
    NQConnection connection{factory, DefsDigest::constants()};
    ReplayMessageHandler handler{connection.entities()};
    IgnoredEvents events;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Client client;

    const auto file = Pelma::MakeRef<ReplayFile>();
    // Most arbitrary bytes stop here, before playback has started, so there is nothing to undo.
    if (!file->openFromMemory({reinterpret_cast<const char*>(data), size}))
    {
        return 0;
    }

    client.handler.StartPlayback(file, client.events);
    for (uint32_t index = 0; index < file->getMessageCount(); ++index)
    {
        client.handler.playMessage(index);
        // Time comes from the file rather than a clock, so the same input always plays with the
        // same times.
        client.connection.entities().tick(file->getMessageTime(index));
    }
    // The client is kept for the next input, so the entities are reset and playback is stopped
    // before the file goes.
    client.handler.playCustomEntitiesReset(false);
    client.handler.StopPlayback();
    return 0;
}
