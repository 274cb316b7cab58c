/*
 * Takes a log-on from the login server to a channel on a base app. start() begins with the login
 * request, whose admission supplies the base app's address and session key; startWithBaseAddr() is
 * given these and skips that half. Base app attempts can overlap, each able to start the next,
 * until one is answered or the limit is met. Success, failure and cancelling all end in finish(),
 * which leaves the outcome in status_ and message_.
 */
#include "Libs/connection/LogOn/LoginHandler.h"

#include "Libs/connection/LogOn/BaseAppLoginRequest.h"
#include "Libs/connection/LogOn/LoginAppLoginRequest.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Libs/network/NetworkInterface.h"

#include <utility>

namespace
{
constexpr int MAX_BASEAPP_LOGIN_ATTEMPTS = 10;
constexpr char UNREADABLE_REPLY[] = "Ostrel::REASON_CORRUPTED_PACKET";

std::string readRefusal(BinaryIStream& reply, LogOnStatus status)
{
    std::string text;
    reply >> text;
    // Some text is always returned, even when the server gave no reason.
    if (!text.empty())
    {
        return text;
    }
    return status == LogOnStatus::LOGIN_CUSTOM_DEFINED_ERROR ? "Unspecified error." : "Unelaborated error.";
}
} // namespace

LoginHandler::LoginHandler(ServerConnection& connection, LogOnStatus status, bool isBaseAppSwitch)
    : connection_(connection)
    , status_(status)
    , isDone_(status != LogOnStatus::NOT_SET)
    , isBaseAppSwitch_(isBaseAppSwitch)
{
}

LoginHandler::~LoginHandler() = default;

void LoginHandler::start(const Ostrel::Address& loginAddr, SmartPointer<LogOnParams> pParams)
{
    loginAddr_ = loginAddr;
    pParams_ = std::move(pParams);

    // Remembered so that the callback is later removed from this same interface, whatever the
    // connection holds by then.
    pWatchedInterface_ = &connection_.networkInterface();
    pWatchedInterface_->setNoSuchPortCallback(this);

    const SmartPointer<RetryingRequest> pRequest = new LoginAppLoginRequest(*this);
    pRequest->start(connection_.networkInterface());
}

void LoginHandler::startWithBaseAddr(const Ostrel::Address& baseAppAddr, SessionKey key)
{
    replyRecord_ = {baseAppAddr, key};
    sendBaseAppLogin();
}

void LoginHandler::cancel()
{
    // A log-on that has ended keeps its first result.
    if (!isDone_)
    {
        finish(LogOnStatus::CANCELLED, {});
    }
}

void LoginHandler::onLoginReply(BinaryIStream& reply)
{
    // The login server has answered, so a closed port reported after this must not end the log-on.
    stopWatchingForClosedPort();

    std::uint8_t statusByte = 0;
    reply >> statusByte;
    const LogOnStatus status(statusByte);

    // A refusal's text is read directly from the reply, while an admission must be deciphered. A
    // reply too short to hold a status falls through to the unreadable case.
    if (!reply.error() && !status.succeeded())
    {
        finish(status, readRefusal(reply, status));
    }
    else if (reply.error() || !readAdmission(reply))
    {
        finish(LogOnStatus::CONNECTION_FAILED, UNREADABLE_REPLY);
    }
    else
    {
        sendBaseAppLogin();
    }
}

bool LoginHandler::readAdmission(BinaryIStream& reply)
{
    MemoryOStream deciphered;
    if (connection_.pFilter()->decryptStream(reply, deciphered) == -1)
    {
        return false;
    }
    MemoryIStream clearText(deciphered.view());
    clearText >> replyRecord_;
    // The message is optional; an admission that ends after the record is still valid.
    if (clearText.remainingLength() > 0)
    {
        clearText >> message_;
    }
    return !clearText.error() && baseAppAddr().ip != 0;
}

void LoginHandler::onFailure(Ostrel::Reason reason)
{
    // onNoSuchPort() passes the timer reason too, with its flag set, so that silence and a closed
    // port share the text below but differ in status.
    if (reason != Ostrel::REASON_TIMER_EXPIRED)
    {
        finish(LogOnStatus::CONNECTION_FAILED, Ostrel::reasonToString(reason));
        return;
    }
    finish(gotNoSuchPort_ ? LogOnStatus::LOGIN_REJECTED_NO_LOGINAPP : LogOnStatus::LOGIN_REJECTED_NO_LOGINAPP_RESPONSE,
           std::string("No response from LoginApp ") + loginAddr_.c_str());
}

void LoginHandler::onNoSuchPort(const Ostrel::Address& address)
{
    // The pinger shares the socket, and the port that it found closed may be another server's.
    if (address == loginAddr_)
    {
        gotNoSuchPort_ = true;
        onFailure(Ostrel::REASON_TIMER_EXPIRED);
    }
}

void LoginHandler::sendBaseAppLogin()
{
    // Attempts are counted from 0, so ten can be sent; the call after the tenth finds 10 here and
    // ends the log-on.
    if (numBaseAppLoginAttempts_ >= MAX_BASEAPP_LOGIN_ATTEMPTS || baseAppAddr().ip == 0)
    {
        finish(LogOnStatus::LOGIN_REJECTED_NO_BASEAPP_RESPONSE,
               std::string("No response from BaseApp ") + baseAppAddr().c_str());
        return;
    }

    // The first attempt borrows the connection's own socket.
    auto pInterface = numBaseAppLoginAttempts_ == 0 ? connection_.pInterface(nullptr) : connection_.createInterface();
    // The constructor reads the attempt count, so it is raised only afterwards.
    const SmartPointer<BaseAppLoginRequest> pRequest = new BaseAppLoginRequest(*this, std::move(pInterface));
    ++numBaseAppLoginAttempts_;
    pRequest->start(pRequest->networkInterface());
}

void LoginHandler::onBaseAppReply(BaseAppLoginRequest& winner, SessionKey sessionKey)
{
    replyRecord_.sessionKey = sessionKey;
    connection_.sessionKey(sessionKey);
    // Both must be released before finish() cancels the requests, or the winner's destructor would
    // condemn the socket that the connection needs.
    connection_.pInterface(winner.releaseInterface());
    connection_.channel(winner.releaseChannel());
    finish(LogOnStatus::LOGGED_ON, message_);
}

void LoginHandler::addChildRequest(RetryingRequest* pRequest)
{
    childRequests_.insert(pRequest);
}

void LoginHandler::removeChildRequest(RetryingRequest* pRequest)
{
    childRequests_.erase(pRequest);
}

void LoginHandler::addCondemnedInterface(std::unique_ptr<Ostrel::NetworkInterface> pInterface)
{
    connection_.addCondemnedInterface(std::move(pInterface));
}

void LoginHandler::stopWatchingForClosedPort()
{
    // Clearing the pointer makes a second call harmless: finish() calls this again after
    // onLoginReply() has.
    if (Ostrel::NetworkInterface* pInterface = std::exchange(pWatchedInterface_, nullptr))
    {
        pInterface->setNoSuchPortCallback(nullptr);
    }
}

void LoginHandler::finish(LogOnStatus status, std::string message)
{
    // Cancelling requests may drop the last outside reference to this handler, and its members are
    // still used after the loop.
    const SmartPointer<LoginHandler> keepAlive(this);
    status_ = status;
    message_ = std::move(message);
    isDone_ = true;
    stopWatchingForClosedPort();

    // The set is emptied first, so a request that removes itself while being cancelled does not
    // disturb the loop.
    for (const SmartPointer<RetryingRequest>& pRequest : std::exchange(childRequests_, {}))
    {
        pRequest->cancel();
    }
    // The first base app attempt took the connection's interface. Unless a winner has supplied
    // one, the connection needs a new one.
    if (!connection_.hasInterface())
    {
        connection_.pInterface(connection_.createInterface());
    }
    connection_.dispatcher().breakProcessing(true);
}
