/*
 * Carries what the server tells one client over one channel, and swaps the entity that the client
 * plays as. Writers get a stream into the channel's bundle or, while a recorder listens, into a
 * pending call that is committed by the next use of the bundle, so the order of writing is kept. A
 * new player comes in two steps: SetPlayer parks it, and OnEnableEntities installs it once the
 * client has asked. Tick watches for silence, runs the player and sends what has gathered.
 */
#include "DevServer/Base/Session.h"

#include "DevServer/Support/Compression.h"
#include "DevServer/Support/Secrets.h"
#include "Libs/connection/DataDownload.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/ServerMessageHandler.h"

#include <utility>

namespace DevServer
{
namespace
{
constexpr float kMinResendSeconds = 0.2f;
constexpr std::size_t kFragmentBytes = 8 * 1024;

// How long a client may stay silent. One that has started may be standing in a debugger.
constexpr double kUnstartedTimeoutSeconds = 30.0;
constexpr double kStartedTimeoutSeconds = 600.0;
} // namespace

Session::Session(Ostrel::NetworkInterface& network, const Ostrel::Address& client, Identity identity,
                 Ostrel::EncryptionFilterPtr filter, SessionKey ticket)
    : identity(std::move(identity))
    , filter(filter)
    , ticket(ticket)
    , key(RandomKey())
    , channel(new Ostrel::Channel(network, client, Ostrel::Channel::EXTERNAL, kMinResendSeconds, filter))
{
    channel->isLocalRegular(false);
    channel->isRemoteRegular(false);
}

Session::~Session()
{
    // The players may still have something to say.
    nextPlayer.reset();
    formerPlayer.reset();
    player.reset();
    // Members die only after this body has run, so without the resets above a player would be
    // destroyed when the channel is already given up.
    channel.release()->condemn();
}

void Session::Start(GameTime now)
{
    using namespace ClientInterface;

    // From now on Tick runs the player and allows the longer silence.
    isStarted = true;
    addStructMessage(Bundle(), updateFrequencyNotification, updateFrequencyNotificationArgs{kTicksPerSecond});
    addStructMessage(Bundle(), setGameTime, setGameTimeArgs{now});
}

void Session::SetPlayer(std::unique_ptr<PlayerEntity> next)
{
    // This also commits a half-written call, which thus still reaches the old player's recorder
    // and goes out ahead of the reset.
    SetRecorder(nullptr);
    nextPlayer = std::move(next);
    // Without a current player no reset is sent. That covers the first player, and also a second
    // SetPlayer before the client has answered the first: the newer one simply takes the parked
    // place.
    if (player)
    {
        formerPlayer = std::move(player);
        addStructMessage(Bundle(), ClientInterface::resetEntities, ClientInterface::resetEntitiesArgs{false});
    }
}

void Session::OnEnableEntities(EntityID nextPlayerId)
{
    // A request with no player parked changes nothing, so a repeated one does no harm to the
    // current player.
    if (!nextPlayer)
    {
        return;
    }
    player = std::move(nextPlayer);
    playerId = nextPlayerId;
    // Set before the creation is written, so that the recorder hears of its own player first.
    SetRecorder(player->Recorder());
    MemoryOStream data;
    player->WriteBasePlayerData(data);
    Bundle().startMessage(ClientInterface::createBasePlayer, Ostrel::RELIABLE_DRIVER);
    Bundle() << playerId << player->Type();
    Bundle().addBlob(data.data(), data.size());
    if (recorder)
    {
        recorder->onBasePlayerCreate(playerId, player->Type(), data);
    }
    // Comes last, so that calls which the player makes here follow its creation in the bundle.
    player->OnCreated();
}

void Session::SetRecorder(ServerMessageHandler* next)
{
    // A call begun under the old recorder must be told to that one. It also keeps a rule that
    // CommitCall relies on: a call is pending only while a recorder is set.
    CommitCall();
    recorder = next;
}

BinaryOStream& Session::startMethod(int index, int streamSize)
{
    return StartPlayerMessage(ClientInterface::entityMethod, index, streamSize);
}

BinaryOStream& Session::startProperty(int index, int streamSize)
{
    return StartPlayerMessage(ClientInterface::entityProperty, index, streamSize);
}

BinaryOStream& Session::StartEntityMessage(EntityID entity, bool isProperty, int index, int streamSize)
{
    if (recorder)
    {
        return StartCall(entity, isProperty ? CallKind::Property : CallKind::Method, index, streamSize);
    }
    addStructMessage(Bundle(), ClientInterface::selectEntity, ClientInterface::selectEntityArgs{entity});
    const auto& firstOfRange = isProperty ? ClientInterface::entityProperty : ClientInterface::entityMethod;
    // The messages of a range have consecutive ids, so index 3 is the id of the first plus 3.
    const auto id = static_cast<Ostrel::MessageID>(firstOfRange.id() + index);
    // The sign of the size picks the style: 12 gives a fixed-length message with 12, and -2 a
    // variable-length one with 2.
    const auto style = streamSize >= 0 ? Ostrel::FIXED_LENGTH_MESSAGE : Ostrel::VARIABLE_LENGTH_MESSAGE;
    Bundle().startMessage({firstOfRange.name(), id, style, std::abs(streamSize)}, Ostrel::RELIABLE_DRIVER);
    return Bundle();
}

BinaryOStream& Session::StartPlayerMessage(const Ostrel::InterfaceElement& firstOfRange, int index, int streamSize)
{
    if (recorder)
    {
        // The range is recognised by its address, so callers must pass the interface's own element
        // and not a copy.
        const bool isProperty = &firstOfRange == &ClientInterface::entityProperty;
        return StartCall(NULL_ENTITY_ID, isProperty ? CallKind::Property : CallKind::Method, index, streamSize);
    }
    addStructMessage(Bundle(), ClientInterface::selectPlayerEntity, ClientInterface::selectPlayerEntityArgs{});

    // No entity has so many methods that one would need a sub-id.
    const auto id = static_cast<Ostrel::MessageID>(firstOfRange.id() + index);
    const auto style = streamSize >= 0 ? Ostrel::FIXED_LENGTH_MESSAGE : Ostrel::VARIABLE_LENGTH_MESSAGE;
    Bundle().startMessage({firstOfRange.name(), id, style, std::abs(streamSize)}, Ostrel::RELIABLE_DRIVER);
    return Bundle();
}

BinaryOStream& Session::startSlice()
{
    return StartSlice(NULL_ENTITY_ID);
}

BinaryOStream& Session::StartSlice(EntityID entity)
{
    if (recorder)
    {
        // Index and size are mere fillers here, since CommitCall does not read them for a slice.
        return StartCall(entity, CallKind::Slice, 0, -1);
    }
    if (entity == NULL_ENTITY_ID)
    {
        addStructMessage(Bundle(), ClientInterface::selectPlayerEntity, ClientInterface::selectPlayerEntityArgs{});
    }
    else
    {
        addStructMessage(Bundle(), ClientInterface::selectEntity, ClientInterface::selectEntityArgs{entity});
    }
    Bundle().startMessage(ClientInterface::sliceEntityProperty, Ostrel::RELIABLE_DRIVER);
    return Bundle();
}

BinaryOStream& Session::StartCall(EntityID entity, CallKind kind, int index, int streamSize)
{
    // There is room for one pending call. The reference returned below is good until the next
    // commit, which moves the arguments away.
    CommitCall();
    pendingCall.emplace(entity, kind, index, streamSize, MemoryOStream());
    return pendingCall->arguments;
}

void Session::CommitCall()
{
    if (!pendingCall)
    {
        return;
    }
    // Moved out and cleared before anything is written, because the functions below use Bundle(),
    // which commits again and would otherwise never come to an end.
    PendingCall call = std::move(*pendingCall);
    pendingCall.reset();
    // Written as it would be without a recorder; the recorder hears of it once it is complete.
    ServerMessageHandler* const listener = std::exchange(recorder, nullptr);
    const bool isProperty = call.kind == CallKind::Property;
    BinaryOStream& message =
        call.kind == CallKind::Slice ? StartSlice(call.entity)
        : call.entity == NULL_ENTITY_ID
            ? StartPlayerMessage(isProperty ? ClientInterface::entityProperty : ClientInterface::entityMethod,
                                 call.index, call.streamSize)
            : StartEntityMessage(call.entity, isProperty, call.index, call.streamSize);
    message.addBlob(call.arguments.data(), call.arguments.size());
    recorder = listener;
    // The recorder gets a real id, where the bundle had merely selected the player.
    const EntityID entity = call.entity == NULL_ENTITY_ID ? playerId : call.entity;
    switch (call.kind)
    {
    case CallKind::Method:
        recorder->onEntityMethod(entity, call.index, call.arguments);
        break;
    case CallKind::Property:
        recorder->onEntityProperty(entity, call.index, call.arguments);
        break;
    case CallKind::Slice:
        recorder->onNestedEntityProperty(entity, call.arguments, /*isSlice*/ true);
        break;
    }
}

void Session::SendStream(std::uint16_t id, const std::string& description, std::string_view payload)
{
    std::string packed = Deflate(payload);
    if (std::exchange(corruptNextStream, false))
    {
        packed.back() = static_cast<char>(~packed.back()); // the checksum
    }

    // The recorder gets the packed bytes in one piece, damaged or not, just as they are cut up
    // below.
    if (recorder)
    {
        MemoryOStream data;
        data.addBlob(packed.data(), static_cast<int>(packed.size()));
        recorder->onStreamComplete(id, description, data);
    }
    Bundle().startMessage(ClientInterface::resourceHeader, Ostrel::RELIABLE_DRIVER);
    Bundle() << id << description;

    // 20000 packed bytes leave as fragments of 8192, 8192 and 3616, numbered 0, 1 and 2. The
    // prefix is removed before the header is written, so that an empty rest marks the last one.
    std::string_view rest = packed;
    for (int number = 0; !rest.empty(); ++number)
    {
        const std::string_view fragment = rest.substr(0, kFragmentBytes);
        rest.remove_prefix(fragment.size());

        using Args = ClientInterface::ResourceFragmentArgs;
        Bundle().startMessage(ClientInterface::resourceFragment, Ostrel::RELIABLE_DRIVER);
        Bundle() << Args{id, static_cast<std::uint8_t>(number % DataDownload::SEQUENCE_LENGTH),
                         rest.empty() ? Args::LAST : std::uint8_t{0}};
        Bundle().addBlob(fragment.data(), static_cast<int>(fragment.size()));
        // Sent one by one, so that a large download does not pile up in a single bundle.
        channel->send();
    }
}

void Session::Kick(const std::string& reason, std::uint32_t banExpiry)
{
    if (player)
    {
        player->AnnounceKick(reason, banExpiry);
    }
    LogOff();
}

void Session::LogOff()
{
    addStructMessage(Bundle(), ClientInterface::loggedOff, ClientInterface::loggedOffArgs{});
    Close();
}

void Session::Close()
{
    // The flag is set before the player is told, so a player that closes the session again from
    // there is not told twice.
    if (!std::exchange(isClosed, true) && player)
    {
        player->OnSessionClosed();
    }
}

void Session::Tick(GameTime now)
{
    this->now = now;
    const double silence = stampsToSeconds(timestamp() - channel->lastReceivedTime());
    if (silence > (isStarted ? kStartedTimeoutSeconds : kUnstartedTimeoutSeconds))
    {
        Close();
    }
    // Also catches a session that was closed for its silence just above.
    if (!isStarted || isClosed)
    {
        return;
    }

    if (player)
    {
        player->Tick();
    }

    // An idle client sends nothing but acknowledgements, so now and then it is given something to acknowledge.
    if (now % kTicksPerSecond == 0 && !channel->hasUnackedPackets())
    {
        addStructMessage(Bundle(), ClientInterface::authenticate, ClientInterface::authenticateArgs{key});
    }
    // Runs even if the player has just logged off in its tick, and so takes the farewell along.
    Flush();

    // In a bundle of its own, or it would be resent with the others and arrive stale.
    if (!isTickStamped)
    {
        StampTick();
        Flush();
    }
    isTickStamped = false;
}

void Session::StampTick()
{
    // Just the low byte of the time travels: tick 300 is sent as 44.
    addStructMessage(Bundle(), ClientInterface::tickSync, ClientInterface::tickSyncArgs{static_cast<std::uint8_t>(now)},
                     Ostrel::UNRELIABLE);
    isTickStamped = true;
}

void Session::Flush()
{
    CommitCall();
    // Destroyed before the send, so that anything it still writes goes out as well.
    formerPlayer.reset();
    SendPending();
}

void Session::SendPending()
{
    // A pending call is not in the bundle yet, and the check below would miss it.
    CommitCall();
    if (channel->hasUnsentData())
    {
        channel->send();
    }
}
} // namespace DevServer
