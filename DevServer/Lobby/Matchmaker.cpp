/*
 * Connects the lobby to the server: it registers the factories that give each account a queue and
 * a squad, and the script commands that act on them. The "queue" command changes the public
 * figures of this object, which the `RandomQueue` objects read through a reference, so a change
 * shows in their next answer to a client. The other two commands first pick an account, then call
 * its `RandomQueue` or `Squad` directly.
 */
#include "DevServer/Lobby/Matchmaker.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "DevServer/Economy/Player.h"
#include "DevServer/Economy/Rules/StartingStates.h"
#include "DevServer/Lobby/RandomQueue.h"
#include "DevServer/Lobby/Squad.h"
#include "DevServer/Script/ChosenAccount.h"
#include "DevServer/Server.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace DevServer
{
namespace
{
// Looks the action up by name, runs it and then reports the squad's record, so the answer includes
// what the action itself caused. A refusal from the squad leaves through here before the answer is
// filled.
void ScriptSquad(const json& request, json& answer, AccountEntity& account)
{
    Squad& squad = *account.Find<Squad>();
    const std::string action = request.at("action");
    // Kept as a function so that the vehicle is looked up for "ready" alone; an unknown name does
    // not disturb the other actions.
    const auto chosenVehicle = [&] {
        const ItemKey type = VehicleNamed(request.value("vehicle", "Siskin"), account.Find<Player>()->GetShop());
        return VehicleDescr::CreateStockDescr(ItemCompactDescr(type)).GetVehicleStringDescr();
    };
    // Building the map runs nothing. "invites_sent" is empty because the answer below carries the
    // invitations after any action.
    const std::map<std::string, std::function<void()>> actions = {
        {"form", [&] { squad.Form(request.value("teammate", "Wingman"), request.value("player_leads", true)); }},
        {"ready", [&] { squad.SetTeammateState(Squad::kReady, chosenVehicle()); }},
        {"not_ready", [&] { squad.SetTeammateState(Squad::kNotReady, ""); }},
        {"offline", [&] { squad.SetTeammateState(Squad::kOffline, ""); }},
        {"enqueue", [&] { squad.SetQueued(true); }},
        {"dequeue", [&] { squad.SetQueued(false); }},
        {"leave", [&] { squad.RemoveTeammate(); }},
        {"disband", [&] { squad.Disband(); }},
        {"invite", [&] { squad.InviteFromTeammate(request.value("teammate", "Wingman")); }},
        {"invites_sent", [] {}},
        {"answer_invites", [&] { squad.SetTeammateAccepts(request.value("accept", true)); }},
    };
    Require(actions.contains(action), "unknown action");
    actions.at(action)();
    answer["invites_sent"] = squad.InvitesSent();
    answer["calls"] = squad.Calls();
}
} // namespace

// Both factories build objects that look up the account's `Player` in their constructors, so it
// has to be there by then. The first hands out a reference to this object, which must therefore
// outlive the queues.
Matchmaker::Matchmaker(Server& server)
{
    BaseServer& base = server.Base();
    base.AddAccountHandler([this](AccountEntity& account) { return std::make_unique<RandomQueue>(account, *this); });
    // The setting is copied when the server starts up this object, not read again for each
    // account.
    base.AddAccountHandler([follows = server.GetSettings().teammateFollows](AccountEntity& account) {
        return std::make_unique<Squad>(account, follows);
    });

    server.Commands().Add(
        "queue", "[online], [in_region], [by_level], [by_class], [failure: code of the next attempt]. Sets the crowd.",
        [this](const json& request, json&) {
            // A key that is absent keeps its present value, while a list that is given replaces
            // the old one whole. The figures are shared by the players, and a failure code is used
            // up by whichever of them tries to join next.
            playersOnline = request.value("online", playersOnline);
            playersInRegion = request.value("in_region", playersInRegion);
            waitingByLevel = request.value("by_level", waitingByLevel);
            waitingByClass = request.value("by_class", waitingByClass);
            nextFailure = request.value("failure", nextFailure);
        });
    server.Commands().Add(
        "queue_kick", "[login]. Throws the player out of the battle queue.",
        [&base](const json& request, json&) { ChosenAccount(request, base).Find<RandomQueue>()->Kick(); });
    server.Commands().Add(
        "squad",
        "action (form [teammate] [player_leads: true], ready [vehicle], not_ready, offline, enqueue, "
        "dequeue, leave, disband, invite [teammate], invites_sent, answer_invites [accept: true]), [login]. Plays "
        "the teammate; answers with the ids that the player has invited and the squad methods called, in order.",
        [&base](const json& request, json& answer) { ScriptSquad(request, answer, ChosenAccount(request, base)); });
}
} // namespace DevServer
