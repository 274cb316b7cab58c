"""A new player on a touch screen does as the two-finger tip says: both thumbs stay down, and drive on."""
import math
import time

from harness.battle import DRAG_OPENING, drive_to, in_real_time, map_object, player, report
from harness.training import CONTENT, enter_training, tap_until_gone, task_is, wait_for_task

# Of play, for the third circle: a few seconds' drive.
SECONDS = 60


def inside(point, control):
    return control.x <= point[0] <= control.x + control.width and control.y <= point[1] <= control.y + control.height


def moves(server, since):
    return [call for call in report(server)["calls"][since:] if call.startswith("vehicle_moveWith")]


def steer_held(game, server, finger, target, until, heard):
    """The thumb that is already down on the joypad steers to a place (x, z), never lifted, as `drive_to` steers."""
    pad = game.find("HUDLayer/joypadAn")
    (x, y), reach = pad.centre, 0.4 * min(pad.width, pad.height)
    step = in_real_time(game)
    deadline = time.monotonic() + SECONDS
    while not until():
        assert time.monotonic() < deadline, (f"the third circle not reached in {SECONDS} s by the thumb kept "
                                              f"down; the server heard {sorted(set(moves(server, heard)))}")
        me = player(server)
        bearing = math.atan2(target[0] - me["position"][0], target[1] - me["position"][2])
        error = math.remainder(bearing - me["yaw"], math.tau)
        if abs(error) > 0.35:
            at = (x + math.copysign(reach, error), y)
        else:
            at = (x + reach * math.sin(error), y - reach * math.cos(error))
        game.touch("move", at, finger=finger)
        step()
    return x, y


def test_thumbs_kept_down_through_the_hold_tip_drive_on_to_the_third_circle(game, server, device):
    enter_training(game, server)
    tap_until_gone(game, f"{CONTENT}/welcome")
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    drive_to(game, server, map_object(game, "select01.sc2"), lambda: task_is(game, "Turn and drive on"))
    drive_to(game, server, map_object(game, "select02.sc2"), lambda: game.is_visible(f"{CONTENT}/tutorialHoldTip"))

    tip = f"{CONTENT}/tutorialHoldTip"
    left, right = game.find(f"{tip}/button1").centre, game.find(f"{tip}/button2").centre
    pad = game.find("HUDLayer/joypadAn")
    assert inside(left, pad), f"the left button at {left} lies off the joypad {pad}"
    game.touch("down", left, finger=0)
    game.touch("down", right, finger=1)
    game.wait_gone(tip)
    wait_for_task(game, "drive on to the next circle")

    heard, start = len(report(server)["calls"]), player(server)["position"]
    rest = steer_held(game, server, 0, map_object(game, "select03.sc2"), lambda: task_is(game, "Look around"),
                      heard)
    driven = moves(server, heard)
    assert any(call != "vehicle_moveWith 0" for call in driven), driven
    end = player(server)["position"]
    assert math.dist((start[0], start[2]), (end[0], end[2])) > 1, (start, end)

    game.touch("move", rest, finger=0)
    game.wait_until(lambda: moves(server, heard)[-1] == "vehicle_moveWith 0", "the thumb at rest to stop the vehicle")

    # The right thumb, down since the tip, turns the view when it moves.
    facing = game.call("battle_scene")["camera_direction"]
    at = (right[0] - DRAG_OPENING, right[1])
    game.touch("move", at, finger=1)
    for _ in range(20):
        at = (at[0] - 10, at[1])
        game.touch("move", at, finger=1)
    game.advance(0.2)
    turned = game.call("battle_scene")["camera_direction"]
    assert sum(a * b for a, b in zip(facing, turned)) < 0.99, (facing, turned)
    game.touch("up", rest, finger=0)
    game.touch("up", at, finger=1)
