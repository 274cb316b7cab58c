#pragma once

#include "Libs/cstdzr/SmartPointer.h"
#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Address.h"
#include "Libs/network/Messages/ReplyMessageHandler.h"

class LoginHandler;

namespace Ostrel
{
class Bundle;
class InterfaceElement;
class NetworkInterface;
} // namespace Ostrel

/// A request of a log-on, sent off any channel and therefore repeated by hand. A reply to any attempt wins; it has
/// failed only when every attempt has.
class RetryingRequest : public Ostrel::ShutdownSafeReplyMessageHandler, public TimerHandler, public SafeReferenceCount
{
public:
    /// Joins the log-on, which keeps the request alive until it is cancelled, and sends the first attempt.
    void start(Ostrel::NetworkInterface& networkInterface);

    /// Leaves the log-on. No reply or failure is reported from here on.
    void cancel();

protected:
    RetryingRequest(LoginHandler& parent, const Ostrel::Address& destination, const Ostrel::InterfaceElement& message,
                    int maxAttempts);
    ~RetryingRequest() override;

    virtual void addRequestArgs(Ostrel::Bundle& bundle) = 0;
    virtual void onSuccess(BinaryIStream& reply) = 0;
    virtual void onFailure(Ostrel::Reason reason) = 0;

    /// Called once a second until the request is done.
    virtual void onRetryTick() { send(); }

    LoginHandler& parent() const { return *pParent_; }

private:
    void send();

    void handleMessage(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data,
                       void* arg) override;
    void handleException(const Ostrel::NubException& exception, void* arg) override;
    void handleTimeout(TimerHandle handle, void* arg) override;

    SmartPointer<LoginHandler> pParent_;
    Ostrel::NetworkInterface* pInterface_ = nullptr;
    const Ostrel::Address destAddr_;
    const Ostrel::InterfaceElement& message_;
    TimerHandle timerHandle_;
    bool done_ = false;
    const int maxAttempts_;
    int numAttempts_ = 0;
    int numOutstandingAttempts_ = 0;
};
