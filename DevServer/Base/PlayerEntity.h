#pragma once

#include "Libs/connection/BasicTypes.h"

#include <string>

class BinaryIStream;
class BinaryOStream;
class ServerMessageHandler;

namespace DevServer
{
class Session;

/// The server's half of the entity that a client plays as. Owned by its session.
class PlayerEntity
{
public:
    virtual ~PlayerEntity() = default;

    virtual EntityTypeID Type() const = 0;
    virtual const char* TypeName() const = 0;
    virtual void WriteBasePlayerData(BinaryOStream& stream) const = 0;

    /// What hears everything that the client is told while this entity is its player, or null.
    virtual ServerMessageHandler* Recorder() { return nullptr; }

    /// The client has its half now, and can be called.
    virtual void OnCreated() {}

    /// Ten times a second from then on.
    virtual void Tick() {}

    /// False for a method that the entity does not have, or arguments that are cut short.
    virtual bool OnBaseMethod(int /*index*/, BinaryIStream& /*arguments*/) { return false; }

    /// A call of the cell part of `entity`, which is the player itself or an entity that the client sees. False as
    /// for OnBaseMethod.
    virtual bool OnCellMethod(EntityID /*entity*/, int /*index*/, BinaryIStream& /*arguments*/) { return false; }

    /// The session has ended, its client gone or sent away, and nothing more can be sent to it.
    virtual void OnSessionClosed() {}

    /// Tells the client why its session is about to end. `banExpiry` is a Unix time.
    virtual void AnnounceKick(const std::string& reason, std::uint32_t banExpiry) = 0;

    /// True when a new log-on of the same account should take this entity over rather than start afresh.
    virtual bool AwaitsItsClient() const { return false; }
    /// The entity now belongs to the new session; `OnCreated` follows once its client has it.
    virtual void MoveTo(Session& /*next*/) {}
};
} // namespace DevServer
