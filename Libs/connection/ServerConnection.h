#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/connection/EntityDefConstants.h"
#include "Libs/connection/LogOn/CondemnedInterfaces.h"
#include "Libs/connection/LogOnStatus.h"
#include "Libs/connection/Protocol/ClientInterfaceArgs.h"
#include "Libs/connection/ServerTimeHandler.h"
#include "Libs/connection/TickSyncMeter.h"
#include "Libs/cstdzr/SmartPointer.h"
#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/math/StatWithRatesOfChange.h"
#include "Libs/network/BundlePrimer.h"
#include "Libs/network/EventDispatcher.h"
#include "Libs/network/NetworkCallbacks.h"
#include "Libs/network/PacketLossParameters.h"

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class BinaryIStream;
class BinaryOStream;
class DataDownload;
class LoginHandler;
class ServerMessageHandler;
class StreamEncoder;

namespace Ostrel
{
class Bundle;
class Channel;
class EncryptionFilter;
class NetworkInterface;
struct UnpackedMessageHeader;
} // namespace Ostrel

/// The client's end of the game-server protocol. Owns the socket and the channel to the base server, keeps server
/// time, hands what arrives about entities to a ServerMessageHandler and sends moves and entity calls.
/// Main thread only.
class ServerConnection : public Ostrel::BundlePrimer,
                         public Ostrel::ChannelTimeOutHandler,
                         public TimerHandler,
                         public Ostrel::IConnectionLost
{
public:
    using ServerTimeHandler = ::ServerTimeHandler;

    /// Marks a coordinate, and an angle, that the server did not send.
    static constexpr float NO_POSITION = -13000.f;
    static constexpr float NO_DIRECTION = std::numeric_limits<float>::max();

    explicit ServerConnection(const EntityDefConstants& constants);
    ~ServerConnection() override;

    // Wiring

    /// `pTime` is the application clock in seconds. Every tick sync writes its error to `pTimeSyncError`, if set.
    void pTime(const double* pTime, double* pTimeSyncError);

    /// Replaces the clock, in seconds, by which the regularity of tick syncs is measured.
    void absoluteClock(double (*clock)()) { absoluteClock_ = clock; }

    /// Replaces the handler, but installs none: the first comes with logOnComplete.
    void setMessageHandler(ServerMessageHandler* pHandler);

    /// Applies to the sockets that are installed from now on.
    void setArtificialLoss(const Ostrel::PacketLossParameters& parameters) { artificialLoss_ = parameters; }

    StreamEncoder* pLogOnParamsEncoder() const { return pLogOnParamsEncoder_; }
    void pLogOnParamsEncoder(StreamEncoder* pEncoder) { pLogOnParamsEncoder_ = pEncoder; }

    // Logging on and off

    /// `server` is "host" or "host:port"; `port` 0 is the default port. The handler may be done at once.
    SmartPointer<LoginHandler> logOnBegin(const std::string& server, const std::string& username,
                                          const std::string& password, std::uint16_t port = 0);

    /// Takes the result of a handler that is done, and on success installs the message handler.
    LogOnStatus logOnComplete(SmartPointer<LoginHandler> pLoginHandler, ServerMessageHandler* pHandler);

    /// Tells the server that the client is ready for its entities.
    void enableEntities();

    /// A condemned channel lives on until its reliable packets are acknowledged.
    void disconnect(bool informServer = true, bool condemnChannel = false);

    void resetEntities(bool keepPlayerOnBase);

    bool isOnline() const { return pChannel_ != nullptr; }
    bool isOffline() const { return !isOnline(); }

    /// The text of the last log-on: the server's message after a success, the reason after a failure.
    const std::string& serverMsg() const { return serverMsg_; }
    const std::string& errorMsg() const { return serverMsg_; }

    // Traffic

    void send();
    void sendIfNecessary();

    /// Handles all that has arrived and all timers that are due, without waiting. True if there was anything.
    bool processInput();

    /// Reports a move of the player or of a ward. An id or a space id of 0 means the player's. `localPosition` is in
    /// the vehicle's frame while riding one.
    void addMove(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& localPosition, float yaw,
                 float pitch, float roll, bool onGround, const NQ::Vector3& globalPosition);

    // These start a call and return the stream for its arguments: null while offline, and for the base part of any
    // entity but the player.
    BinaryOStream* startServerEntityMessage(int methodID, EntityID entityID, bool isForBase);
    BinaryOStream* startBasePlayerMessage(int methodID);
    BinaryOStream* startCellPlayerMessage(int methodID);
    BinaryOStream* startCellEntityMessage(int methodID, EntityID entityID);

    void requestEntityUpdate(EntityID id, const CacheStamps& stamps = {});

    // Entities

    bool isControlledLocally(EntityID id) const { return locallyControlledIDs_.contains(id); }
    EntityID getVehicleID(EntityID id) const;
    void setVehicle(EntityID id, EntityID vehicleID);

    // Time, in seconds

    /// Server ticks per second.
    static float updateFrequency() { return s_updateFrequency_; }

    double appTime() const { return pTime_ ? *pTime_ : 0.0; }
    double serverTime(double localTime) const { return activeTimeHandler().serverTime(localTime); }
    double lastMessageTime() const { return activeTimeHandler().lastMessageTime(); }
    double tickSyncRateShort() const { return tickSyncMeter_.rateShort(); }
    double tickSyncRateLong() const { return tickSyncMeter_.rateLong(); }

    /// While on, server time comes from replayTimeHandler() and the server's tick syncs are ignored.
    void kv_replayPlaybackMode(bool on);

    /// Restarts replay time at tick 0, a little ahead of now.
    void kv_replaySyncLastMessageTime();

    ServerTimeHandler& replayTimeHandler() { return replayTimeHandler_; }

    // Statistics

    /// The round-trip time in seconds; 0 offline.
    float latency() const;

    /// The time stamp of the last packet from the server; 0 offline.
    std::uint64_t lastReceivedTime() const;

    unsigned int packetsIn() const;
    const StatWithRatesOfChange<unsigned int>& movementBytes() const { return movementBytes_; }
    const StatWithRatesOfChange<unsigned int>& nonMovementBytes() const { return nonMovementBytes_; }
    const StatWithRatesOfChange<unsigned int>& overheadBytes() const { return overheadBytes_; }

    // The transport. channel(), bundle() and addr() need isOnline(), networkInterface() needs hasInterface().

    Ostrel::EventDispatcher& dispatcher() { return dispatcher_; }
    bool hasInterface() const { return pInterface_ != nullptr; }
    Ostrel::NetworkInterface& networkInterface() { return *pInterface_; }
    Ostrel::Channel& channel();
    Ostrel::Bundle& bundle();
    const Ostrel::Address& addr() const;
    SmartPointer<Ostrel::EncryptionFilter> pFilter() const;
    const MD5::Digest& digest() const { return digest_; }

    // For the log-on sequence, which borrows the socket and hands back the one that the base server answered.

    /// A fresh socket on this connection's dispatcher that serves the client's messages.
    std::unique_ptr<Ostrel::NetworkInterface> createInterface();

    void registerInterfaces(Ostrel::NetworkInterface& networkInterface);

    /// Installs a socket, or none, and returns the one before.
    std::unique_ptr<Ostrel::NetworkInterface> pInterface(std::unique_ptr<Ostrel::NetworkInterface> pNew);

    /// Deletes the socket once it is out of the call stack.
    void addCondemnedInterface(std::unique_ptr<Ostrel::NetworkInterface> pInterface);

    void channel(Ostrel::Channel& channel);
    void sessionKey(SessionKey key) { sessionKey_ = key; }

    // The server's messages, which ClientInterface calls by name.

    /// Whether a message came from the base server that this connection is logged on to.
    bool isFromServer(const Ostrel::UnpackedMessageHeader& header) const;

    void authenticate(const ClientInterface::authenticateArgs& args);
    void bandwidthNotification(const ClientInterface::bandwidthNotificationArgs& args);
    void updateFrequencyNotification(const ClientInterface::updateFrequencyNotificationArgs& args);
    void setGameTime(const ClientInterface::setGameTimeArgs& args);
    void tickSync(const ClientInterface::tickSyncArgs& args);
    void loggedOff(const ClientInterface::loggedOffArgs& args);

    void resetEntities(const ClientInterface::resetEntitiesArgs& args);
    void createBasePlayer(BinaryIStream& data);
    void createCellPlayer(BinaryIStream& data);
    void spaceData(BinaryIStream& data);
    void createEntity(BinaryIStream& data);
    void createEntityDetailed(BinaryIStream& data);
    void updateEntity(BinaryIStream& data);
    void enterAoI(const ClientInterface::enterAoIArgs& args);
    void enterAoIOnVehicle(const ClientInterface::enterAoIOnVehicleArgs& args);
    void leaveAoI(BinaryIStream& data);
    void restoreClient(BinaryIStream& data);
    void resourceHeader(BinaryIStream& data);
    void resourceFragment(BinaryIStream& data);
    void voiceData(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void switchBaseApp(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);

    void nestedEntityProperty(BinaryIStream& data);
    void sliceEntityProperty(BinaryIStream& data);
    void entityMethod(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void entityProperty(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    int entityMethodGetStreamSize(std::uint8_t msgID) const;
    int entityPropertyGetStreamSize(std::uint8_t msgID) const;

    void relativePositionReference(const ClientInterface::relativePositionReferenceArgs& args);
    void relativePosition(const ClientInterface::relativePositionArgs& args);
    void setVehicle(const ClientInterface::setVehicleArgs& args);
    void selectAliasedEntity(const ClientInterface::selectAliasedEntityArgs& args);
    void selectEntity(const ClientInterface::selectEntityArgs& args);
    void selectPlayerEntity(const ClientInterface::selectPlayerEntityArgs& args);
    void avatarUpdate(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void detailedPosition(const ClientInterface::detailedPositionArgs& args);
    void forcedPosition(const ClientInterface::forcedPositionArgs& args);
    void controlEntity(const ClientInterface::controlEntityArgs& args);

protected:
    /// The server has sent the client to another base server; the handler is logging on there.
    virtual void onSwitchBaseApp(LoginHandler& loginHandler);

private:
    /// The player's id and space before the server has named them.
    static constexpr std::int32_t UNKNOWN_ID = -1;

    void primeBundle(Ostrel::Bundle& bundle) override;
    int numUnreliableMessages() const override;
    void onTimeOut(Ostrel::Channel* pChannel) override;
    void onConnectionLost() override;
    void handleTimeout(TimerHandle handle, void* arg) override;

    /// False, and logged, when reading has run past the end of a message.
    static bool isWhole(const BinaryIStream& data, const char* messageName);

    void initialiseConnectionState();
    void updateStats();
    const ServerTimeHandler& activeTimeHandler() const;

    void enterAoI(EntityID id, IDAlias alias, EntityID vehicleID);
    void finishCreateEntity(EntityID id, EntityTypeID type, const NQ::Vector3& position, float yaw, float pitch,
                            float roll, BinaryIStream& data);
    void detailedPositionReceived(EntityID id, EntityID vehicleID, const NQ::Vector3& position);
    DataDownload& findOrAddDownload(std::uint16_t id);
    void deliverIfComplete(DataDownload& download);

    static float s_updateFrequency_;

    const MD5::Digest digest_;

    // They decide which method calls need a sub-id.
    const int maxExposedClientMethodCount_;
    const int maxExposedBaseMethodCount_;
    const int maxExposedCellMethodCount_;

    // The run of ids of the position updates, whose bytes count as movement.
    const int firstAvatarUpdateMessage_;
    const int lastAvatarUpdateMessage_;

    /// In seconds. A little over 1/20 s, which keeps the client below twenty bundles a second.
    const double minSendInterval_ = 0.0505;

    /// How long the server may be silent, in seconds, before the connection is given up.
    const float inactivityTimeout_ = 60.f;
    ServerMessageHandler* pHandler_ = nullptr;
    StreamEncoder* pLogOnParamsEncoder_ = nullptr;
    std::string username_;
    std::string serverMsg_;

    // The dispatcher must outlive every socket.
    Ostrel::EventDispatcher dispatcher_;
    SmartPointer<Ostrel::EncryptionFilter> pFilter_;
    CondemnedInterfaces condemnedInterfaces_;
    std::unique_ptr<Ostrel::NetworkInterface> pInterface_;
    Ostrel::Channel* pChannel_ = nullptr; // owned; ended with destroy() or condemn()
    Ostrel::PacketLossParameters artificialLoss_{};
    SessionKey sessionKey_ = 0;
    double lastSendTime_ = 0.0;
    std::int32_t announcedBandwidth_ = 0;

    const double* pTime_ = nullptr;
    double* pTimeSyncError_ = nullptr;
    double (*absoluteClock_)();
    ServerTimeHandler serverTimeHandler_;
    ServerTimeHandler replayTimeHandler_;
    TickSyncMeter tickSyncMeter_;
    bool replayPlaybackMode_ = false;

    EntityID id_ = UNKNOWN_ID; // the player's
    SpaceID spaceID_ = UNKNOWN_ID;
    EntityID selectedEntityID_ = UNKNOWN_ID; // whom the messages without an id concern
    bool entitiesEnabled_ = false;
    bool pendingResetEntities_ = false;
    std::array<EntityID, 256> aliasedEntityIDs_{};
    std::map<EntityID, EntityID> vehicles_; // by passenger
    std::set<EntityID> locallyControlledIDs_;
    std::map<std::uint16_t, std::unique_ptr<DataDownload>> downloads_;

    // Packed positions are offsets from referencePosition_, which the server picks among the player's last moves.
    NQ::Vector3 referencePosition_;
    std::array<NQ::Vector3, 256> sentMovePositions_;
    std::uint8_t nextMoveReference_ = 0;
    std::optional<bool> sentOnGround_;
    float packedXZScale_ = 1.f;

    StatWithRatesOfChange<unsigned int> movementBytes_;
    StatWithRatesOfChange<unsigned int> nonMovementBytes_;
    StatWithRatesOfChange<unsigned int> overheadBytes_;
    TimerHandle statsTimer_;
};
