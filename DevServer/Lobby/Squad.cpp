/*
 * Plays a squad of two for one account: the real player and a teammate who exists only as messages
 * to the client. Client commands and script actions end up in the same methods, which change the
 * fields here, lock or free the player's vehicle and send the client an update. `SetQueued` guards
 * the way into the queue, and changes of either member's readiness go through it first to take the
 * squad out. `Form` or `createSquad` has to come before the methods that need a squad.
 */
#include "DevServer/Lobby/Squad.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "Libs/pickle/PickleWriter.h"

#include <algorithm>
#include <ctime>

using namespace AccountCommands;

namespace DevServer
{
namespace
{
// The first argument of `updatePrebattle`, which tells the client how to read the payload; each
// kind used here goes with its own shape of tuple, table or list.
enum UpdateKind
{
    kRoster = 1,
    kPlayerAdded = 2,
    kPlayerRemoved = 3,
    kPlayerState = 4,
    kTeamStates = 6,
    kSettings = 7,
    kProperties = 10,
};

enum TeamState
{
    kTeamNotReady = 1,
    kTeamReady = 2,
};

constexpr int kPrebattleId = 1;
constexpr int kSquadType = 1;
constexpr int kRosterOfTeam = 1;
constexpr int kLeadersRoles = 0x4221;
constexpr int kPlayer = 1; // ids within the squad
constexpr int kTeammate = 2;
// Stands for the teammate wherever an account id is needed. `sendPrebattleInvites` looks for this
// id to see whether he was invited.
constexpr AccountId kTeammatesAccount = 1'000'000;
// The id the invitation is sent under, which the client must give back when it answers.
constexpr std::uint32_t kInvitingPrebattle = 7;
constexpr std::int32_t kInviteActive = 1;
constexpr std::int32_t kInviteAccepted = 2;
constexpr std::int32_t kInviteDeclined = 3;

// The order of the fields is what gives them meaning, so it must not change. A new member starts
// as not ready, with no vehicle.
OC::Tup Member(int id, const std::string& name, AccountId account)
{
    return {id, name, account, kRosterOfTeam, Squad::kNotReady, 0, "", 0, ""};
}

// The leader's account is the one entry in "roles", so whoever is passed here is the one the
// client sees with the leader's rights.
OC::Tab SquadSettings(const std::string& leaderName, AccountId leader)
{
    return {{"type", kSquadType},
            {"startType", 1},
            {"bonusType", 1},
            {"arenaGuiType", 1},
            {"roles", OC::Tab{{leader, kLeadersRoles}}},
            {"teamRoles", OC::Tab{{1, 0}, {2, 0}}},
            {"defaultRoster", kRosterOfTeam},
            {"creator", leaderName},
            {"creatorClanDBID", 0},
            {"creatorClanAbbrev", ""},
            {"isOpened", false},
            {"lifeTime", 0},
            {"arenaTypeID", 0},
            {"roundLength", 0},
            {"comment", ""}};
}
} // namespace

Squad::Squad(AccountEntity& account, bool teammateFollows)
    : account(account)
    , player(*account.Find<Player>())
    , teammateFollows(teammateFollows)
{
    player.Serve(CMD_PRB_READY, [this](const Command& command) { return SetPlayerReady(command[0]); });
    player.Serve(CMD_PRB_NOT_READY, [this](const Command&) { return SetPlayerReady(0); });
    for (const auto id : {CMD_PRB_TEAM_READY, CMD_PRB_TEAM_NOT_READY})
    {
        player.Serve(id, [this](const Command& command) {
            // `SetQueued` does not ask who leads, because scripts use it to play a leading
            // teammate; the check belongs to the client's command.
            Require(playerLeads, "NO_PERMISSION");
            SetQueued(command.id == CMD_PRB_TEAM_READY);
            return Player::Answer();
        });
    }
    for (const auto id : {CMD_PRB_ACCEPT_INVITE, CMD_PRB_DECLINE_INVITE})
    {
        player.Serve(id, [this](const Command& command) {
            // Needs both the right id and an invitation still open, which a non-empty name marks.
            Require(command[0] == kInvitingPrebattle && !invitingTeammate.empty(), "NO_INVITE");
            const bool accepted = command.id == CMD_PRB_ACCEPT_INVITE;
            // Emptying the name closes the invitation, so a second answer to it is refused.
            const std::string teammate = std::exchange(invitingTeammate, "");
            // Sends the invitation again under the same id, with its new state.
            this->player.SetPrebattleInvite(kInvitingPrebattle, 0,
                                            OC::Tab{{"creator", teammate},
                                                    {"creatorDBID", kTeammatesAccount},
                                                    {"type", 1},
                                                    {"state", accepted ? kInviteAccepted : kInviteDeclined},
                                                    {"count", 1},
                                                    {"createTime", std::time(nullptr)}});
            if (accepted)
            {
                // The player joins as a guest, so the teammate is named as creator and holds the
                // leader's roles.
                Form(teammate, false);
            }
            return Player::Answer();
        });
    }
    player.Serve(CMD_PRB_LEAVE, [this](const Command&) {
        // Has to run while `exists` is still true, because it goes through `SetQueued`, which
        // calls `RequireSquad`. It also frees the vehicle and leaves the squad out of the queue,
        // so the next one starts from there.
        SetPlayerReady(0);
        exists = false;
        this->account.Client().onPrebattleLeft();
        return Player::Answer();
    });
}

// Sets up a squad with the teammate already in it. The client is told that it has joined, then
// gets the settings, the properties, a roster with the player alone, and last the teammate as an
// added member.
void Squad::Form(const std::string& teammateName, bool leads)
{
    // The exchange leaves `exists` true either way, so a refusal changes nothing about the squad
    // that is already there.
    Require(!std::exchange(exists, true), "ALREADY_IN_PREBATTLE");
    playerLeads = leads;
    this->teammateName = teammateName;
    isTeammateReady = false;

    const AccountRecord& own = account.GetSession().Who().account;
    account.Client().onPrebattleJoined(kPrebattleId);
    Send(kSettings, playerLeads ? SquadSettings(own.nickname, own.id) : SquadSettings(teammateName, kTeammatesAccount));
    Send(kProperties,
         OC::Tab{{"wins", OC::Tab{{1, 0}, {2, 0}}}, {"battlesCount", 0}, {"createTime", std::time(nullptr)}});
    Send(kRoster, OC::Arr{Member(kPlayer, own.nickname, own.id)});
    Send(kPlayerAdded, Member(kTeammate, teammateName, kTeammatesAccount));
}

// The client's own way to a squad, with the player as leader and nobody else in it. Unlike `Form`,
// it quietly does nothing when there is one already, though the call is still recorded.
void Squad::createSquad()
{
    calls.emplace_back("createSquad");
    if (std::exchange(exists, true))
    {
        return;
    }
    playerLeads = true;
    // An empty name marks the place as free, which `sendPrebattleInvites` checks before it lets
    // the teammate in.
    teammateName.clear();
    isTeammateReady = false;
    const AccountRecord& own = account.GetSession().Who().account;
    account.Client().onPrebattleJoined(kPrebattleId);
    Send(kSettings, SquadSettings(own.nickname, own.id));
    Send(kProperties,
         OC::Tab{{"wins", OC::Tab{{1, 0}, {2, 0}}}, {"battlesCount", 0}, {"createTime", std::time(nullptr)}});
    Send(kRoster, OC::Arr{Member(kPlayer, own.nickname, own.id)});
}

void Squad::sendPrebattleInvites(const std::vector<int64_t>& accountIDs, const std::string&)
{
    calls.emplace_back("sendPrebattleInvites");
    // Recorded before the conditions below, so scripts see invitations that nobody accepts, and
    // repeated ones as often as they were sent.
    invitesSent.insert(invitesSent.end(), accountIDs.begin(), accountIDs.end());
    // The scripted teammate accepts at once, unless told otherwise.
    if (teammateAccepts && exists && playerLeads && teammateName.empty() &&
        std::find(accountIDs.begin(), accountIDs.end(), kTeammatesAccount) != accountIDs.end())
    {
        teammateName = "Wingman";
        Send(kPlayerAdded, Member(kTeammate, teammateName, kTeammatesAccount));
        // The player may have chosen a vehicle before the teammate came, and no later event would
        // make him follow.
        FollowPlayer();
    }
}

void Squad::InviteFromTeammate(const std::string& name)
{
    // Opens the invitation: the accept and decline commands are refused while this is empty. A
    // second invitation takes the place of the first, as both use the same id.
    invitingTeammate = name;
    player.SetPrebattleInvite(kInvitingPrebattle, 0,
                              OC::Tab{{"creator", name},
                                      {"creatorDBID", kTeammatesAccount},
                                      {"type", 1},
                                      {"state", kInviteActive},
                                      {"count", 1},
                                      {"createTime", std::time(nullptr)}});
}

void Squad::SetTeammateState(MemberState state, const std::string& vehicle)
{
    // Comes first, so the squad is out of the queue before the readiness that let it in changes.
    SetQueued(false);
    isTeammateReady = state == kReady;
    teammateVehicle = isTeammateReady ? vehicle : "";
    Send(kPlayerState, OC::Tup{kTeammate, kRosterOfTeam, state, vehicle});
}

// Takes a vehicle to make the player ready, or 0 to make him not ready. Either way the squad
// leaves the queue and the vehicle chosen before is released.
Player::Answer Squad::SetPlayerReady(InventoryId vehicle)
{
    SetQueued(false);
    std::string descriptor;
    player.Change([&](PlayerState& state) {
        // The old lock goes before the new vehicle is looked up, so choosing the same vehicle
        // again does not meet the squad's own lock.
        if (state.vehicles.contains(playersVehicle))
        {
            state.vehicles.at(playersVehicle).lock = LOCK_REASON::NONE;
        }
        if (vehicle != 0)
        {
            OwnedVehicle& chosen = Garage(state, player.GetShop()).FindReady(vehicle);
            chosen.lock = LOCK_REASON::PREBATTLE;
            descriptor = chosen.descriptor;
        }
    });
    // Reached only if the vehicle was accepted; after a refusal the earlier choice is still the
    // one recorded.
    playersVehicle = vehicle;
    playersDescriptor = descriptor;
    Send(kPlayerState, OC::Tup{kPlayer, kRosterOfTeam, vehicle != 0 ? kReady : kNotReady, descriptor});
    FollowPlayer();
    return {};
}

// Readies the teammate in the same vehicle as the player. One who is ready already is left alone,
// so he keeps his vehicle when the player changes to another.
void Squad::FollowPlayer()
{
    if (teammateFollows && exists && playersVehicle != 0 && !teammateName.empty() && !isTeammateReady)
    {
        SetTeammateState(kReady, playersDescriptor);
    }
}

void Squad::SetQueued(bool queued)
{
    RequireSquad();
    // Applies to joining alone; leaving needs no one to be ready, which is why other methods can
    // call this with false at any point in a squad's life.
    Require(!queued || (isTeammateReady && playersVehicle != 0), "NOT_ALL_ARE_READY");
    // Sends an update just when the value changes. For a squad that is not queued,
    // `SetQueued(false)` tells the client nothing.
    if (std::exchange(isQueued, queued) != queued)
    {
        Send(kTeamStates, OC::Tup{queued ? kTeamReady : kTeamNotReady, kTeamNotReady});
    }
}

std::uint32_t Squad::Id()
{
    return kPrebattleId;
}

void Squad::HandOverToArena()
{
    // Set directly, so the client gets no update about the team's state. `playersVehicle` is kept,
    // and the next `SetPlayerReady` uses it to take the lock off.
    isQueued = false;
    player.Change([id = playersVehicle](PlayerState& state) {
        if (state.vehicles.contains(id))
        {
            state.vehicles.at(id).lock = LOCK_REASON::ON_ARENA;
        }
    });
}

void Squad::RemoveTeammate()
{
    // Done while the teammate still counts as ready, so the client hears that the team left the
    // queue before it hears that he is gone.
    SetQueued(false);
    isTeammateReady = false;
    Send(kPlayerRemoved, OC::Tup{kTeammate, kRosterOfTeam});
}

void Squad::Disband()
{
    // The same order as when the player leaves by himself: the vehicle is freed while the squad
    // still exists, and the client is told last.
    SetPlayerReady(0);
    exists = false;
    account.Client().onKickedFromPrebattle(0);
}

// Payloads are pickled here in one place, so callers hand over plain values and choose the kind
// that matches their shape.
void Squad::Send(int kind, const OC::Val& payload) const
{
    account.Client().updatePrebattle(static_cast<std::uint8_t>(kind), OC::Dumps(payload));
}
} // namespace DevServer
