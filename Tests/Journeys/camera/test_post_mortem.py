"""After the player's death: the camera looks at the killer, and the player watches the allies fight on."""
import math

import pytest

from harness.battle import enter_battle, report
from harness.server import ServerError


def vehicles(server):
    return {vehicle["id"]: vehicle for vehicle in report(server)["vehicles"]}


def camera_distance_to(game, vehicle):
    # The server's y is up; the scene's z is.
    x, up, y = vehicle["position"]
    camera = game.call("battle_scene")["camera"]
    return math.dist(camera, (x, y, up))


def standing_battle(game, server):
    """Into a battle where every vehicle stands still; its vehicles by id, and the player's."""
    enter_battle(game, server)
    everyone = vehicles(server)
    for vehicle in everyone.values():
        server.call("arena_vehicle", action="freeze", vehicle=vehicle["id"])
    return everyone, next(vehicle for vehicle in everyone.values() if not vehicle["bot"])


def killed_in_plain_sight(game, server, everyone, me):
    """An enemy in plain sight makes the kill; it is returned once the player sees the post-mortem's buttons."""
    killer = next(vehicle for vehicle in everyone.values() if vehicle["team"] != me["team"])
    server.call("arena_vehicle", action="move", vehicle=killer["id"], x=me["position"][0] + 30,
                z=me["position"][2] + 60)
    game.wait_until(lambda: any(vehicle["id"] == killer["id"] and vehicle["shown"]
                                for vehicle in game.call("battle_scene")["vehicles"]), "the killer in sight")
    server.call("arena_vehicle", action="kill", vehicle=me["id"], by=killer["id"])
    game.wait_for("nextVehicleButton")
    return killer


def test_a_dead_player_sees_the_killer_and_then_watches_one_ally_after_another(game, server, device):
    everyone, me = standing_battle(game, server)
    allies = {vehicle["id"] for vehicle in everyone.values() if vehicle["team"] == me["team"] and vehicle["bot"]}
    killed_in_plain_sight(game, server, everyone, me)
    game.advance(2)
    game.shot("camera/killed")

    # Each tap binds the avatar to an ally; the server then tells what that ally sees, and the camera goes there.
    game.tap("nextVehicleButton")
    bound = game.wait_until(lambda: next((int(call.split()[1]) for call in report(server)["calls"]
                                         if call.startswith("bindToVehicle ") and int(call.split()[1]) in allies),
                                        None), "the avatar bound to an ally")
    ally = vehicles(server)[bound]
    game.wait_until(lambda: camera_distance_to(game, ally) < 30, "the camera over the ally")
    plate = f"uiLayer/vehicle{bound}"
    game.shot("camera/watching-an-ally")

    # Back from the first ally goes home, and the ally keeps its plate.
    game.tap("previousVehicleButton")
    game.wait_until(lambda: f"bindToVehicle {me['id']}" in report(server)["calls"], "the avatar bound home again")
    game.wait_until(lambda: camera_distance_to(game, vehicles(server)[me["id"]]) < 30, "the camera over the wreck")
    game.wait_for(plate)


def test_an_ally_out_of_sight_takes_the_camera_as_soon_as_it_enters_the_world(game, server):
    everyone, me = standing_battle(game, server)
    allies = [vehicle["id"] for vehicle in everyone.values() if vehicle["team"] == me["team"] and vehicle["bot"]]
    # Every ally to the far corner of the field, beyond what the player's vehicle sees.
    far_x, far_z = (-math.copysign(2000, me["position"][axis]) for axis in (0, 2))
    for rank, ally in enumerate(allies):
        server.call("arena_vehicle", action="move", vehicle=ally, x=far_x,
                    z=far_z + 15 * rank * math.copysign(1, me["position"][2]))
    for ally in allies:
        x, _, z = vehicles(server)[ally]["position"]
        assert max(abs(x - me["position"][0]), abs(z - me["position"][2])) > 500, "the field is too small"
    game.wait_until(lambda: not {vehicle["id"] for vehicle in game.call("battle_scene")["vehicles"]
                                 if vehicle["shown"]} & set(allies), "the allies out of sight")

    server.call("arena_vehicle", action="kill", vehicle=me["id"])
    game.wait_for("nextVehicleButton")
    game.advance(1)
    assert game.call("battle_scene")["camera_owner"] == me["id"]

    # The avatar is bound to the first ally; the camera waits for it and takes it as it comes into the world.
    game.tap("nextVehicleButton")
    bound = game.wait_until(lambda: next((int(call.split()[1]) for call in report(server)["calls"]
                                         if call.startswith("bindToVehicle ") and int(call.split()[1]) in allies),
                                        None), "the avatar bound to an ally")
    scene = game.wait_until(lambda: next((scene for scene in [game.call("battle_scene")]
                                          if any(vehicle["id"] == bound and vehicle["shown"]
                                                 for vehicle in scene["vehicles"])), None),
                            "the ally in the world")
    assert scene["camera_owner"] == bound, "the camera takes the ally on the frame it comes"
    ally = vehicles(server)[bound]
    game.wait_until(lambda: camera_distance_to(game, ally) < 30, "the camera over the ally")


@pytest.mark.parametrize("delay, drawn", [(0, True), (4, False)])
def test_the_killers_next_tracer_is_drawn_only_within_three_seconds_of_the_kill(game, server, delay, drawn):
    everyone, me = standing_battle(game, server)
    # A kill with no shell of the killer in flight: the camera waits for its next one.
    killer = killed_in_plain_sight(game, server, everyone, me)
    scene = game.call("battle_scene")
    assert scene["death_tracers"] == 0 and scene["kill_time"] > 0

    # The game's clock keeps to the server's, so it is the server's time that is waited for.
    game.wait_until(lambda: game.call("battle_scene")["server_time"] >= scene["kill_time"] + delay,
                    f"{delay} s to pass on the server's clock")
    server.call("arena_vehicle", action="freeze", vehicle=killer["id"], on=False)

    def shell_in_flight():
        if any(tracer["shooter"] == killer["id"] for tracer in game.call("battle_scene")["tracers"]):
            return True
        try:
            server.call("arena_vehicle", action="fire", vehicle=killer["id"])
        except ServerError:
            pass  # still loading, or the bot has fired on its own
        return False

    game.wait_until(shell_in_flight, "the killer's shell in flight")
    scene = game.call("battle_scene")
    assert (scene["death_tracers"] > 0) == drawn
    assert scene["death_tracer_points"] == (51 if drawn else 0)


def test_a_killer_out_of_sight_is_looked_for_along_the_shot_that_hurt(game, server):
    everyone, me = standing_battle(game, server)
    shooter = next(vehicle for vehicle in everyone.values() if vehicle["team"] != me["team"])
    # Close before the player, its gun on him, firing shell after shell until one hurts.
    bearing = math.radians(50)
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=shooter["id"], x=x + 25 * math.sin(bearing),
                z=z + 25 * math.cos(bearing), yaw=bearing + math.pi - shooter["turret_yaw"])
    server.call("arena_vehicle", action="reload", vehicle=shooter["id"], seconds=0.3)
    server.call("arena_vehicle", action="freeze", vehicle=shooter["id"], on=False)  # a frozen bot holds its fire
    health = me["health"]

    def hurt():
        if vehicles(server)[me["id"]]["health"] < health:
            return True
        try:
            server.call("arena_vehicle", action="fire", vehicle=shooter["id"])
        except ServerError:
            pass  # still loading
        return False

    game.wait_until(hurt, "a shell that hurts")
    back = game.wait_until(lambda: next((shot for shot in [game.call("battle_scene")["last_shot_direction"]]
                                         if any(shot)), None), "the client to hear of the hit")
    # Scene axes: x and y on the ground, z up.
    assert math.degrees(abs(math.remainder(math.atan2(back[0], back[1]) - bearing, math.tau))) < 20, back

    # Out of sight, far off, it makes the kill: the camera turns back along the shot.
    server.call("arena_vehicle", action="move", vehicle=shooter["id"], x=x + 1500 * math.sin(bearing),
                z=z + 1500 * math.cos(bearing))
    game.wait_until(lambda: not any(vehicle["id"] == shooter["id"] and vehicle["shown"]
                                    for vehicle in game.call("battle_scene")["vehicles"]), "the shooter out of sight")
    server.call("arena_vehicle", action="kill", vehicle=me["id"], by=shooter["id"])
    game.wait_for("nextVehicleButton")

    def facing():
        ahead = game.call("battle_scene")["camera_direction"]
        return math.degrees(abs(math.remainder(math.atan2(ahead[0], ahead[1]) - bearing, math.tau)))

    game.wait_until(lambda: facing() < 20, "the camera turned along the shot")
    # The killer's shell is drawn as it came to the player's vehicle.
    start, end = game.call("battle_scene")["death_tracer_ends"]
    mx, up, my = me["position"]
    assert math.dist(end, (mx, my, up)) < 6, (end, me["position"])
    assert math.degrees(abs(math.remainder(math.atan2(start[0] - end[0], start[1] - end[1]) - bearing,
                                           math.tau))) < 20, (start, end)
    game.shot("camera/killed-unseen")
