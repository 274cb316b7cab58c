#pragma once

#include "Libs/connection_model/NQEntities.h"

#include <memory>
#include <string>

class NQServerMessageHandler;
class ServerConnectionHandler;
class SmartServerConnection;
struct EntityDefConstants;

namespace Ostrel
{
struct PacketLossParameters;
}

/// Joins the server connection to the entities, and pumps both once a frame.
class NQConnection
{
public:
    NQConnection(NQEntityFactory& factory, const EntityDefConstants& constants);
    ~NQConnection();

    /// The listener for log-on, its failure and log-off.
    void setHandler(ServerConnectionHandler* pHandler);

    /// Replaces the plain handler that the connection starts with.
    void setMessageHandler(std::unique_ptr<NQServerMessageHandler> pHandler);

    bool setLoginAppPublicKeyString(const std::string& pem);
    void setArtificialLoss(const Ostrel::PacketLossParameters& parameters);

    /// Clears all entities first.
    bool logOnTo(const std::string& server, const std::string& username, const std::string& password);
    void logOff();
    bool isOnline() const;
    /// Whether the entities may call the server: its message handler decides.
    bool isLive() const;

    /// Sends what is due, handles all that has arrived, and runs the movement filters.
    void update(float frameTime);

    /// Sends the moves of the entities that this client controls.
    void updateServer();

    /// Does nothing while online.
    void clearAllEntities();

    NQEntities& entities() { return entities_; }
    const NQEntities& entities() const { return entities_; }
    SmartServerConnection* pServerConnection() const { return pServerConnection_.get(); }

    double clientTime() const;
    double lastMessageTime() const;

private:
    NQEntities entities_;
    std::unique_ptr<NQServerMessageHandler> pMessageHandler_; ///< Outlives the connection that calls it.
    std::unique_ptr<SmartServerConnection> pServerConnection_;
};
