#pragma once

#include "DevServer/Accounts/Identity.h"
#include "DevServer/Base/PlayerEntity.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/entity_server/ClientCallSink.h"
#include "Libs/network/Channel.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"

#include <memory>
#include <optional>
#include <string_view>

class ServerMessageHandler;

namespace DevServer
{
/// One client's connection to the base server. As a ClientCallSink it addresses that client's player entity.
/// Whatever is written to it leaves when the server has finished its current pass.
class Session final : public ClientCallSink
{
public:
    static constexpr int kTicksPerSecond = 10;

    /// `ticket` is the key that the client showed to get in.
    Session(Ostrel::NetworkInterface& network, const Ostrel::Address& client, Identity identity,
            Ostrel::EncryptionFilterPtr filter, SessionKey ticket);
    ~Session() override;

    const Identity& Who() const { return identity; }

    /// Null while the client has none, which includes the moment between two players.
    PlayerEntity* Player() const { return player.get(); }
    /// The player that the client gets once it has dropped its entities; null unless one is on its way.
    PlayerEntity* NextPlayer() const { return nextPlayer.get(); }

    EntityID PlayerId() const { return playerId; }

    /// Replaces the player. The client is first told to drop its entities, and gets the new one when it has done so.
    void SetPlayer(std::unique_ptr<PlayerEntity> next);
    /// Hands the player over to another session of the same account, leaving this one without.
    std::unique_ptr<PlayerEntity> TakePlayer() { return std::move(player); }

    BinaryOStream& startMethod(int index, int streamSize) override;
    BinaryOStream& startProperty(int index, int streamSize) override;
    BinaryOStream& startSlice() override;

    /// Starts a call of a method (or a change of a property) of another entity that the client holds.
    BinaryOStream& StartEntityMessage(EntityID entity, bool isProperty, int index, int streamSize);
    /// Starts a change to a range of an array property of an entity, NULL_ENTITY_ID for the player.
    BinaryOStream& StartSlice(EntityID entity);

    /// The game time of the latest tick, in ticks.
    GameTime Now() const { return now; }

    /// Compresses the payload and sends it as a download.
    void SendStream(std::uint16_t id, const std::string& description, std::string_view payload);

    /// For messages that have no function here. Whoever writes to it tells the recorder what the client will make of
    /// it, and holds on to it no longer than until the next call of this session.
    Ostrel::Bundle& Bundle()
    {
        CommitCall();
        return channel->bundle();
    }

    /// From here on, what the client is told of its player, of calls and of downloads is also told to `recorder`,
    /// as the client's connection will hand it on. Null stops that.
    void SetRecorder(ServerMessageHandler* next);
    ServerMessageHandler* Recorder() const { return recorder; }

    void Kick(const std::string& reason, std::uint32_t banExpiry);

    /// Ends the session and tells the client so.
    void LogOff();

    /// Ends the session in silence.
    /// Ends it at the next flush; the player is told at once.
    void Close();

    /// Makes the next stream one that cannot be inflated.
    void CorruptNextStream() { corruptNextStream = true; }

    // For the base server.

    const Ostrel::Address& ClientAddress() const { return channel->addr(); }
    const Ostrel::EncryptionFilterPtr& Filter() const { return filter; }
    SessionKey Key() const { return key; }
    SessionKey Ticket() const { return ticket; }
    bool IsClosed() const { return isClosed; }

    /// A client tries several ports at once. Only the session on the one that it settles for is ever started.
    bool IsStarted() const { return isStarted; }

    void Start(GameTime now);
    void OnEnableEntities(EntityID nextPlayerId);
    void Tick(GameTime now);
    void Flush();
    /// Sends what has been written so far, so that what is written next travels in a bundle of its own.
    void SendPending();
    /// Writes the tick's time stamp now, for unreliable messages that the client reads by the tick they were sent
    /// in: they then arrive or are lost with their stamp. The tick sends no other.
    void StampTick();

private:
    /// A call whose arguments are being written. While recording, it reaches the bundle only once they are all
    /// there, so that the recorder hears it whole.
    enum class CallKind
    {
        Method,
        Property,
        Slice,
    };

    struct PendingCall
    {
        EntityID entity; ///< NULL_ENTITY_ID for the player
        CallKind kind;
        int index;
        int streamSize;
        MemoryOStream arguments;
    };

    BinaryOStream& StartPlayerMessage(const Ostrel::InterfaceElement& firstOfRange, int index, int streamSize);
    BinaryOStream& StartCall(EntityID entity, CallKind kind, int index, int streamSize);
    void CommitCall();

    const Identity identity;
    const Ostrel::EncryptionFilterPtr filter;
    const SessionKey ticket;
    const SessionKey key;
    Ostrel::OwnedChannel channel;
    bool isStarted = false;
    bool isClosed = false;
    bool corruptNextStream = false;

    EntityID playerId = NULL_ENTITY_ID;
    GameTime now = 0;
    bool isTickStamped = false;
    std::unique_ptr<PlayerEntity> player;
    std::unique_ptr<PlayerEntity> nextPlayer;
    std::unique_ptr<PlayerEntity> formerPlayer; // may be the very caller of SetPlayer, so it dies later
    ServerMessageHandler* recorder = nullptr;
    std::optional<PendingCall> pendingCall;
};

/// Addresses the calls of a generated client class to one entity other than the player.
class EntityCalls final : public ClientCallSink
{
public:
    EntityCalls(Session& session, EntityID entity)
        : session(session)
        , entity(entity)
    {
    }

    BinaryOStream& startMethod(int index, int streamSize) override
    {
        return session.StartEntityMessage(entity, false, index, streamSize);
    }
    BinaryOStream& startProperty(int index, int streamSize) override
    {
        return session.StartEntityMessage(entity, true, index, streamSize);
    }
    BinaryOStream& startSlice() override { return session.StartSlice(entity); }

private:
    Session& session;
    const EntityID entity;
};
} // namespace DevServer
