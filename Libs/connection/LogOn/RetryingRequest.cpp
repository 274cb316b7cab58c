#include "Libs/connection/LogOn/RetryingRequest.h"

#include "Libs/connection/LogOn/LoginHandler.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/network/Bundle.h"
#include "Libs/network/NetworkInterface.h"
#include "Libs/network/NubException.h"

namespace
{
constexpr int RETRY_PERIOD_US = 1'000'000;
constexpr int REPLY_TIMEOUT_US = 8'000'000;
} // namespace

RetryingRequest::RetryingRequest(LoginHandler& parent, const Ostrel::Address& destination,
                                 const Ostrel::InterfaceElement& message, int maxAttempts)
    : pParent_(&parent)
    , destAddr_(destination)
    , message_(message)
    , maxAttempts_(maxAttempts)
{
}

RetryingRequest::~RetryingRequest()
{
    ZR_ASSERT_DEV(!timerHandle_.isSet());
}

void RetryingRequest::start(Ostrel::NetworkInterface& networkInterface)
{
    ZR_ASSERT_DEV(pInterface_ == NULL);
    pInterface_ = &networkInterface;
    pParent_->addChildRequest(this);
    timerHandle_ = pParent_->pServerConnection()->dispatcher().addTimer(RETRY_PERIOD_US, this);
    send();
}

void RetryingRequest::cancel()
{
    if (done_)
    {
        return;
    }
    const SmartPointer<RetryingRequest> keepAlive(this);
    done_ = true;
    timerHandle_.cancel();
    pParent_->removeChildRequest(this);
    pInterface_->cancelRequestsFor(this, Ostrel::REASON_SUCCESS);
}

void RetryingRequest::send()
{
    if (done_ || numAttempts_ >= maxAttempts_)
    {
        return;
    }
    ++numAttempts_;

    Ostrel::Bundle bundle;
    bundle.startRequest(message_, this, nullptr, REPLY_TIMEOUT_US, Ostrel::UNRELIABLE);
    addRequestArgs(bundle);

    // Arguments that cannot be written end the log-on.
    if (!done_)
    {
        ++numOutstandingAttempts_;
        pInterface_->send(destAddr_, bundle);
    }
}

void RetryingRequest::handleMessage(const Ostrel::Address&, Ostrel::UnpackedMessageHeader&, BinaryIStream& data, void*)
{
    const SmartPointer<RetryingRequest> keepAlive(this);
    --numOutstandingAttempts_;
    if (!done_)
    {
        onSuccess(data);
        cancel();
    }
}

void RetryingRequest::handleException(const Ostrel::NubException& exception, void*)
{
    const SmartPointer<RetryingRequest> keepAlive(this);
    if (--numOutstandingAttempts_ == 0 && !done_)
    {
        onFailure(exception.reason());
        cancel();
    }
}

void RetryingRequest::handleTimeout(TimerHandle, void*)
{
    const SmartPointer<RetryingRequest> keepAlive(this);
    onRetryTick();
}
