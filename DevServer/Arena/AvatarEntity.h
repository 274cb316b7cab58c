#pragma once

#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/ReplayRecorder.h"
#include "DevServer/Base/PlayerEntity.h"
#include "Libs/entity_server/Avatar.h"

#include <functional>
#include <memory>
#include <optional>

namespace DevServer
{
class Economy;
class Session;

/// The player while in a battle: it owns the arena and hands the client's calls to it.
class AvatarEntity final : public PlayerEntity,
                           private ServerSide::Avatar::BaseMethods,
                           private ServerSide::Avatar::CellMethods,
                           private ServerSide::Vehicle::CellMethods
{
public:
    /// Called when the player goes back to the garage: with the battle's outcome, or none when it left before the end.
    using ReturnHandler = std::function<void(Session&, const Arena&)>;
    /// Makes the results of a battle that has ended, and answers what the client is sent of them.
    using ResultsHandler = std::function<std::string(const Arena&)>;
    /// Called when the client has gone for good before it went back to the garage.
    using AbandonHandler = std::function<void(Session&)>;

    /// `economy` keeps the player's state; none for a guest, whom the server keeps nothing for.
    AvatarEntity(Session& session, Arena::Setup setup, ResultsHandler onResults, ReturnHandler onReturn,
                 AbandonHandler onAbandon, Economy* economy);
    ~AvatarEntity() override;

    Arena& GetArena() { return *arena; }
    /// The battle, to run on without its client: the player has left it before its end. The Avatar has none after.
    std::unique_ptr<Arena> ReleaseArena();
    int ConfirmedResults() const { return confirmedResults; }

    EntityTypeID Type() const override { return ServerSide::Avatar::kTypeID; }
    const char* TypeName() const override { return "Avatar"; }
    void WriteBasePlayerData(BinaryOStream& stream) const override;
    ServerMessageHandler* Recorder() override { return recorder.get(); }
    void OnCreated() override;
    void Tick() override;
    bool OnBaseMethod(int index, BinaryIStream& arguments) override;
    bool OnCellMethod(EntityID entity, int index, BinaryIStream& arguments) override;
    void AnnounceKick(const std::string& reason, std::uint32_t banExpiry) override;
    void OnSessionClosed() override;
    /// A training battle waits for a player whose client went away.
    bool AwaitsItsClient() const override;
    void MoveTo(Session& next) override;

private:
    void ReturnToGarage();
    void StopRecording();

    // The client's calls.
    void setClientReady() override;
    void leaveArena() override;
    void confirmBattleResultsReceiving() override;
    void vehicle_shoot() override;
    void vehicle_moveWith(const uint16_t& movementFlags) override;
    void vehicle_changeSetting(const uint8_t& code, const int32_t& value) override;
    void vehicle_stopTrackingWithGun(const float& yaw, const float& pitch) override;
    void vehicle_trackPointWithGun(const NQ::Vector3& point) override;
    void vehicle_teleport(const NQ::Vector3& position, const float& yaw) override;
    void setDevelopmentFeature(const std::string& name, const int32_t& value) override;
    void loadClientOptions() override;
    void saveClientOptions(const std::vector<std::string>& names, const std::vector<std::string>& values) override;
    void addBotToArena(const std::string& vehicleName, const uint8_t& team, const std::string& botName) override;
    void autoAim(const int32_t& targetID) override;
    void bindToVehicle(const int32_t& vehicleID) override;
    void chatCommand(const EntityMailBoxRef& mailbox, const int64_t& requestID, const uint8_t& command,
                     const int32_t& channel, const int64_t& int64Arg, const int16_t& int16Arg,
                     const std::string& strArg1, const std::string& strArg2) override;

    /// The battle's chat: the player is in his team's channel and the channel of the whole battle.
    void EnterBattleChannels();
    ChatActionData ChatAction(std::uint8_t action, std::int64_t requestId, std::int32_t channel,
                              const std::string& data) const;
    void trackPointWithGun(const NQ::Vector3& point) override;
    /// From the cell of `cellCaller`.
    void setTutorialFeature(const std::string& name, const int32_t& value) override;

    Session* session; ///< the client's, which a returning client replaces
    Arena::Setup setup;
    std::unique_ptr<Arena> arena;
    ResultsHandler onResults;
    ReturnHandler onReturn;
    AbandonHandler onAbandon;
    Economy* economy;
    int confirmedResults = 0;
    /// The results, recorded at the battle's end, until they go out to the client at the arena's `ResultsDueAt`.
    std::optional<std::string> pendingResults;
    std::optional<float> resultsSentAt; ///< in the arena's seconds
    int botsAdded = 0;
    bool isReturning = false;
    /// The battle as its first client heard it, while it goes on. Closed when the player leaves or the client goes.
    std::unique_ptr<ReplayRecorder> recorder;
    /// The vehicle whose cell method is being dispatched.
    EntityID cellCaller = 0;
};
} // namespace DevServer
