/*
 * Sends one base app login on a socket of its own. A retry tick, a failure or an unreadable reply
 * makes the handler start the next attempt, but does not cancel this one, so a late reply can
 * still win. The winner gives up its socket and channel through the release methods.
 */
#include "Libs/connection/LogOn/BaseAppLoginRequest.h"

#include "Libs/connection/LogOn/LoginHandler.h"
#include "Libs/connection/Protocol/BaseAppExtInterface.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/network/Bundle.h"
#include "Libs/network/Channel.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Libs/network/NetworkInterface.h"

#include <utility>

namespace
{
constexpr float MIN_RESEND_DELAY = 1.f;
} // namespace

BaseAppLoginRequest::BaseAppLoginRequest(LoginHandler& parent, std::unique_ptr<Ostrel::NetworkInterface> pInterface)
    : RetryingRequest(parent, parent.baseAppAddr(), BaseAppExtInterface::baseAppLogin, 1)
    , attempt_(parent.numBaseAppLoginAttempts())
    , pOwnInterface_(std::move(pInterface))
    ,
    // The request goes in clear, beside the channel, but the reply already comes through its filter.
    pChannel_(new Ostrel::Channel(*pOwnInterface_, parent.baseAppAddr(), Ostrel::Channel::EXTERNAL, MIN_RESEND_DELAY,
                                  parent.pServerConnection()->pFilter()))
{
    pChannel_->isLocalRegular(false);
    pChannel_->isRemoteRegular(false);
}

BaseAppLoginRequest::~BaseAppLoginRequest()
{
    // A null channel means that this attempt won and gave up both. Otherwise the channel goes
    // first, since it was built on the interface, which is then condemned.
    if (pChannel_)
    {
        pChannel_.reset();
        parent().addCondemnedInterface(std::move(pOwnInterface_));
    }
}

std::unique_ptr<Ostrel::NetworkInterface> BaseAppLoginRequest::releaseInterface()
{
    return std::move(pOwnInterface_);
}

Ostrel::Channel& BaseAppLoginRequest::releaseChannel()
{
    return *pChannel_.release();
}

void BaseAppLoginRequest::addRequestArgs(Ostrel::Bundle& bundle)
{
    // The attempt number was read before the handler counted this request, so the first sends 0.
    bundle << parent().replyRecord().sessionKey << attempt_;
}

void BaseAppLoginRequest::onSuccess(BinaryIStream& reply)
{
    SessionKey sessionKey = 0;
    reply >> sessionKey;
    if (reply.error())
    {
        startNextAttempt();
        return;
    }
    parent().onBaseAppReply(*this, sessionKey);
}

void BaseAppLoginRequest::onFailure(Ostrel::Reason)
{
    startNextAttempt();
}

void BaseAppLoginRequest::onRetryTick()
{
    startNextAttempt();
}

void BaseAppLoginRequest::startNextAttempt()
{
    // A retry tick may be followed by a failure; the flag lets one request start at most one
    // successor.
    if (!std::exchange(hasStartedNext_, true))
    {
        parent().sendBaseAppLogin();
    }
}
