/*
 * Registers the script commands that inspect and steer a running battle, each as a name, a help
 * text and a lambda taking the JSON request and, where it replies, the JSON answer. A lambda first
 * resolves the arena from the session the request selects, then a vehicle if it needs one, and
 * hands the work to the Arena. Bad input ends in an exception, thrown by these helpers or by the
 * JSON library when a required key is missing or has the wrong type. Nothing is cached between
 * commands, so each call looks up its arena and vehicles afresh.
 */
#include "DevServer/Arena/ArenaCommands.h"

#include "DevServer/Arena/AvatarEntity.h"
#include "DevServer/Arena/DamageCodes.h"
#include "DevServer/Base/BaseServer.h"
#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Script/ConnectionCommands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using nlohmann::json;

namespace DevServer
{
namespace
{
// Takes the last of the sessions the request selects and asks its player entity for the arena. The
// result is a reference to the live arena, so the commands act on the running battle.
Arena& ChosenArena(const json& request, const BaseServer& base)
{
    // The cast gives null both when the session has no player and when its player is another kind
    // of entity, so one test below covers both cases.
    auto* avatar = dynamic_cast<AvatarEntity*>(ChosenSessions(request, base).back()->Player());
    return avatar ? avatar->GetArena() : throw std::runtime_error("the player is not in a battle");
}

// Resolves the vehicle a command acts on. An absent key means the player's own vehicle, but an id
// that is given must exist: an unknown one throws instead of falling back to the player.
ArenaVehicle& ChosenVehicle(const json& request, Arena& arena)
{
    if (!request.contains("vehicle"))
    {
        return arena.Player();
    }
    ArenaVehicle* vehicle = arena.Find(request.at("vehicle").get<EntityID>());
    return vehicle ? *vehicle : throw std::runtime_error("no such vehicle");
}

// Builds a JSON snapshot of the battle and changes nothing, as the const reference requires.
// Values that do not apply at the moment are written as null rather than left out, so a vehicle's
// keys are the same in each state. The winner and reason are the exception: they appear only once
// there is an outcome.
json Report(const Arena& arena)
{
    // Starting from an explicit array keeps the result [] when there are no vehicles; a default
    // json would stay null. The modules object below is made explicit for the same reason.
    json vehicles = json::array();
    for (const ArenaVehicle* vehicle : arena.Vehicles())
    {
        json modules = json::object();
        for (const auto& [extra, state] : vehicle->modules)
        {
            // JSON object keys must be strings, hence to_string. Only modules with an entry in the
            // vehicle's map are listed, and any state other than Destroyed reads as damaged.
            modules[std::to_string(extra)] = state.state == ModuleState::Destroyed ? "destroyed" : "damaged";
        }
        const ShellStock* loaded = vehicle->CurrentAmmunition();
        // Null means no ammunition is current, which differs from 0, a current shell type with
        // none left.
        const json shellsLeft = loaded ? json(loaded->count) : json();
        // A braced list in which each element is a pair starting with a string becomes a JSON
        // object, while the three bare numbers of the position become an array. A new entry must
        // keep the pair form, or the whole list turns into an array.
        vehicles.push_back({{"id", vehicle->id},
                            {"name", vehicle->playerName},
                            {"team", vehicle->team},
                            {"squad", vehicle->squad},
                            {"bot", vehicle->isBot},
                            {"health", vehicle->health},
                            {"max_health", vehicle->spec->maxHealth},
                            {"alive", vehicle->IsAlive()},
                            {"position", {vehicle->position.x, vehicle->position.y, vehicle->position.z}},
                            {"yaw", vehicle->yaw},
                            {"speed", vehicle->speed},
                            {"flags", vehicle->movementFlags},
                            {"cruise", vehicle->cruise ? json(*vehicle->cruise) : json()},
                            {"turret_yaw", vehicle->turretYaw},
                            {"gun_pitch", vehicle->gunPitch},
                            {"tracking", vehicle->isTracking},
                            {"reload_left", vehicle->reloadLeft},
                            {"clip_left", vehicle->clipLeft},
                            {"burst_left", vehicle->burstLeft},
                            {"shells_left", shellsLeft},
                            {"burning", vehicle->isBurning},
                            {"fire_left", vehicle->isBurning ? json(vehicle->fireLeft) : json()},
                            {"last_attacker", vehicle->lastAttacker},
                            {"death_reason", vehicle->IsAlive() ? json() : json(vehicle->deathReason)},
                            {"frozen", vehicle->isFrozen},
                            {"modules", modules},
                            {"kills", vehicle->kills},
                            {"damage", vehicle->damageDealt},
                            {"shots", vehicle->shots},
                            {"hits", vehicle->hits},
                            {"spotted", vehicle->spotted},
                            {"spotted_by", vehicle->spottedBy},
                            {"assisted_radio", vehicle->damageAssistedRadio},
                            {"assisted_track", vehicle->damageAssistedTrack},
                            {"mileage", vehicle->mileage}});
    }
    std::vector<json> scenery;
    for (const ArenaMapData::Destructible& thing : arena.Map().GetData().destructibles)
    {
        // The map data gives the fixed key, kind and foot, while the arena's scenery tells whether
        // the thing still stands. Fallen objects therefore stay in the list with standing false.
        scenery.push_back({{"key", thing.key},
                           {"kind", int(thing.kind)},
                           {"standing", arena.Scenery().IsStanding(thing.key)},
                           {"position", {thing.foot.x, thing.foot.y, thing.foot.z}}});
    }
    json bases = json::array();
    // The teams are numbered 1 and 2, not from 0; a winner of 0 stands for a draw.
    for (const int team : {1, 2})
    {
        const ArenaMapData::Circle& circle = arena.Map().GetTeam(team).base;
        bases.push_back({{"team", team},
                         {"centre", {circle.centre.x, circle.centre.y, circle.centre.z}},
                         {"radius", circle.radius}});
    }
    json report{{"arena", arena.Id()},
                {"seed", arena.Seed()},
                {"map", arena.Map().GetName()},
                {"destructibles", scenery},
                {"bases", bases},
                {"period", int(arena.GetPeriod())},
                {"seconds", arena.Seconds()},
                {"vehicles", vehicles},
                {"calls", arena.CallLog()},
                {"shells", arena.ShellsInFlight()}};
    const Arena::TickCost& cost = arena.CombatCost();
    report["combat_ticks"] = cost.ticks;
    // The mean time of a combat tick. Before the first such tick the count is 0, and the test
    // yields 0.0 instead of dividing by zero.
    report["combat_tick_seconds"] = cost.ticks > 0 ? cost.seconds / cost.ticks : 0.0;
    report["worst_combat_tick_seconds"] = cost.worst;
    if (const auto& outcome = arena.Outcome())
    {
        report["winner"] = outcome->winner;
        report["reason"] = int(outcome->reason);
    }
    return report;
}

// Reads [x, y, z] by position. The checked at() throws when the value is not an array or has fewer
// than three elements; further elements are ignored.
NQ::Vector3 PointOf(const json& point)
{
    return {point.at(0).get<float>(), point.at(1).get<float>(), point.at(2).get<float>()};
}

// Maps the state words of a request to module states. The match is exact and case-sensitive, and
// "repaired" becomes Working.
ModuleState::State StateNamed(const std::string& name)
{
    if (name == "damaged")
    {
        return ModuleState::Damaged;
    }
    if (name == "destroyed")
    {
        return ModuleState::Destroyed;
    }
    if (name == "repaired")
    {
        return ModuleState::Working;
    }
    throw std::runtime_error("the state is one of damaged, destroyed and repaired");
}
} // namespace

// The lambdas keep a reference to the server, so it must outlive the registry's use of them. In
// their requests, at() marks a required key and value() an optional one, whose default also fixes
// the type that is read.
void AddArenaCommands(CommandRegistry& commands, BaseServer& base)
{
    commands.Add("arena_chat_ban",
                 "reason, end (seconds since 1970; 0 for ever), [login]. The player's next chat "
                 "message or command fails as banned.",
                 [&base](const json& request, json&) {
                     // Assigns a whole new ban, so a second command replaces a ban still pending
                     // instead of adding to it.
                     ChosenArena(request, base).scriptedChatBan =
                         Arena::ChatBan{request.at("reason").get<std::string>(), request.value("end", 0u)};
                 });
    commands.Add("arena_report",
                 "[login]. The battle: its period, bases, vehicles, the player's calls and the shells still in flight.",
                 [&base](const json& request, json& answer) {
                     // This assignment replaces everything under "battle", so it has to come
                     // before down_bytes is added to the same object.
                     answer["battle"] = Report(ChosenArena(request, base));
                     // Of every client: the measures of the download hold a single one.
                     answer["battle"]["down_bytes"] = base.Socket().Interface().sendingStats().bytesSent.total();
                 });
    commands.Add("arena_base",
                 "team, points, [stopped: false], [login]. Holds that team's base at these capture points from now on; "
                 "at 100 it is captured.",
                 [&base](const json& request, json&) {
                     ChosenArena(request, base)
                         .HoldBase(request.at("team"), request.at("points"), request.value("stopped", false));
                 });
    commands.Add(
        "arena_finish", "[winner: 0 for a draw], [login]. Ends the battle at once.",
        [&base](const json& request, json&) { ChosenArena(request, base).FinishNow(request.value("winner", 0)); });
    commands.Add(
        "arena_supply",
        "(consumable: descriptor [count: 1] | current_shell: descriptor), [login]. Tells the player's client of "
        "one more consumable than its slots hold, or of a current shell that the vehicle does not carry.",
        [&base](const json& request, json&) {
            const Arena& arena = ChosenArena(request, base);
            // The consumable wins when a request has both keys. With neither, the at() for the
            // current shell throws.
            if (request.contains("consumable"))
            {
                arena.SendExtraConsumable(request.at("consumable"), request.value("count", 1));
            }
            else
            {
                arena.SendCurrentShell(request.at("current_shell"));
            }
        });
    commands.Add(
        "arena_chat",
        "vehicle, (shortcut: a battle command [target: vehicle id] | text [to: team, all or squad]), [login]. The "
        "a battle chat command or a message.",
        [&base](const json& request, json&) {
            Arena& arena = ChosenArena(request, base);
            const ArenaVehicle& sender = ChosenVehicle(request, arena);
            if (request.contains("shortcut"))
            {
                // A shortcut takes precedence over a text, and a missing target is passed on as 0.
                arena.SendChatCommand(sender, request.at("shortcut"), request.value("target", 0));
            }
            else
            {
                const std::string to = request.value("to", "team");
                // The audience has to be checked before sending, because the choice below treats
                // whatever is not all or squad as Team. Without this test a misspelt "sqad" would
                // quietly go to the team.
                if (to != "team" && to != "all" && to != "squad")
                {
                    throw std::runtime_error("a message goes to team, all or squad");
                }
                arena.SendChatMessage(sender, request.at("text"),
                                      to == "all"     ? Arena::ChatAudience::All
                                      : to == "squad" ? Arena::ChatAudience::Squad
                                                      : Arena::ChatAudience::Team);
            }
        });
    commands.Add("arena_shore",
                 "from: [x, y, z], yaw, [range: 300], [login]. The first point of water straight on along the yaw, "
                 "as shore: [x, y, z], or null when there is none.",
                 [&base](const json& request, json& answer) {
                     const auto shore =
                         ChosenArena(request, base)
                             .FindShore(PointOf(request.at("from")), request.at("yaw"), request.value("range", 300.f));
                     // The braces around three numbers make an array, and a default json is null,
                     // so the caller can tell "no water within range" from a point.
                     answer["shore"] = shore ? json{shore->x, shore->y, shore->z} : json();
                 });
    commands.Add(
        "arena_ray",
        "from: [x, y, z], to: [x, y, z], [login]. What the segment meets first: hit: {point, normal, "
        "obstacle, vehicle}, or null for nothing.",
        [&base](const json& request, json& answer) {
            const auto hit =
                ChosenArena(request, base).World().RayTest(PointOf(request.at("from")), PointOf(request.at("to")));
            answer["hit"] = hit ? json{{"point", {hit->point.x, hit->point.y, hit->point.z}},
                                       {"normal", {hit->normal.x, hit->normal.y, hit->normal.z}},
                                       {"obstacle", hit->isObstacle},
                                       {"vehicle", hit->vehicle ? json(hit->vehicle->id) : json()}}
                                : json();
        });
    commands.Add("arena_shot",
                 "effects: index, (point: [x, y, z], material: index, [velocity: [x, y, z]] | target: vehicle, "
                 "result, [shooter: vehicle]), [login]. A shot that nobody fired: the player's client sees it "
                 "burst at the point on the material, or strike the target's hull with the result.",
                 [&base](const json& request, json&) {
                     Arena& arena = ChosenArena(request, base);
                     Arena::ScriptedShot shot;
                     shot.effectsIndex = request.at("effects").get<std::uint8_t>();
                     // The presence of a target picks the form of the shot. With one, the kind
                     // becomes Hit and the result is required; without one, the kind keeps its
                     // default and the point and material are required.
                     if (request.contains("target"))
                     {
                         shot.kind = Arena::ScriptedShot::Kind::Hit;
                         shot.target = arena.Find(request.at("target").get<EntityID>());
                         // The shooter may stay null: an absent key and an id that is not found
                         // both give a shot without a shooter. Only the target must exist.
                         shot.shooter =
                             request.contains("shooter") ? arena.Find(request.at("shooter").get<EntityID>()) : nullptr;
                         shot.result = request.at("result").get<std::uint8_t>();
                         if (!shot.target)
                         {
                             throw std::runtime_error("no such target");
                         }
                     }
                     else
                     {
                         shot.point = PointOf(request.at("point"));
                         shot.material = request.at("material").get<std::uint8_t>();
                         if (request.contains("velocity"))
                         {
                             shot.velocity = PointOf(request.at("velocity"));
                         }
                     }
                     // Reached only when the shot is fully filled in, so a request that fails on a
                     // key or an unknown target shows nothing to the client.
                     arena.ShowScriptedShot(shot);
                 });
    commands.Add("arena_destructible",
                 "key, [yaw: 0, the way it falls, 0 along z], [login]. Knocks over a column or a tree of the map, or "
                 "breaks a fragile; fails when the key names nothing that still stands.",
                 [&base](const json& request, json&) {
                     // The keys are those listed under destructibles in the arena_report answer. A
                     // false return becomes an error, so knocking the same thing over twice fails
                     // the second time.
                     if (!ChosenArena(request, base).KnockOver(request.at("key"), request.value("yaw", 0.f)))
                     {
                         throw std::runtime_error("nothing standing has that key");
                     }
                 });
    commands.Add(
        "arena_vehicle",
        "action (damage [points] [by], module extra state (damaged, destroyed, repaired) [by], ignite, kill [by], "
        "move x z [yaw], drive speed: straight along its yaw at that many m/s along the ground, from now until it "
        "meets something or dies, whatever its driver or bot would do (negative backwards, 0 lets it drive itself "
        "again), "
        "freeze [on: true], cool [seconds: 60]: each consumable it carries cools down that long, fire: it shoots "
        "along its gun now, and fails when it cannot, reload [seconds: 0.1]: its gun loads that fast from now on, so "
        "that a test may fire shot after shot), [vehicle: id, else the player's], [by: the id of the vehicle "
        "to blame, else none], [login]. Changes a vehicle of the battle.",
        [&base](const json& request, json&) {
            Arena& arena = ChosenArena(request, base);
            ArenaVehicle& vehicle = ChosenVehicle(request, arena);
            const std::string action = request.at("action");
            const EntityID by = request.value("by", EntityID{0});
            // Checked before the action is looked at, so an unknown id stops the command before
            // anything changes, even for actions that do not use it. 0 means nobody is blamed and
            // skips the lookup.
            if (by != 0 && !arena.Find(by))
            {
                throw std::runtime_error("no vehicle " + std::to_string(by) + " to blame");
            }
            if (action == "damage")
            {
                arena.Damage(vehicle, request.value("points", 100), by);
            }
            else if (action == "module")
            {
                arena.DamageModule(vehicle, request.at("extra"), StateNamed(request.at("state")), by);
            }
            else if (action == "ignite")
            {
                // The id to blame is not passed on here; the second argument is a fixed 0.
                arena.Ignite(vehicle, 0);
            }
            else if (action == "kill")
            {
                arena.Kill(vehicle, by, kByScript);
            }
            else if (action == "move")
            {
                // The request gives only x and z; the height passed is 0. Without a yaw the
                // vehicle keeps its present heading.
                arena.Teleport(vehicle, {request.at("x"), 0.f, request.at("z")}, request.value("yaw", vehicle.yaw));
            }
            else if (action == "drive")
            {
                const float speed = request.at("speed");
                // A number can be valid in JSON and still not fit a float: 1e39 typically turns
                // into infinity, which would otherwise reach the movement.
                if (!std::isfinite(speed))
                {
                    throw std::runtime_error("the speed is a number of metres a second");
                }
                arena.Cruise(vehicle, speed);
            }
            else if (action == "fire")
            {
                if (!arena.Fire(vehicle))
                {
                    throw std::runtime_error("the vehicle cannot fire now");
                }
            }
            else if (action == "freeze")
            {
                // Sets the flag directly and defaults to true, so thawing a vehicle takes an
                // explicit "on": false.
                vehicle.isFrozen = request.value("on", true);
            }
            else if (action == "cool")
            {
                arena.CoolConsumables(vehicle, request.value("seconds", 60.f));
            }
            else if (action == "reload")
            {
                const float seconds = request.value("seconds", 0.1f);
                // Written as a negated comparison so that NaN is refused along with negative
                // numbers; a plain seconds < 0 would let NaN through.
                if (!(seconds >= 0.f))
                {
                    throw std::runtime_error("a reload takes no time or more");
                }
                // The new time is written to the vehicle's spec, so it holds for later reloads and
                // not just the one under way.
                VehicleSpec& gun = *vehicle.spec;
                gun.reloadTime = seconds;
                // The reload time is set outright, but the clip interval and the time left can
                // only shrink. With 0.1 s, an interval of 2 s and 7.5 s left both drop to 0.1.
                // With 5 s, the interval stays at 2 and the time left falls to 5.
                gun.clipInterval = std::min(gun.clipInterval, seconds);
                vehicle.reloadLeft = std::min(vehicle.reloadLeft, seconds);
            }
            else
            {
                throw std::runtime_error("unknown action");
            }
        });
}
} // namespace DevServer
