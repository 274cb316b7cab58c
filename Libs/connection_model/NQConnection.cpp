/*
 * Joins the server connection to the entity model. Each update() lets the connection feed incoming
 * messages to the message handler, which was built on entities_, and then ticks the entities. Most
 * other calls pass straight to the connection, but those that drop entities follow rules of their
 * own.
 */
#include "Libs/connection_model/NQConnection.h"

#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQServerMessageHandler.h"

NQConnection::NQConnection(NQEntityFactory& factory, const EntityDefConstants& constants)
    : entities_(*this, factory)
    , pMessageHandler_(std::make_unique<NQServerMessageHandler>(entities_))
    , pServerConnection_(std::make_unique<SmartServerConnection>(constants))
{
}

NQConnection::~NQConnection()
{
    // Game logic may still call the server as its entity goes.
    entities_.clearAllEntities();
}

void NQConnection::setHandler(ServerConnectionHandler* pHandler)
{
    pServerConnection_->setConnectionHandler(pHandler);
}

void NQConnection::setMessageHandler(std::unique_ptr<NQServerMessageHandler> pHandler)
{
    pMessageHandler_ = std::move(pHandler);
    pServerConnection_->setMessageHandler(pMessageHandler_.get());
}

bool NQConnection::setLoginAppPublicKeyString(const std::string& pem)
{
    return pServerConnection_->setLoginAppPublicKeyString(pem);
}

void NQConnection::setArtificialLoss(const Ostrel::PacketLossParameters& parameters)
{
    pServerConnection_->setArtificialLoss(parameters);
}

bool NQConnection::logOnTo(const std::string& server, const std::string& username, const std::string& password)
{
    // Entities of the previous session go before the attempt, so they are gone even when this
    // returns false.
    entities_.clearAllEntities();
    return pServerConnection_->logOnTo(server, username, password);
}

void NQConnection::logOff()
{
    pServerConnection_->logOff();
}

bool NQConnection::isOnline() const
{
    return pServerConnection_->isOnline();
}

bool NQConnection::isLive() const
{
    // With no message handler set, the connection counts as live.
    return pMessageHandler_ == nullptr || pMessageHandler_->isLive();
}

void NQConnection::update(float frameTime)
{
    pServerConnection_->update(frameTime, pMessageHandler_.get());
    // Ticking after the input lets entities act on this frame's messages in the same frame.
    entities_.tick(clientTime());
}

void NQConnection::updateServer()
{
    entities_.updateServer();
}

void NQConnection::clearAllEntities()
{
    // Has no effect unless the connection is offline, so entities that the server may still send
    // messages about are kept.
    if (pServerConnection_->isOffline())
    {
        entities_.clearAllEntities();
    }
}

double NQConnection::clientTime() const
{
    return pServerConnection_->clientTime();
}

double NQConnection::lastMessageTime() const
{
    return pServerConnection_->lastMessageTime();
}
