/*
 * Pings one address up to DEFAULT_NUM_OF_ATTEMPTS times, one after another, and reports the mean
 * round trip and the loss. A reply or an exception starts a pause, whose timer leads back to
 * SendNextOrReport. The object owns itself: Start deletes it if no ping went out, and onRelease
 * does so later.
 */
#include "Classes/NQ/Ping/PingReplyHandler.h"

#include "Classes/NQ/NQApp.h"
#include "Libs/connection/Protocol/LoginInterface.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/network/NetworkInterface.h"

#include <numeric>

namespace
{
constexpr int kPauseMicroseconds = 200'000;
} // namespace

void PingReplyHandler::Start(const Ostrel::Address& address, Report report)
{
    auto* handler = new PingReplyHandler(address, std::move(report));
    handler->SendNextOrReport();
    if (!handler->isAwaitingReply)
    {
        delete handler;
    }
}

PingReplyHandler::PingReplyHandler(const Ostrel::Address& address, Report report)
    : address(address)
    , report(std::move(report))
{
}

void PingReplyHandler::SendNextOrReport()
{
    // The connection has no socket while it logs on to the base server.
    NQApp* app = NQApp::Instance();
    if (pingsSent == DEFAULT_NUM_OF_ATTEMPTS || !app || !app->GetServerConnection().hasInterface())
    {
        const auto answered = static_cast<double>(roundTrips.size());
        const double total = std::accumulate(roundTrips.begin(), roundTrips.end(), 0.0);
        // The divisor is the full number of attempts, so pings that were never sent count as lost
        // too. With 4 attempts, say, and round trips of 0.05, 0.06 and 0.07, the mean is 0.06 and
        // the loss 0.25.
        report(roundTrips.empty() ? PING_ERROR_VALUE : total / answered, 1.0 - answered / DEFAULT_NUM_OF_ATTEMPTS);
        return;
    }

    SmartServerConnection& connection = app->GetServerConnection();
    dispatcher = &connection.dispatcher();
    sendTime = app->GetClientTime();
    isAwaitingReply = true;

    Ostrel::Bundle bundle;
    bundle.startRequest(LoginInterface::ping, this, nullptr, DEFAULT_TIMEOUT, Ostrel::UNRELIABLE);
    bundle << static_cast<std::uint8_t>(pingsSent++);
    connection.networkInterface().send(address, bundle);
}

void PingReplyHandler::handleMessage(const Ostrel::Address&, Ostrel::UnpackedMessageHeader&, BinaryIStream&, void*)
{
    roundTrips.push_back(NQApp::Instance()->GetClientTime() - sendTime);
    PauseAfterPing();
}

void PingReplyHandler::handleException(const Ostrel::NubException&, void*)
{
    // No round trip is stored, and that alone makes this ping count as lost.
    PauseAfterPing();
}

void PingReplyHandler::PauseAfterPing()
{
    // Cleared before the timer is set, so that a timer released without firing still gets the
    // object deleted in onRelease.
    isAwaitingReply = false;
    dispatcher->addOnceOffTimer(kPauseMicroseconds, this);
}

void PingReplyHandler::handleTimeout(TimerHandle, void*)
{
    // If this sends another ping, isAwaitingReply is true again and onRelease leaves the object
    // alive for the reply.
    SendNextOrReport();
}

void PingReplyHandler::onRelease(TimerHandle, void*)
{
    // The pause has led to no further ping: either the report is made, or the connection is being destroyed.
    if (!isAwaitingReply)
    {
        delete this;
    }
}
