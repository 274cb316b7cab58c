// Life cycle, sending and receiving, time and statistics. The server's entity messages are handled in
// ServerConnectionEntities.cpp, positions in both directions in ServerConnectionMovement.cpp.

#include "Libs/connection/ServerConnection.h"

#include "Libs/connection/DataDownload.h"
#include "Libs/connection/LogOn/LoginHandler.h"
#include "Libs/connection/Protocol/BaseAppExtInterface.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/LoginInterface.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/ServerMessageHandler.h"
#include "Libs/network/Channel.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Libs/network/Messages/InterfaceTable.h"
#include "Libs/network/Messages/UnpackedMessageHeader.h"
#include "Libs/network/NetworkInterface.h"
#include "Libs/network/Stats/PacketReceiverStats.h"

#include <utility>

namespace
{
// The length given to the encryption filter, whose key goes out with the log-on parameters.
constexpr int SESSION_KEY_BYTES = 16;

constexpr float INACTIVITY_CHECK_PERIOD = 1.f;

/// With more packets than this unacknowledged, the server is taken to be gone.
constexpr int MAX_SEND_WINDOW_USAGE = 1024;

/// How long the socket of a closed connection waits for its last acknowledgements, in seconds.
constexpr double SOCKET_LINGER_TIME = 10.0;

/// Replay time runs this far ahead of the client's clock, in seconds, as the movement filters expect of a server.
constexpr double REPLAY_LEAD = 0.1;

constexpr double STATS_PERIOD = 1.0;
constexpr int STATS_SAMPLES = 10;
} // namespace

// Shared by all connections and not reset by a new log-on, so the last announced value stays until
// the next notification.
float ServerConnection::s_updateFrequency_ = 10.f;

ServerConnection::ServerConnection(const EntityDefConstants& constants)
    : digest_(constants.digest)
    , maxExposedClientMethodCount_(constants.maxExposedClientMethodCount)
    , maxExposedBaseMethodCount_(constants.maxExposedBaseMethodCount)
    , maxExposedCellMethodCount_(constants.maxExposedCellMethodCount)
    , firstAvatarUpdateMessage_(ClientInterface::Range::avatarUpdateRange.firstMsgID())
    , lastAvatarUpdateMessage_(ClientInterface::Range::avatarUpdateRange.lastMsgID())
    , pFilter_(new Ostrel::EncryptionFilter(SESSION_KEY_BYTES))
    , absoluteClock_([] { return stampsToSeconds(timestamp()); })
{
    // A socket is in place from the start, before any log-on. Creating it needs dispatcher_, which
    // is already constructed here.
    pInterface(createInterface());

    statsTimer_ = dispatcher_.addTimer(secondsToStamps(STATS_PERIOD), this);
    for (auto* pStat : {&movementBytes_, &nonMovementBytes_, &overheadBytes_})
    {
        pStat->monitorRateOfChange(STATS_SAMPLES);
    }
}

// The order matters. disconnect() moves the old socket to condemnedInterfaces_ and installs a
// fresh one, so the fresh one is dropped next and the condemned ones after it. The dispatcher goes
// last, as the sockets were created on it.
ServerConnection::~ServerConnection()
{
    statsTimer_.cancel();
    disconnect();
    pInterface(nullptr);
    condemnedInterfaces_.removeAll();
    dispatcher_.cancelAllTimers();
}

void ServerConnection::pTime(const double* pTime, double* pTimeSyncError)
{
    pTime_ = pTime;
    pTimeSyncError_ = pTimeSyncError;
}

// Passing null removes the handler, and from then on calls have no effect until logOnComplete
// installs one again.
void ServerConnection::setMessageHandler(ServerMessageHandler* pHandler)
{
    if (pHandler_)
    {
        pHandler_ = pHandler;
    }
}

// Logging on and off

SmartPointer<LoginHandler> ServerConnection::logOnBegin(const std::string& server, const std::string& username,
                                                        const std::string& password, std::uint16_t port)
{
    // Failures known at once are also returned as a handler that carries the status, so the caller
    // can treat every outcome the same way and pass it to logOnComplete.
    if (isOnline())
    {
        return new LoginHandler(*this, LogOnStatus::ALREADY_ONLINE_LOCALLY);
    }
    if (!pLogOnParamsEncoder_)
    {
        return new LoginHandler(*this, LogOnStatus::PUBLIC_KEY_LOOKUP_FAILED);
    }

    initialiseConnectionState();
    username_ = username;

    // The lookup may block the calling thread. A port written in `server` wins over the `port`
    // argument.
    const auto address = LoginInterface::resolveServer(server, port != 0 ? port : LoginInterface::DEFAULT_PORT);
    if (!address)
    {
        return new LoginHandler(*this, LogOnStatus::DNS_LOOKUP_FAILED);
    }

    // Carries the filter's key along with the credentials, so that the server learns the key this
    // client enciphers with.
    const SmartPointer<LogOnParams> pParams = new LogOnParams(username, password, pFilter_->key());
    pParams->digest(digest());

    const SmartPointer<LoginHandler> pLoginHandler = new LoginHandler(*this);
    pLoginHandler->start(*address, pParams);
    return pLoginHandler;
}

LogOnStatus ServerConnection::logOnComplete(SmartPointer<LoginHandler> pLoginHandler, ServerMessageHandler* pHandler)
{
    if (!ZR_VERIFY_DEV(pLoginHandler != NULL))
    {
        return LogOnStatus::UNKNOWN_ERROR;
    }

    const LogOnStatus status = pLoginHandler->status();
    // The handler can have succeeded and the channel still be gone, if something disconnected
    // between the end of the log-on and this call. The status is then replaced, and no message
    // handler is installed.
    if (status.succeeded() && isOffline())
    {
        serverMsg_ = "Already logged off";
        return LogOnStatus::CANCELLED;
    }

    serverMsg_ = status == LogOnStatus::DNS_LOOKUP_FAILED ? "DNS lookup failed" : pLoginHandler->serverMsg();
    if (status.succeeded())
    {
        // Marks the player as not yet named but the log-on as complete, in contrast to UNKNOWN_ID,
        // which initialiseConnectionState() sets.
        id_ = NULL_ENTITY_ID;
        send();
        pHandler_ = pHandler;
    }
    return status;
}

// Runs at the start of a log-on. Neither disconnect() nor switchBaseApp() calls it, so the
// player's id, the vehicles and the aliases outlast both. What must end with the channel, such as
// the session key and the downloads, is cleared in disconnect() instead.
void ServerConnection::initialiseConnectionState()
{
    id_ = UNKNOWN_ID;
    spaceID_ = UNKNOWN_ID;
    announcedBandwidth_ = 0;
    lastSendTime_ = 0.0;
    entitiesEnabled_ = false;
    pendingResetEntities_ = false;
    sentOnGround_.reset();
    nextMoveReference_ = 0;
    aliasedEntityIDs_.fill(NULL_ENTITY_ID);
    locallyControlledIDs_.clear();
    vehicles_.clear();
}

void ServerConnection::enableEntities()
{
    if (isOnline())
    {
        addStructMessage(bundle(), BaseAppExtInterface::enableEntities, BaseAppExtInterface::NoArgs{});
        send();
        entitiesEnabled_ = true;
    }
}

// Ends the channel, forgets what belonged to it and swaps in a new socket, so that a later log-on
// can start at once. Calling it while offline does nothing.
void ServerConnection::disconnect(bool informServer, bool condemnChannel)
{
    if (isOffline())
    {
        return;
    }
    if (informServer)
    {
        addStructMessage(bundle(), BaseAppExtInterface::disconnectClient, BaseAppExtInterface::NoArgs{},
                         Ostrel::UNRELIABLE);
        // Goes straight to the channel, because this class's send() can itself call disconnect().
        pChannel_->send();
    }

    // Clearing the member first makes the connection offline before the channel ends, so a
    // callback that calls disconnect() again returns at once.
    Ostrel::Channel* pChannel = std::exchange(pChannel_, nullptr);
    if (condemnChannel)
    {
        pChannel->condemn();
    }
    else
    {
        pChannel->destroy();
    }

    downloads_.clear();
    pHandler_ = nullptr;
    // With a key of 0, primeBundle() adds no authentication.
    sessionKey_ = 0;

    // The server ignores the old port for a while, and the old socket may be dispatching this very call.
    condemnedInterfaces_.removeWhenAcked(pInterface(createInterface()), SOCKET_LINGER_TIME);
}

// Only the current channel counts. A timeout of any other one leaves the connection alone.
void ServerConnection::onTimeOut(Ostrel::Channel* pChannel)
{
    if (pChannel == pChannel_)
    {
        disconnect();
    }
}

void ServerConnection::onConnectionLost()
{
    disconnect(/*informServer*/ false);
}

void ServerConnection::loggedOff(const ClientInterface::loggedOffArgs&)
{
    disconnect(/*informServer*/ false);
}

// Moves the session to another base server: it answers on the old channel, drops that channel but
// keeps the handler and the key, and starts a log-on at the new address. The new channel later
// arrives through channel(Ostrel::Channel&).
void ServerConnection::switchBaseApp(const Ostrel::Address&, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data)
{
    Ostrel::Address baseAppAddr = Ostrel::Address::NONE;
    bool shouldResetEntities = false;
    data >> baseAppAddr >> shouldResetEntities;
    // Checked before anything is changed, so a truncated message leaves the present connection as
    // it was.
    if (!isWhole(data, "switchBaseApp"))
    {
        return;
    }

    // The reply has to leave before disconnect(), since it travels on the channel that is about to
    // end.
    if (header.isRequest())
    {
        bundle().startReply(header.replyID, Ostrel::RELIABLE_DRIVER);
        pChannel_->send();
    }

    // disconnect() clears both, so they are copied first. The handler is put back afterwards and
    // the key goes to the new log-on.
    ServerMessageHandler* const pHandler = pHandler_;
    const SessionKey key = sessionKey_;
    // Condemning rather than destroying keeps the old channel alive until the reliable reply is
    // acknowledged.
    disconnect(/*informServer*/ false, /*condemnChannel*/ true);
    pHandler_ = pHandler;

    const SmartPointer<LoginHandler> pLoginHandler =
        new LoginHandler(*this, LogOnStatus::NOT_SET, /*isBaseAppSwitch*/ true);
    pLoginHandler->startWithBaseAddr(baseAppAddr, key);
    // The reset waits for the new channel, whose installation consumes the flag.
    pendingResetEntities_ = shouldResetEntities;
    onSwitchBaseApp(*pLoginHandler);
}

void ServerConnection::onSwitchBaseApp(LoginHandler& loginHandler)
{
    if (pHandler_)
    {
        pHandler_->onSwitchBaseApp(loginHandler);
    }
}

// The transport

std::unique_ptr<Ostrel::NetworkInterface> ServerConnection::createInterface()
{
    auto pNew = std::make_unique<Ostrel::NetworkInterface>(&dispatcher_, Ostrel::NETWORK_INTERFACE_EXTERNAL);
    registerInterfaces(*pNew);
    return pNew;
}

void ServerConnection::registerInterfaces(Ostrel::NetworkInterface& networkInterface)
{
    ClientInterface::registerWithInterface(networkInterface);
    // Stores this connection on the socket, where code that has only the network interface can get
    // at it.
    networkInterface.pExtensionData(this);
}

// Detaches the old socket's callbacks first, so that its late timeouts or losses can't end a
// connection that now uses another socket. The caller owns what is returned, and ignoring the
// result destroys the old socket.
std::unique_ptr<Ostrel::NetworkInterface> ServerConnection::pInterface(std::unique_ptr<Ostrel::NetworkInterface> pNew)
{
    if (pInterface_)
    {
        pInterface_->pChannelTimeOutHandler(nullptr);
        pInterface_->setConnectionLostCallback(nullptr);
    }
    if (pNew)
    {
        pNew->pChannelTimeOutHandler(this);
        pNew->setConnectionLostCallback(this);
        pNew->setLossRatio(artificialLoss_.lossRatio);
        pNew->setLatency(artificialLoss_.minLatency, artificialLoss_.maxLatency);
    }
    return std::exchange(pInterface_, std::move(pNew));
}

void ServerConnection::addCondemnedInterface(std::unique_ptr<Ostrel::NetworkInterface> pInterface)
{
    condemnedInterfaces_.add(std::move(pInterface));
}

// Takes over a channel that the log-on has set up. From here on isOnline() is true, and the
// channel's bundles are primed by primeBundle().
void ServerConnection::channel(Ostrel::Channel& channel)
{
    pChannel_ = &channel;
    channel.bundlePrimer(this);
    channel.startInactivityDetection(inactivityTimeout_, INACTIVITY_CHECK_PERIOD);
    // The flag is cleared as it is read, so one switch causes one reset. This comes after
    // pChannel_ is set, so that the reset finds the connection online.
    if (std::exchange(pendingResetEntities_, false))
    {
        resetEntities(/*keepPlayerOnBase*/ false);
    }
}

Ostrel::Channel& ServerConnection::channel()
{
    ZR_ASSERT_DEV(pChannel_);
    return *pChannel_;
}

Ostrel::Bundle& ServerConnection::bundle()
{
    return channel().bundle();
}

// Offline this gives Address::NONE after the failed check instead of dereferencing a null channel.
const Ostrel::Address& ServerConnection::addr() const
{
    return ZR_VERIFY_DEV(pChannel_) ? pChannel_->addr() : Ostrel::Address::NONE;
}

SmartPointer<Ostrel::EncryptionFilter> ServerConnection::pFilter() const
{
    return pFilter_;
}

// The online test is needed: offline, pChannel_ is null and would equal the null channel of a
// message that came on none.
bool ServerConnection::isFromServer(const Ostrel::UnpackedMessageHeader& header) const
{
    return isOnline() && header.pChannel == pChannel_;
}

// The stream remembers a failed read, so one call after the last field covers them all. It must
// come before the values are used.
bool ServerConnection::isWhole(const BinaryIStream& data, const char* messageName)
{
    if (data.error())
    {
        ZR_ERROR("ServerConnection::%s: The message is too short\n", messageName);
    }
    return !data.error();
}

void ServerConnection::primeBundle(Ostrel::Bundle& bundle)
{
    if (sessionKey_ != 0)
    {
        addStructMessage(bundle, BaseAppExtInterface::authenticate, BaseAppExtInterface::authenticateArgs{sessionKey_},
                         Ostrel::RELIABLE_RIDER);
    }
}

// Has to agree with primeBundle(), which adds its one message under the same condition.
int ServerConnection::numUnreliableMessages() const
{
    return sessionKey_ != 0 ? 1 : 0;
}

void ServerConnection::send()
{
    if (isOffline())
    {
        return;
    }
    lastSendTime_ = appTime();
    pChannel_->send();
    // Tests isOnline() again because a callback during the send may have disconnected and cleared
    // pChannel_. Exactly 1024 unacknowledged packets are still tolerated.
    if (isOnline() && pChannel_->sendWindowUsage() > MAX_SEND_WINDOW_USAGE)
    {
        disconnect();
    }
}

void ServerConnection::sendIfNecessary()
{
    // After a send at 10.00 s, a call at 10.05 s does nothing and one at 10.06 s sends. Without an
    // application clock appTime() stays 0, so nothing ever falls due.
    if (appTime() - lastSendTime_ > minSendInterval_)
    {
        send();
    }
}

bool ServerConnection::processInput()
{
    bool gotAnything = false;
    for (;;)
    {
        const unsigned int packetsBefore = packetsIn();
        // Stops only when the dispatcher reports nothing and the packet count has not moved. The
        // count is compared for inequality because a message may replace the socket, and with it
        // the counter, which can then be lower.
        if (!dispatcher_.processOnce(/*shouldIdle*/ false) && packetsIn() == packetsBefore)
        {
            break;
        }
        gotAnything = true;
    }
    // Done after the loop, when none of these sockets is still dispatching a call made from it.
    condemnedInterfaces_.removeEligible();
    return gotAnything;
}

void ServerConnection::authenticate(const ClientInterface::authenticateArgs&)
{
    // Only the server can write to the enciphered channel, so its key proves nothing more.
}

void ServerConnection::bandwidthNotification(const ClientInterface::bandwidthNotificationArgs& args)
{
    announcedBandwidth_ = args.bandwidth;
}

// Time

void ServerConnection::updateFrequencyNotification(const ClientInterface::updateFrequencyNotificationArgs& args)
{
    // Zero is no usable rate, so the previous one stays in force.
    if (args.ticksPerSecond == 0)
    {
        ZR_ERROR("ServerConnection::updateFrequencyNotification: Ignoring a frequency of 0\n");
        return;
    }
    s_updateFrequency_ = args.ticksPerSecond;
}

// The tick is tied to the current application time in the handler of the active mode, so replayed
// game times leave the live server clock untouched.
void ServerConnection::setGameTime(const ClientInterface::setGameTimeArgs& args)
{
    (replayPlaybackMode_ ? replayTimeHandler_ : serverTimeHandler_).gameTime(args.gameTime, appTime());
}

void ServerConnection::tickSync(const ClientInterface::tickSyncArgs& args)
{
    if (replayPlaybackMode_)
    {
        return;
    }
    // The handler may have no error to report, in which case the caller's variable keeps its last
    // value.
    const std::optional<double> error = serverTimeHandler_.tickSync(args.tickByte, appTime());
    if (error && pTimeSyncError_)
    {
        *pTimeSyncError_ = *error;
    }
    // Regularity is measured on absoluteClock_ rather than on the application clock, and for every
    // live tick, whether or not it gave an error.
    tickSyncMeter_.kv_updateTickSyncCounts(absoluteClock_());
}

const ServerTimeHandler& ServerConnection::activeTimeHandler() const
{
    return replayPlaybackMode_ ? replayTimeHandler_ : serverTimeHandler_;
}

// Turning it off only switches back to serverTimeHandler_, which got neither game times nor tick
// syncs from this class in the meantime.
void ServerConnection::kv_replayPlaybackMode(bool on)
{
    replayPlaybackMode_ = on;
    if (!on)
    {
        return;
    }
    if (pTimeSyncError_)
    {
        *pTimeSyncError_ = 0.0;
    }
    // tickSync() returns early during a replay, so the meter would get no more samples.
    tickSyncMeter_.assumeRegular();
    kv_replaySyncLastMessageTime();
}

void ServerConnection::kv_replaySyncLastMessageTime()
{
    // With the application clock at 50.0 s, tick 0 is placed at 50.1 s.
    replayTimeHandler_.gameTime(0, appTime() + REPLAY_LEAD);
}

// Statistics

float ServerConnection::latency() const
{
    return isOnline() ? static_cast<float>(pChannel_->roundTripTimeInSeconds()) : 0.f;
}

std::uint64_t ServerConnection::lastReceivedTime() const
{
    return isOnline() ? pChannel_->lastReceivedTime() : 0;
}

// Counts for the installed socket alone, so the number starts afresh when disconnect() swaps the
// socket.
unsigned int ServerConnection::packetsIn() const
{
    return hasInterface() ? pInterface_->receivingStats().numPacketsReceived() : 0;
}

void ServerConnection::handleTimeout(TimerHandle, void*)
{
    if (hasInterface())
    {
        updateStats();
    }
}

// Runs once per STATS_PERIOD from the timer and reads running totals, not differences. The rates
// come from tick(), which is told the same period.
void ServerConnection::updateStats()
{
    Ostrel::InterfaceTable& table = pInterface_->interfaceTable();
    unsigned int movement = table[ClientInterface::relativePositionReference.id()].numBytesReceived();
    // The range includes its last id, hence the <=.
    for (int id = firstAvatarUpdateMessage_; id <= lastAvatarUpdateMessage_; ++id)
    {
        movement += table[id].numBytesReceived();
    }

    const Ostrel::PacketReceiverStats& received = pInterface_->receivingStats();
    movementBytes_.setTotal(movement);
    overheadBytes_.setTotal(received.numOverheadBytesReceived());
    // What is neither overhead nor movement: 1000 bytes with 300 of overhead and 200 of movement
    // leave 500. It reads overheadBytes_, which must therefore be set first.
    nonMovementBytes_.setTotal(received.numBytesReceived() - overheadBytes_.total() - movement);

    for (auto* pStat : {&movementBytes_, &nonMovementBytes_, &overheadBytes_})
    {
        pStat->tick(STATS_PERIOD);
    }
}
