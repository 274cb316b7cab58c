"""A test script inside the game, laid over its resources, drives the player's vehicle through the game's hooks."""
import math
import pathlib
import re

from harness.battle import enter_battle, report

SCRIPT = pathlib.Path(__file__).with_name("teleport.lua").read_text()
TARGET_X, TARGET_Z = 30, -40  # the script's point in the server's axes, whose y is up
CAMERA_YAW = math.radians(90)
INFO = 2


def player(server):
    return next(vehicle for vehicle in report(server)["vehicles"] if not vehicle["bot"])


def logged(game, server, pattern):
    """The groups of the script's line that matches, once it is there. The game runs its frames meanwhile, for between
    two commands it would go at a low frame rate, and the script a step a frame."""

    def found():
        game.advance(0.1)
        return re.search(pattern, game.log)

    return game.wait_until(found, lambda: f"{pattern}; the server had {report(server)['calls'][-5:]}",
                           timeout=300).groups()


def angle_between(a, b):
    return abs((a - b + math.pi) % (2 * math.pi) - math.pi)


def test_a_script_teleports_the_vehicle_turns_the_camera_and_reads_the_memory(start_game, server):
    game = start_game(files={"Autotesting/id.yaml": "script: teleport.lua\n", "Autotesting/teleport.lua": SCRIPT},
                      log_level=INFO)
    # One bot, held still, so that nothing but the script moves the player's vehicle or ends its life.
    server.call("arena", team=1)
    enter_battle(game, server)
    for bot in (vehicle for vehicle in report(server)["vehicles"] if vehicle["bot"]):
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"])

    ground = float(logged(game, server, r"Autotesting: teleported to \S+ \S+ (\S+)")[0])
    own = player(server)
    x, y, z = own["position"]
    assert (round(x, 1), round(z, 1)) == (TARGET_X, TARGET_Z)
    assert abs(y - ground) < 0.5, "the server and the game see it on the same ground"
    assert "vehicle_teleport" in report(server)["calls"]

    logged(game, server, r"Autotesting: camera turned")
    game.wait_until(lambda: angle_between(player(server)["yaw"] + player(server)["turret_yaw"], CAMERA_YAW) < 0.2,
                    lambda: f"the gun to follow the camera: {player(server)}")

    memory, textures = map(float, logged(game, server, r"Autotesting: memory (\d+) bytes, textures (\S+) MB"))
    assert 0.5 < memory / (game.resident_megabytes * 2**20) < 2
    assert textures > 1
    game.wait_for_log("Autotesting: teleport.lua has passed")
    game.finish()
