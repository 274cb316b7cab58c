"""Driving into SaltFlats' lake: a vehicle fast enough throws up the low splash, and every one is heard as hard as it
was fast."""
import math
import time

from harness.battle import enter_battle, player, report
from harness.program import PATIENCE

LAKE = (60.0, 0.0)  # the middle of SaltFlats' lake, server axes x and z
EAST = math.pi / 2  # a yaw that heads along +x
LOW_SPLASH = "~res:/3d/FX/water_tank_splash_low.sc2"
HIGH_SPLASH = "~res:/3d/FX/water_tank_splash.sc2"
WATER_HIT = "tank_physics/collision/water_hit"
HARDEST = 13.889  # m/s, from which a splash is heard at its hardest
# A vehicle driving at a steady speed is shown by its filter a little too fast or too slow while the client's clock
# settles on the server's, after the hurried waits of the battle's start, and on a loaded machine, whose frames fall
# behind the wall's clock, about a per cent too slow throughout. A run counts when the vehicle was shown meeting the
# water at its speed within this share; the others are driven again.
SHOWN_AT_ITS_SPEED = 0.02
RUNS = 4


def shown(game, vehicle_id):
    scene = game.call("battle_scene")
    return next(v for v in scene["vehicles"] if v["id"] == vehicle_id), scene["effects"]


def splash_uses(effects):
    return effects.get(LOW_SPLASH, 0), effects.get(HIGH_SPLASH, 0)


def poll():
    """Between the calls the game runs on by the wall's clock, frame by frame as the server's positions arrive, as a
    player's would: a hurried wait would show the vehicle faster than it drives."""
    time.sleep(0.2)


def drive_into_the_lake(game, server, me, speed, run_up):
    """Drives the player's vehicle straight into the lake at `speed`, from `run_up` metres short of the water, until
    the splash is heard, and again until it was shown meeting the water at its speed. Answers the splash's sound as
    the vehicle reports it, and the splashes shown on the way."""
    shore = server.call("arena_shore", **{"from": [LAKE[0] - 50, 0, LAKE[1]], "yaw": EAST})["shore"]
    assert shore, "SaltFlats has its lake"
    start = (shore[0] - run_up, LAKE[1])
    met = []
    for _ in range(RUNS):
        server.call("arena_vehicle", action="move", x=start[0], z=start[1], yaw=EAST)
        deadline = time.monotonic() + PATIENCE
        while math.dist(shown(game, me)[0]["position"][:2], start) > 1.0:
            assert time.monotonic() < deadline, "the vehicle shown at the start of its run"
            poll()
        poll()  # out of the water for a whole update, so that the next meeting splashes
        heard = game.sounds().count(WATER_HIT)
        uses = splash_uses(shown(game, me)[1])
        server.call("arena_vehicle", action="drive", speed=speed)
        deadline = time.monotonic() + run_up / speed + PATIENCE
        while game.sounds().count(WATER_HIT) == heard:
            assert time.monotonic() < deadline, f"the splash at {speed} m/s heard"
            poll()
        server.call("arena_vehicle", action="drive", speed=0)
        vehicle, effects = shown(game, me)
        sound = vehicle["sounds"]
        # Heard as hard as it was shown fast, whatever the filter made of its speed.
        assert abs(sound["water_hardness"] - min(sound["water_speed"] / HARDEST, 1.0)) < 0.001
        met.append(sound["water_speed"])
        if abs(sound["water_speed"] - speed) < SHOWN_AT_ITS_SPEED * speed:
            return sound["water_hardness"], tuple(after - before for after, before in zip(splash_uses(effects), uses))
    raise AssertionError(f"never shown meeting the water at {speed} m/s: at {met}")


def test_driving_into_water_splashes_when_fast_and_is_always_heard(game, server):
    enter_battle(game, server)
    # Nobody else moves or shoots.
    for bot in report(server)["vehicles"]:
        if bot["bot"]:
            server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    me = player(server)["id"]

    # 3 m/s is heard at 0.216; the hardness follows the speed shown.
    hardness, (low, high) = drive_into_the_lake(game, server, me, 3.0, run_up=20.0)
    assert abs(hardness - 0.216) < 0.216 * SHOWN_AT_ITS_SPEED
    # A pool counts each time it is asked for and each time it shows an effect.
    assert (low, high) == (2, 0), "the low splash, once"

    hardness, (low, high) = drive_into_the_lake(game, server, me, 1.0, run_up=6.0)
    assert abs(hardness - 0.072) < 0.072 * SHOWN_AT_ITS_SPEED
    assert (low, high) == (0, 0), "too slow to splash"


def test_a_fire_goes_out_while_the_turret_is_under_water_and_burns_again_once_it_is_out(game, server):
    enter_battle(game, server)
    for bot in report(server)["vehicles"]:
        if bot["bot"]:
            server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    me = player(server)["id"]
    shore = server.call("arena_shore", **{"from": [LAKE[0] - 50, 0, LAKE[1]], "yaw": EAST})["shore"]
    start = (shore[0] - 2, LAKE[1])
    server.call("arena_vehicle", action="move", x=start[0], z=start[1], yaw=EAST)
    game.wait_until(lambda: math.dist(shown(game, me)[0]["position"][:2], start) < 1.0, "the vehicle on the shore")

    # The fire burns for eight seconds: long enough to drive in and out again.
    server.call("arena_vehicle", action="ignite")
    game.wait_until(lambda: shown(game, me)[0]["burning"], "the vehicle on fire")
    server.call("arena_vehicle", action="drive", speed=8)
    game.wait_until(lambda: not shown(game, me)[0]["burning"], "the fire out under the water")
    assert player(server)["burning"], "still burning for the server"
    server.call("arena_vehicle", action="drive", speed=-8)
    game.wait_until(lambda: shown(game, me)[0]["burning"], "the fire burning again out of the water")
    server.call("arena_vehicle", action="drive", speed=0)
