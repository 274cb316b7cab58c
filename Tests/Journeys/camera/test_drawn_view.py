"""What the screen shows while the player turns his vehicle in the training: the map stays where the view looked, on
the spot and on the move, by the keys and by the joypad. Only the vehicle's own movement carries the view along."""
import math
import time

import pytest

from harness.battle import drive_to, in_real_time, map_object, player
from harness.program import PATIENCE
from harness.training import CONTENT, enter_training, tap_until_gone, task_is

# Objects of the training's map that stand still and are in sight as the lesson on turning begins.
LANDMARKS = ["house_1.sc2", "wall_1.sc2", "pine.sc2", "bush.sc2"]


def scene(game):
    return game.call("battle_scene", objects=LANDMARKS)


def where_shown(point, camera, ahead, fov, size):
    """Where a level view from `camera` along `ahead`, of `fov` degrees across, shows a point of the world."""
    right = (ahead[1], -ahead[0], 0.0)
    length = math.hypot(*right)
    right = tuple(c / length for c in right)
    up = (right[1] * ahead[2] - right[2] * ahead[1], right[2] * ahead[0] - right[0] * ahead[2],
          right[0] * ahead[1] - right[1] * ahead[0])
    to = [p - c for p, c in zip(point, camera)]
    depth = sum(t * a for t, a in zip(to, ahead))
    zoom = math.tan(math.radians(fov) / 2)
    width, height = size
    across = sum(t * r for t, r in zip(to, right)) / depth / zoom
    upwards = sum(t * u for t, u in zip(to, up)) / depth / (zoom * height / width)
    return width / 2 * (1 + across), height / 2 * (1 - upwards)


def behind(now):
    """Where the camera stands from the player's vehicle as drawn."""
    me = next(vehicle for vehicle in now["vehicles"] if vehicle["player"])
    return [c - v for c, v in zip(now["camera"], me["position"])]


def at_rest(game):
    """Where the camera stands from the vehicle once the vehicle has stopped rolling from the last lesson."""
    places = [scene(game)["camera"]]
    step = in_real_time(game)

    def resting():
        for _ in range(6):
            step()
        places.append(scene(game)["camera"])
        return math.dist(places[-1], places[-2]) < 0.01

    game.wait_until(resting, "the vehicle to stand")
    return behind(scene(game))


class Hands:
    """Steering by the keys or by a finger on the joypad: left on the spot, or forward and left."""

    def __init__(self, game, kind):
        self.game, self.kind = game, kind
        pad = game.find("HUDLayer/joypadAn")
        self.centre, self.reach = pad.centre, 0.4 * min(pad.width, pad.height)
        self.keys = set()

    def steer(self, forward):
        if self.kind == "keys":
            self.keys = {"W", "A"} if forward else {"A"}
            for key in sorted(self.keys):
                self.game.key_down(key)
            return
        x, y = self.centre
        self.game.touch("down", (x, y))
        angle = math.radians(-40 if forward else -90)
        self.game.touch("move", (x + self.reach * math.sin(angle), y - self.reach * math.cos(angle)))

    def release(self):
        if self.kind == "keys":
            for key in sorted(self.keys):
                self.game.key_up(key)
            return
        self.game.touch("move", self.centre)
        self.game.touch("up", self.centre)


@pytest.mark.parametrize("kind", ["keys", "joypad"])
def test_turning_the_vehicle_in_the_training_leaves_the_drawn_view_where_it_looked(game, server, device, kind):
    enter_training(game, server)
    tap_until_gone(game, f"{CONTENT}/welcome")
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    drive_to(game, server, map_object(game, "select01.sc2"), lambda: task_is(game, "Turn and drive on"))
    size = game.status().size
    start = at_rest(game)
    first = scene(game)
    ahead = first["camera_direction"]
    shown = {name: found["on_screen"] for name, found in first["objects"].items()}
    assert sorted(shown) == sorted(LANDMARKS) and all(shown.values()), shown
    width, height = size
    assert all(0 < x < width and 0 < y < height for x, y in shown.values()), shown
    game.shot("camera/training-before-turning")
    hands = Hands(game, kind)
    step = in_real_time(game)

    def watch(forward, until, what):
        """Steers until `until()`, and a second longer with the hands off, while every landmark shows where the view
        that the lesson began with, taken from where the camera now is, would show it."""
        hands.steer(forward)
        try:
            deadline = time.monotonic() + PATIENCE
            while not until():
                assert time.monotonic() < deadline, f"{what} does not come"
                look(forward)
                step()
        finally:
            hands.release()
        for _ in range(20):
            look(forward)
            step()

    def look(forward):
        now = scene(game)
        for name, found in now["objects"].items():
            expected = where_shown(found["position"], now["camera"], ahead, now["fov"], size)
            assert found["on_screen"] == pytest.approx(expected, abs=1.5), (name, "driving" if forward else "standing")
        # The camera keeps its place behind the vehicle, whichever way the hull points.
        assert math.dist(behind(now), start) < 0.05, (behind(now), start, "driving" if forward else "standing")

    hull = player(server)["yaw"]
    watch(False, lambda: abs(math.remainder(player(server)["yaw"] - hull, math.tau)) > 0.8, "the turn on the spot")
    game.shot("camera/training-turned-on-the-spot")

    moved = player(server)
    watch(True, lambda: math.dist(player(server)["position"], moved["position"]) > 4 and
          abs(math.remainder(player(server)["yaw"] - moved["yaw"], math.tau)) > 0.3, "the turn on the move")
    game.shot("camera/training-turned-on-the-move")
