#pragma once

#include "Libs/connection/LogOn/RetryingRequest.h"

/// The first half of a log-on: asks the login server to admit the client.
class LoginAppLoginRequest final : public RetryingRequest
{
public:
    explicit LoginAppLoginRequest(LoginHandler& parent);

private:
    void addRequestArgs(Ostrel::Bundle& bundle) override;
    void onSuccess(BinaryIStream& reply) override;
    void onFailure(Ostrel::Reason reason) override;
};
