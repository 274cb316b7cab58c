#pragma once

#include "Libs/connection/LogOn/LogOnParams.h"
#include "Libs/connection/LogOn/LoginReplyRecord.h"
#include "Libs/connection/LogOnStatus.h"
#include "Libs/cstdzr/SmartPointer.h"
#include "Libs/network/NetworkCallbacks.h"
#include "Libs/network/Reason.h"

#include <memory>
#include <set>
#include <string>

class BaseAppLoginRequest;
class RetryingRequest;
class ServerConnection;

namespace Ostrel
{
class NetworkInterface;
} // namespace Ostrel

/// Runs one log-on: first the login server, then the base server that it names. A move to another base server is the
/// second half alone. Its requests keep it alive, so one that is not done must be cancelled before its connection dies.
class LoginHandler final : public Ostrel::INoSuchPort, public SafeReferenceCount
{
public:
    /// With any status but NOT_SET it is done from the start.
    explicit LoginHandler(ServerConnection& connection, LogOnStatus status = LogOnStatus::NOT_SET,
                          bool isBaseAppSwitch = false);
    ~LoginHandler() override;

    void start(const Ostrel::Address& loginAddr, SmartPointer<LogOnParams> pParams);
    void startWithBaseAddr(const Ostrel::Address& baseAppAddr, SessionKey key);
    void cancel();

    bool isDone() const { return isDone_; }
    bool isBaseAppSwitch() const { return isBaseAppSwitch_; }
    LogOnStatus status() const { return status_; }

    /// The server's message after a success, the reason after a failure.
    const std::string& serverMsg() const { return message_; }
    const std::string& errorMsg() const { return message_; }

    // For its requests.

    ServerConnection* pServerConnection() const { return &connection_; }
    const Ostrel::Address& loginAddr() const { return loginAddr_; }
    const Ostrel::Address& baseAppAddr() const { return replyRecord_.serverAddr; }
    const SmartPointer<LogOnParams>& pParams() const { return pParams_; }
    const LoginReplyRecord& replyRecord() const { return replyRecord_; }
    int numBaseAppLoginAttempts() const { return numBaseAppLoginAttempts_; }

    void onLoginReply(BinaryIStream& reply);
    void onFailure(Ostrel::Reason reason);

    /// Starts the next attempt, or gives up.
    void sendBaseAppLogin();

    void onBaseAppReply(BaseAppLoginRequest& winner, SessionKey sessionKey);

    void addChildRequest(RetryingRequest* pRequest);
    void removeChildRequest(RetryingRequest* pRequest);
    void addCondemnedInterface(std::unique_ptr<Ostrel::NetworkInterface> pInterface);

private:
    void onNoSuchPort(const Ostrel::Address& address) override;

    bool readAdmission(BinaryIStream& reply);
    void stopWatchingForClosedPort();
    void finish(LogOnStatus status, std::string message);

    ServerConnection& connection_;
    LogOnStatus status_;
    bool isDone_;
    const bool isBaseAppSwitch_;
    std::string message_;
    Ostrel::Address loginAddr_ = Ostrel::Address::NONE;
    SmartPointer<LogOnParams> pParams_;
    LoginReplyRecord replyRecord_;
    int numBaseAppLoginAttempts_ = 0;
    std::set<SmartPointer<RetryingRequest>> childRequests_;
    Ostrel::NetworkInterface* pWatchedInterface_ = nullptr;
    bool gotNoSuchPort_ = false;
};
