#pragma once

#include "Libs/connection/LogOn/RetryingRequest.h"
#include "Libs/network/Channel.h"

#include <memory>

/// One attempt at the second half of a log-on. Each has a socket and a channel of its own, because a router between
/// client and server may pass one port and not another. Those of the first to be answered become the connection's.
class BaseAppLoginRequest final : public RetryingRequest
{
public:
    BaseAppLoginRequest(LoginHandler& parent, std::unique_ptr<Ostrel::NetworkInterface> pInterface);
    ~BaseAppLoginRequest() override;

    Ostrel::NetworkInterface& networkInterface() { return *pOwnInterface_; }

    std::unique_ptr<Ostrel::NetworkInterface> releaseInterface();
    Ostrel::Channel& releaseChannel();

private:
    void addRequestArgs(Ostrel::Bundle& bundle) override;
    void onSuccess(BinaryIStream& reply) override;
    void onFailure(Ostrel::Reason reason) override;
    void onRetryTick() override;

    void startNextAttempt();

    const std::int32_t attempt_;
    std::unique_ptr<Ostrel::NetworkInterface> pOwnInterface_;
    Ostrel::OwnedChannel pChannel_;
    bool hasStartedNext_ = false;
};
