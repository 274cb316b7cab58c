/*
 * Asks the login server for admission, and passes the reply or the failure to the handler. The
 * version goes first and in clear, so it can be read before anything is deciphered.
 */
#include "Libs/connection/LogOn/LoginAppLoginRequest.h"

#include "Libs/connection/LogOn/ClientServerProtocolVersion.h"
#include "Libs/connection/LogOn/LoginHandler.h"
#include "Libs/connection/Protocol/LoginInterface.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/network/Bundle.h"

namespace
{
constexpr int MAX_ATTEMPTS = 10;
} // namespace

LoginAppLoginRequest::LoginAppLoginRequest(LoginHandler& parent)
    : RetryingRequest(parent, parent.loginAddr(), LoginInterface::login, MAX_ATTEMPTS)
{
}

void LoginAppLoginRequest::addRequestArgs(Ostrel::Bundle& bundle)
{
    ClientServerProtocolVersion::currentVersion().writeToStream(bundle);

    const StreamEncoder* pEncoder = parent().pServerConnection()->pLogOnParamsEncoder();
    // A missing encoder must be caught here, because addToStream() would take null as leave to
    // write the password in clear.
    if (!pEncoder || !parent().pParams()->addToStream(bundle, LogOnParams::HAS_DIGEST, pEncoder))
    {
        parent().onFailure(Ostrel::REASON_CORRUPTED_PACKET);
    }
}

void LoginAppLoginRequest::onSuccess(BinaryIStream& reply)
{
    parent().onLoginReply(reply);
}

void LoginAppLoginRequest::onFailure(Ostrel::Reason reason)
{
    parent().onFailure(reason);
}
