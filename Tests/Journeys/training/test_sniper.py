"""The sniper view of the training's last lesson: the sight shows where the shell goes, and the flash of the
player's own shot leaves the target in view."""
import math
import time

import numpy
import pytest

from harness.battle import drag_view, in_real_time, look_at, player, scene_vehicle, vehicle
from harness.program import PATIENCE
from harness.training import CONTENT, enter_training, resume_at, tap_until_gone

SNIPER_LESSON = 4
FOLLOW_AIM_ALWAYS = 2
SMALL_GUN_SHOT = "~res:/3d/FX/gun_shot_small.sc2"
RANGE = 207
HULL = 0.9
# Half the side of the square about the middle of the screen in which the target stands.
AROUND = 40
# Each of red, green and blue above this is white.
WHITE = 200


def aim_line(game, foot):
    """How far above the target's foot, and how far to its side, the middle of the view passes it, in metres."""
    scene = game.call("battle_scene")
    (cx, cy, cz), (dx, dy, dz) = scene["camera"], scene["camera_direction"]
    flat = math.hypot(dx, dy)
    ahead = ((foot[0] - cx) * dx + (foot[1] - cy) * dy) / flat
    return cz + dz / flat * ahead - foot[2], (dx * (foot[1] - cy) - dy * (foot[0] - cx)) / flat


def aim_at_hull(game, foot):
    """The middle of the sight onto the middle of the hull, to a hand's breadth: the drags that turn the view to it
    leave it off by as much as the hull is high, at this range."""
    look_at(game, (foot[0], foot[1], foot[2] + HULL), lambda: False, "the enemy", settle=True)
    for _ in range(10):
        height, side = aim_line(game, foot)
        if abs(height - HULL) < 0.15 and abs(side) < 0.3:
            return
        drag_view(game, [-side * 20, (height - HULL) * 30])
        game.advance(0.5)
    raise AssertionError(f"the sight passes {height:.2f} m above the enemy's foot, {side:.2f} m to its side")


def around_the_middle(picture):
    pixels = numpy.asarray(picture, float)
    y, x = pixels.shape[0] // 2, pixels.shape[1] // 2
    return pixels[y - AROUND:y + AROUND, x - AROUND:x + AROUND]


def small_shots(game):
    return game.call("battle_scene")["effects"].get(SMALL_GUN_SHOT, 0)


def test_the_sniper_sight_on_a_hull_at_two_hundred_metres_hits_it_and_the_flash_leaves_it_in_view(game, server, device):
    enter_training(game, server)
    resume_at(game, SNIPER_LESSON, joypad=True, shootButtons=True, aim=FOLLOW_AIM_ALWAYS)
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    game.tap("HUDLayer/zoomButton", force=True)
    game.wait_for("uiLayer/UISightCursor/sniperSight")

    # The last enemy stands broadside before the player's gun, still.
    bot, me = vehicle(server, "Thistle"), player(server)
    server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=bot["id"], x=x + RANGE * math.sin(me["yaw"]),
                z=z + RANGE * math.cos(me["yaw"]), yaw=me["yaw"] + math.pi / 2)
    step = in_real_time(game)
    game.wait_until(lambda: step() or math.dist(scene_vehicle(game, bot["id"])["position"][:2], (x, z)) ==
                    pytest.approx(RANGE, abs=1), f"the enemy {RANGE} m ahead")
    foot = scene_vehicle(game, bot["id"])["position"]

    # The sight on the hull is the gun on it: the sight tells that the enemy is under it, and of five shots, which the
    # gun loads quickly for, the shells hit. A shell may stray within the spread, but not five of them.
    server.call("arena_vehicle", action="reload", seconds=0.5)
    aim_at_hull(game, foot)
    game.wait_until(lambda: step() or game.find("uiLayer/gunAim").frame == 1, "the sight to show the enemy under it")
    health, own = vehicle(server, "Thistle")["health"], player(server)["health"]

    def fire():
        game.wait_until(lambda: step() or game.find("uiLayer/gunAim/aimSpread0").frame == 2, "the gun to be loaded")
        shown = small_shots(game)
        game.key("Space")
        # Frame by frame, so that the picture that follows is of the shot's first frames: a wait would run on.
        until = time.monotonic() + PATIENCE
        while small_shots(game) == shown:
            assert time.monotonic() < until, "the shot is not shown"
            game.advance(0.016)

    # The frame of the first shot's flash: the muzzle's glow lights the foot of the view, and the target stays in
    # sight. A flash over the whole view turns four fifths of the square about the target white.
    fire()
    washed = (around_the_middle(game.picture()).min(axis=2) > WHITE).mean()
    assert washed < 0.3, f"the flash turns {washed:.0%} of the target's square white"
    for _ in range(4):
        for _ in range(20):
            step()
        if vehicle(server, "Thistle")["health"] < health:
            break
        fire()
    game.wait_until(lambda: step() or vehicle(server, "Thistle")["health"] < health, "a shell to hit")
    assert player(server)["health"] == own, "the shots are the player's own, and nothing hit him"
    game.shot("training/sniper-shot", settle=0)
