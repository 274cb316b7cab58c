"""A new player on a touch screen does as the two-finger tip says: both thumbs stay down, and drive on."""
import math
import time

from harness.battle import DRAG_OPENING, drive_to, map_object, player, report
from harness.training import CONTENT, enter_training, tap_until_gone, task_is, wait_for_task

# Of play, for the third circle: a few seconds' drive.
SECONDS = 60


def inside(point, control):
    return control.x <= point[0] <= control.x + control.width and control.y <= point[1] <= control.y + control.height


def moves(server, since):
    return [call for call in report(server)["calls"][since:] if call.startswith("vehicle_moveWith")]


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
    deadline = time.monotonic() + SECONDS

    def reached():
        assert time.monotonic() < deadline, (f"the third circle not reached in {SECONDS} s by the thumb kept down; "
                                              f"the server heard {sorted(set(moves(server, heard)))}")
        return task_is(game, "Look around")

    # The left thumb steers from where it was kept, and lifts once there.
    drive_to(game, server, map_object(game, "select03.sc2"), reached, held=True)
    driven = moves(server, heard)
    assert any(call != "vehicle_moveWith 0" for call in driven), driven
    end = player(server)["position"]
    assert math.dist((start[0], start[2]), (end[0], end[2])) > 1, (start, end)

    game.wait_until(lambda: moves(server, heard)[-1] == "vehicle_moveWith 0", "the lifted thumb to stop the vehicle")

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
    game.touch("up", at, finger=1)
