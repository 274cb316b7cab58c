/*
 * Stands between one client's session and the battle it plays in: it creates or resumes the arena,
 * passes the client's calls on to it, and sees the client out at the end. OnCreated must run
 * before calls are accepted, since the handlers use the arena without testing it and the two
 * dispatchers refuse calls while there is none. Tick drives the battle, then sends the results and
 * later returns the player to the garage. Leaving, the timed return and a closed session share the
 * isReturning flag, so only the first of them reports the end. A training battle can outlive its
 * session through MoveTo followed by OnCreated.
 */
#include "DevServer/Arena/AvatarEntity.h"

#include "DevServer/Arena/ArenaVehicle.h"

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/ClientOptionSections.h"
#include "Libs/pickle/PickleWriter.h"

#include <ctime>
#include <vector>

namespace DevServer
{
namespace
{
/// The download that carries a battle's results.
constexpr std::uint16_t kResultsStream = 100;

// The battle's chat, as the client's chat reads it.
constexpr std::uint8_t kBroadcastAction = 1;
constexpr std::uint8_t kRequestChannelsAction = 6;
constexpr std::uint8_t kSelfEnterAction = 7;
constexpr std::uint8_t kUserChatCommandAction = 20;
constexpr std::uint8_t kChatBannedResult = 27;
constexpr std::uint8_t kBroadcastCommand = 47;
constexpr std::int32_t kBattleChannelFlag = 0x2;
constexpr std::int32_t kTeamChannelFlag = 0x1;
constexpr std::int32_t kSquadChannelFlag = 0x40;
constexpr std::int32_t kCommonChannel = Arena::COMMON_CHAT_CHANNEL;
constexpr std::int32_t kFirstTeamChannel = Arena::FIRST_TEAM_CHAT_CHANNEL;
} // namespace

AvatarEntity::AvatarEntity(Session& session, Arena::Setup arenaSetup, ResultsHandler onResults, ReturnHandler onReturn,
                           AbandonHandler onAbandon, Economy* economy)
    : session(&session)
    , setup(std::move(arenaSetup))
    , onResults(std::move(onResults))
    , onReturn(std::move(onReturn))
    , onAbandon(std::move(onAbandon))
    , economy(economy)
{
    // An empty path means that the battle is not recorded, and the recorder stays null.
    if (!setup.replayPath.empty())
    {
        recorder = std::make_unique<ReplayRecorder>(setup.replayPath);
    }
}

AvatarEntity::~AvatarEntity() = default;

// Draws on the setup alone, so it works before OnCreated has made the arena.
void AvatarEntity::WriteBasePlayerData(BinaryOStream& stream) const
{
    ServerSide::Avatar::Properties properties;
    properties.name = setup.player.name;
    properties.arenaTypeID = setup.mapId;
    properties.arenaGuiType = setup.guiType;
    properties.extraUint64 = setup.arenaId;
    properties.arenaSubtype = setup.kind;
    properties.writeBasePlayerData(stream);
}

void AvatarEntity::OnCreated()
{
    if (arena)
    {
        // A client that came back: the battle goes on where it was.
        arena->Rebind(*session);
        arena->Enter(session->PlayerId());
        return;
    }
    arena = std::make_unique<Arena>(*session, setup);
    // The handler captures this entity, so ReleaseArena must clear it before the arena goes to
    // another owner. A resumed battle keeps the handler it already has.
    arena->OnFinished([this](const ArenaOutcome&, const ArenaVehicle&) {
        if (onResults)
        {
            // Recorded now, sent later: the results take the client out of the battle, so it first shows the end,
            // and a player whose own death has just ended the battle first sees the camera turn to his killer.
            pendingResults = onResults(*arena);
        }
    });
    arena->Enter(session->PlayerId());
}

void AvatarEntity::Tick()
{
    if (!arena)
    {
        return;
    }
    if (recorder)
    {
        // The clock is set before the arena runs, so that what is recorded during this tick falls
        // under its own time and not the previous tick's.
        recorder->SetTime(static_cast<double>(session->Now()) / Session::kTicksPerSecond);
    }
    arena->Tick();
    // The exchange empties pendingResults, so the results go out once. The time of sending is kept
    // as the start of the wait for the return.
    if (pendingResults && arena->Seconds() >= arena->ResultsDueAt())
    {
        session->SendStream(kResultsStream, "", *std::exchange(pendingResults, std::nullopt));
        resultsSentAt = arena->Seconds();
    }
    const auto& outcome = arena->Outcome();
    // With results sent at second 300 and a results time of 10, the return comes on the first tick
    // from 310.1 on. If no results were sent, the count starts at the outcome's own second.
    // Results still pending hold the return back.
    const float resultsFrom = resultsSentAt.value_or(outcome ? outcome->seconds : 0.f);
    if (outcome && !pendingResults && arena->Seconds() >= resultsFrom + setup.times.results + 0.1f)
    {
        ReturnToGarage();
    }
}

void AvatarEntity::ReturnToGarage()
{
    StopRecording();
    // The flag is set even without a handler. It stops a second return, from a later tick or from
    // leaveArena, and also keeps OnSessionClosed from reporting the battle as abandoned.
    if (!std::exchange(isReturning, true) && onReturn)
    {
        // May replace this very entity; the session keeps it alive until the pass ends.
        onReturn(*session, *arena);
    }
}

// Hands over the running battle, or null if there is none. Afterwards this entity has no arena, so
// Tick does nothing and both dispatchers refuse calls.
std::unique_ptr<Arena> AvatarEntity::ReleaseArena()
{
    StopRecording();
    if (arena)
    {
        arena->Detach();
        // The handler points to this entity, which the arena may outlive under its new owner.
        arena->OnFinished(nullptr);
    }
    return std::move(arena);
}

bool AvatarEntity::OnBaseMethod(int index, BinaryIStream& arguments)
{
    // This test is what lets the base method handlers below use the arena without checking it.
    return arena && dispatchBaseMethod(index, arguments);
}

bool AvatarEntity::OnCellMethod(EntityID entity, int index, BinaryIStream& arguments)
{
    if (!arena)
    {
        return false;
    }
    // The player's own entity takes the avatar's methods and a vehicle's entity takes the
    // vehicle's. Outside training only the player's own vehicle is accepted, so a client cannot
    // command others.
    if (entity == session->PlayerId())
    {
        return ServerSide::Avatar::CellMethods::dispatchCellMethod(index, arguments);
    }
    // The tutorial's script bids the bots through their own cells.
    if (entity == arena->Player().id || (arena->IsTraining() && arena->Find(entity) != nullptr))
    {
        // The handlers are not told which entity was addressed, so it is kept here for
        // setTutorialFeature to read.
        cellCaller = entity;
        return ServerSide::Vehicle::CellMethods::dispatchCellMethod(index, arguments);
    }
    return false;
}

// One battle can pass through here more than once, for example on its return and again when the
// session closes. The session lets go of the recorder before the recording is closed, so nothing
// more is written to it from there.
void AvatarEntity::StopRecording()
{
    if (recorder)
    {
        session->SetRecorder(nullptr);
        recorder->Close();
    }
}

// Tells the owner of an abandoned battle unless a return was already reported. It sets
// isReturning, after which AwaitsItsClient answers false, so whoever wants to keep a training
// battle has to ask that first.
void AvatarEntity::OnSessionClosed()
{
    StopRecording();
    // A client that died in battle must find its vehicle in the garage when it comes back.
    if (!std::exchange(isReturning, true) && onAbandon)
    {
        onAbandon(*session);
    }
}

void AvatarEntity::AnnounceKick(const std::string& reason, std::uint32_t banExpiry)
{
    ServerSide::Avatar::Client(*session).onKickedFromServer(reason, 1, banExpiry);
}

void AvatarEntity::setClientReady()
{
    if (recorder)
    {
        // The recorder hears of it before the arena and the chat do, so it is told ahead of
        // whatever they send in response.
        recorder->OnClientReady();
    }
    arena->OnClientReady();
    EnterBattleChannels();
}

// Both times are the wall clock in whole seconds, not the battle's time. The player is the
// originator even of actions that the server starts itself; those carry a request id of 0.
ChatActionData AvatarEntity::ChatAction(std::uint8_t action, std::int64_t requestId, std::int32_t channel,
                                        const std::string& data) const
{
    ChatActionData chat{};
    chat.requestID = requestId;
    chat.action = action;
    chat.time = chat.sentTime = static_cast<double>(std::time(nullptr));
    chat.channel = channel;
    chat.originator = session->PlayerId();
    chat.originatorNickName = setup.player.name;
    chat.data = data;
    return chat;
}

void AvatarEntity::EnterBattleChannels()
{
    // Each team has a channel of its own, numbered from the first team channel by adding the
    // team's number.
    const std::int32_t team = kFirstTeamChannel + arena->Player().team;
    const auto channel = [](std::int32_t id, std::int32_t flags, const std::string& name) {
        return OC::Tab{{"channelName", name}, {"greeting", ""}, {"isSystem", true}, {"isSecured", false},
                       {"isReadOnly", false}, {"id", id},       {"flags", flags},   {"notifyFlags", 0},
                       {"owner", 0},          {"ownerName", ""}};
    };
    // The flags add up: the team's channel carries 0x2 and 0x1, so 0x3, and the common one 0x2
    // alone.
    OC::Arr channels{channel(kCommonChannel, kBattleChannelFlag, "battle"),
                     channel(team, kBattleChannelFlag | kTeamChannelFlag, "team")};
    std::vector<std::int32_t> entered{kCommonChannel, team};
    // A squad of 0 means none, and such a player gets two channels instead of three.
    if (arena->Player().squad != 0)
    {
        channels.append(channel(Arena::SQUAD_CHAT_CHANNEL, kSquadChannelFlag, "squad"));
        entered.push_back(Arena::SQUAD_CHAT_CHANNEL);
    }
    // The list goes first, because the entries that follow name their channels only by id.
    arena->SendChatAction(ChatAction(kRequestChannelsAction, 0, 0, OC::Dumps(channels)));
    for (const std::int32_t id : entered)
    {
        arena->SendChatAction(ChatAction(kSelfEnterAction, 0, id, OC::Dumps(OC::Tup{setup.player.name, ""})));
    }
}

void AvatarEntity::chatCommand(const EntityMailBoxRef& /*mailbox*/, const int64_t& requestID, const uint8_t& command,
                               const int32_t& channel, const int64_t& int64Arg, const int16_t& int16Arg,
                               const std::string& strArg1, const std::string& strArg2)
{
    // The record leaves out the 16-bit argument and the second string, and adds the first string
    // only when it is not empty.
    arena->Record("chatCommand " + std::to_string(command) + " " + std::to_string(channel) + " " +
                  std::to_string(int64Arg) + (strArg1.empty() ? "" : " " + strArg1));
    const std::uint8_t action = command == kBroadcastCommand ? kBroadcastAction : kUserChatCommandAction;
    // Taking the ban out of the arena spends it: it refuses one message, and the next goes through
    // unless a script sets another.
    if (const auto ban = std::exchange(arena->scriptedChatBan, std::nullopt))
    {
        ChatActionData refused = ChatAction(
            action, requestID, channel,
            OC::Dumps(OC::Tab{{"banReason", ban->reason}, {"banEndTime", static_cast<std::int64_t>(ban->endTime)}}));
        // The refusal keeps the request id, action and channel of the message it answers, with the
        // ban's reason and end in place of the text.
        refused.actionResponse = kChatBannedResult;
        arena->SendChatAction(refused);
        return;
    }
    // The channel hears what the player said, the player among them.
    const std::string data =
        command == kBroadcastCommand
            ? OC::Dumps(OC::Val(strArg1))
            : OC::Dumps(OC::Tup{static_cast<int>(command), int64Arg, static_cast<int>(int16Arg), strArg1, strArg2});
    // For a broadcast the data is the bare text; for any other command it is a tuple of the
    // command's number and its four arguments.
    arena->SendChatAction(ChatAction(action, requestID, channel, data));
}

void AvatarEntity::leaveArena()
{
    ReturnToGarage();
}

void AvatarEntity::confirmBattleResultsReceiving()
{
    ++confirmedResults;
}

void AvatarEntity::vehicle_shoot()
{
    arena->OnShoot();
}

void AvatarEntity::vehicle_moveWith(const uint16_t& movementFlags)
{
    arena->OnMoveWith(movementFlags);
}

void AvatarEntity::vehicle_changeSetting(const uint8_t& code, const int32_t& value)
{
    arena->OnChangeSetting(code, value);
}

// The angles sent by the client are ignored; the arena learns only that tracking ends.
void AvatarEntity::vehicle_stopTrackingWithGun(const float&, const float&)
{
    arena->OnStopTracking();
}

void AvatarEntity::vehicle_trackPointWithGun(const NQ::Vector3& point)
{
    arena->OnTrackPoint(point);
}

void AvatarEntity::vehicle_teleport(const NQ::Vector3& position, const float& yaw)
{
    arena->OnTeleport(position, yaw);
}

void AvatarEntity::trackPointWithGun(const NQ::Vector3& point)
{
    arena->OnTrackPoint(point);
}

// Acts for the vehicle whose cell was addressed last, as OnCellMethod noted it; in training that
// may be a bot.
void AvatarEntity::setTutorialFeature(const std::string& name, const int32_t& value)
{
    arena->OnTutorialFeature(cellCaller, name, value);
}

// Only swaps the session. The arena stays bound to the former one until OnCreated runs again and
// rebinds it. Recording must stop before the swap, because StopRecording has to detach the
// recorder from the old session.
void AvatarEntity::MoveTo(Session& next)
{
    // The recording is of one client's battle: it ends where that client went away.
    StopRecording();
    recorder.reset();
    session = &next;
}

// Only a training battle waits for a client to come back, and no longer once its end was reported
// as a return or as abandoned.
bool AvatarEntity::AwaitsItsClient() const
{
    return arena && arena->IsTraining() && !isReturning;
}

void AvatarEntity::setDevelopmentFeature(const std::string& name, const int32_t& value)
{
    arena->SetDevelopmentFeature(name, value);
}

void AvatarEntity::loadClientOptions()
{
    // A guest's settings live on its device alone: an answer without sections would reset them there.
    if (economy)
    {
        ServerSide::Avatar::Client(*session).onClientOptionsLoad(
            AccountResults::RES_SUCCESS, "", ClientOptionSections::Pickle(economy->Load(session->Who().account)));
    }
}

void AvatarEntity::saveClientOptions(const std::vector<std::string>& names, const std::vector<std::string>& values)
{
    if (!economy)
    {
        // A guest has no stored state, but the client still gets an answer to its request.
        return ServerSide::Avatar::Client(*session).onClientOptionsSave(AccountResults::RES_FAILURE, "NO_ACCOUNT");
    }
    // Nobody else holds the player's state during the battle.
    const AccountRecord& who = session->Who().account;
    // Each call loads the state afresh, applies one change and saves it, so successive changes
    // build on each other.
    const auto change = [this, &who](const std::function<void(PlayerState&)>& apply) {
        PlayerState state = economy->Load(who);
        apply(state);
        economy->Save(who.id, state);
    };
    const auto answer = ClientOptionSections::Save(economy->script, change, names, values);
    ServerSide::Avatar::Client(*session).onClientOptionsSave(answer.result, answer.text);
}

void AvatarEntity::addBotToArena(const std::string& vehicleName, const uint8_t& team, const std::string& botName)
{
    // The client's developer functions name the vehicle by its descriptor, a script by its name in the shop.
    std::string descriptor = setup.describeVehicle ? setup.describeVehicle(vehicleName) : "";
    // Tried as a descriptor only when the shop knows no such name. Make builds a whole spec just
    // to show that the definitions accept it.
    const bool byDescriptor = descriptor.empty() && VehicleSpec::Make(vehicleName);
    descriptor = byDescriptor ? vehicleName : descriptor;
    // A raw descriptor is recorded as the plain word, a shop name as it is.
    arena->Record("addBotToArena " + (byDescriptor ? std::string("descriptor") : vehicleName) + " " +
                  std::to_string(team));
    // The client passes the player's own name, by which its arena finds the player: the bot is named apart.
    const std::string name = botName + " bot " + std::to_string(++botsAdded);
    // The number in the name grows with each request, even a refused one: after a failed first try
    // the next bot is "bot 2". An empty descriptor never reaches the arena.
    const bool added = !descriptor.empty() && arena->AddBot(descriptor, team, name);
    ServerSide::Avatar::Client(*session).showDevelopmentInfo(added ? 1 : 0,
                                                             added ? "bot added" : "no room or no such vehicle");
}

// The request is only recorded; the gun's aim does not change.
void AvatarEntity::autoAim(const int32_t& targetID)
{
    arena->Record("autoAim " + std::to_string(targetID));
}

void AvatarEntity::bindToVehicle(const int32_t& vehicleID)
{
    arena->Record("bindToVehicle " + std::to_string(vehicleID));
    arena->BindTo(vehicleID);
}
} // namespace DevServer
