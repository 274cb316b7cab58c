/*
 * Carries a log-on across frames and reports its outcome to the listener. logOnTo() leaves a
 * pending handler in pLoginHandler_, update() pumps the network until that handler is done, and
 * finishLogOn() turns the result into a listener call and the isLoggedOn_ flag. A base app switch
 * uses the same handler slot, so update() completes it by the same route.
 */
#include "Libs/connection/SmartServerConnection.h"

#include "Libs/connection/LogOn/LoginHandler.h"
#include "Libs/connection/ServerConnectionHandler.h"

#include <utility>

SmartServerConnection::SmartServerConnection(const EntityDefConstants& constants)
    : ServerConnection(constants)
{
}

SmartServerConnection::~SmartServerConnection()
{
    cancelLogOn();
}

bool SmartServerConnection::setLoginAppPublicKeyString(const std::string& pem)
{
    if (!encoder_.initFromKeyString(pem))
    {
        return false;
    }
    pLogOnParamsEncoder(&encoder_);
    return true;
}

bool SmartServerConnection::logOnTo(const std::string& server, const std::string& username, const std::string& password)
{
    // Stored even when nothing is started: update() takes an empty name together with isLoggedOn_
    // as the mark of a replay.
    serverName_ = server;
    if (server.empty() || username.empty())
    {
        return true;
    }
    if (pLoginHandler_)
    {
        return false;
    }
    isLoggedOn_ = false;
    pLoginHandler_ = logOnBegin(server, username, password);
    return true;
}

void SmartServerConnection::logOff()
{
    cancelLogOn();
    disconnect();
}

void SmartServerConnection::update(float /*dTime*/, ServerMessageHandler* pMessageHandler)
{
    setMessageHandler(pMessageHandler);

    const bool isReplay = isLoggedOn_ && serverName_.empty();
    if (isReplay)
    {
        // Leaves out the offline test below too, since a replay has no server whose loss could be
        // reported.
        return;
    }

    sendIfNecessary();
    processInput();

    if (pLoginHandler_ && pLoginHandler_->isDone())
    {
        finishLogOn(pMessageHandler);
    }
    // logOff() leaves isLoggedOn_ set, so its disconnect is reported here, and once only because
    // onLoggedOff() clears the flag. Being offline during a base app switch does not count as a
    // loss.
    if (isLoggedOn_ && !isSwitchingBaseApps() && isOffline())
    {
        onLoggedOff();
    }
}

bool SmartServerConnection::isSwitchingBaseApps() const
{
    return pLoginHandler_ && pLoginHandler_->isBaseAppSwitch();
}

void SmartServerConnection::onSwitchBaseApp(LoginHandler& loginHandler)
{
    pLoginHandler_ = &loginHandler;
}

void SmartServerConnection::finishLogOn(ServerMessageHandler* pMessageHandler)
{
    // Let go before the listener is told, so that it may start the next log-on.
    const SmartPointer<LoginHandler> pFinished = std::exchange(pLoginHandler_, nullptr);
    if (pFinished->isBaseAppSwitch())
    {
        // A successful switch is silent: isLoggedOn_ stays true and the listener hears nothing. A
        // failed one is reported as a loss, not as a failed log-on.
        if (!pFinished->status().succeeded())
        {
            onLoggedOff();
        }
        return;
    }

    const LogOnStatus status = logOnComplete(pFinished, pMessageHandler);
    if (!status.succeeded())
    {
        onLogOnFailure(status);
        return;
    }
    onLoggedOn();
    enableEntities();
}

void SmartServerConnection::cancelLogOn()
{
    if (const SmartPointer<LoginHandler> pAbandoned = std::exchange(pLoginHandler_, nullptr))
    {
        pAbandoned->cancel();
    }
}

void SmartServerConnection::onLoggedOn()
{
    if (pConnectionHandler_)
    {
        pConnectionHandler_->onLoggedOn();
    }
    isLoggedOn_ = true;
}

void SmartServerConnection::onLogOnFailure(const LogOnStatus& status)
{
    if (pConnectionHandler_)
    {
        pConnectionHandler_->onLogOnFailure(status, errorMsg());
    }
    isLoggedOn_ = false;
}

void SmartServerConnection::onLoggedOff()
{
    if (pConnectionHandler_)
    {
        pConnectionHandler_->onLoggedOff();
    }
    isLoggedOn_ = false;
}
