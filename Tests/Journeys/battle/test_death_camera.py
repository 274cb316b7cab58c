"""The player's death: the camera turns to the killer that made the kill, whether allies fight on or the death has
ended the battle, before the results take the player out."""
import math

import pytest

from harness.battle import enter_battle, player, report
from harness.server import ServerError

# The global options' "Vertical camera offset": how far the pivot rises after the player's death.
RISE = 3.0
# A ribbon narrower than this on the screen is lost among the pixels.
THINNEST_SEEN = 2.0


def killer_in_view(game, killer):
    """Whether the killer's hull lies whole within the view, outlined."""
    scene = game.call("battle_scene")
    seen = next((v for v in scene["vehicles"] if v["id"] == killer["id"] and v["shown"]), None)
    if not seen or not seen["on_screen"] or not seen["outline"]["shown"]:
        return False
    view = game.find("battleScene")
    x, y, width, height = seen["on_screen"]
    return view.x <= x and x + width <= view.x + view.width and view.y <= y and y + height <= view.y + view.height


def killer_on_screen(game, killer):
    return next(v for v in game.call("battle_scene")["vehicles"] if v["id"] == killer["id"])["on_screen"]


def drawn_text(text):
    """Where a centred text's letters stand within its control."""
    width, height = text.text_size
    x, y = text.centre
    return x - width / 2, y - height / 2, width, height


def overlaps(one, other):
    x, y, width, height = one
    other_x, other_y, other_width, other_height = other
    return x < other_x + other_width and other_x < x + width and y < other_y + other_height and other_y < y + height


def killed_from_the_side(game, server, team, metres=70, degrees=75):
    """Into a battle of `team` a side where nobody but the player sees the enemy that stands `metres` off, `degrees`
    to the right of his bow, its gun on him; the player hangs on by a few points, and the enemy's next shell destroys
    him. Returns the enemy, and the height of the camera's pivot over the player's vehicle before the shell."""
    enter_battle(game, server, team=team)
    vehicles = report(server)["vehicles"]
    for vehicle in vehicles:
        server.call("arena_vehicle", action="freeze", vehicle=vehicle["id"])
    me = next(vehicle for vehicle in vehicles if not vehicle["bot"])
    killer = next(vehicle for vehicle in vehicles if vehicle["team"] != me["team"])
    x, _, z = me["position"]
    # The allies to the far corner of the field, beyond sight of the enemy.
    far_x, far_z = (-math.copysign(2000, me["position"][axis]) for axis in (0, 2))
    for rank, ally in enumerate(v for v in vehicles if v["team"] == me["team"] and v["bot"]):
        server.call("arena_vehicle", action="move", vehicle=ally["id"], x=far_x + 15 * rank, z=far_z)
    bearing = me["yaw"] + math.radians(degrees)
    server.call("arena_vehicle", action="move", vehicle=killer["id"], x=x + metres * math.sin(bearing),
                z=z + metres * math.cos(bearing), yaw=bearing + math.pi - killer["turret_yaw"])
    game.wait_until(lambda: any(v["id"] == killer["id"] and v["shown"] for v in game.call("battle_scene")["vehicles"]),
                    "the enemy in sight")
    if degrees > 45:
        assert not killer_in_view(game, killer), "the enemy stands beside the view"
    pivot = pivot_height(game, me)

    server.call("arena_vehicle", action="damage", vehicle=me["id"], points=me["health"] - 3)
    server.call("arena_vehicle", action="reload", vehicle=killer["id"], seconds=0.3)
    server.call("arena_vehicle", action="freeze", vehicle=killer["id"], on=False)  # a frozen bot holds its fire

    def destroyed():
        try:
            if not player(server)["alive"]:
                return True
            server.call("arena_vehicle", action="fire", vehicle=killer["id"])
        except ServerError:
            pass  # still loading, or the battle has just ended with the player
        return game.is_visible("nextVehicleButton") or game.is_visible("@Battle finished.")

    game.wait_until(destroyed, "the player destroyed by the enemy's shell")
    return killer, pivot


def pivot_height(game, me):
    """How high the camera's pivot stands over the player's vehicle."""
    scene = game.call("battle_scene")
    own = next(v for v in scene["vehicles"] if v["id"] == me["id"])
    return scene["camera_pivot"][2] - own["position"][2]


@pytest.mark.parametrize("team", [7, 1], ids=["allies-fight-on", "last-of-the-team"])
def test_the_camera_turns_to_the_killer_before_the_battle_goes_on_or_its_results_come(game, server, device, team):
    killer, _ = killed_from_the_side(game, server, team)
    game.wait_until(lambda: killer_in_view(game, killer), "the killer in view")
    assert game.status().screen_name == "BattleScreen"
    if team == 1:
        game.wait_for("UIBeforeBattleCountdown/@Battle finished.")
    game.shot(f"battle/death-camera-{'allies' if team > 1 else 'last'}")
    if team > 1:
        # Allies fight on: the player may watch them.
        game.wait_for("nextVehicleButton")
    else:
        # The death ended the battle: its message keeps clear of the killer and of the plate that names it, and its
        # results follow, once the killer has been seen.
        assert not overlaps(drawn_text(game.find("UIBeforeBattleCountdown/status")), game.find(
            f"uiLayer/vehicle{killer['id']}/VehicleUIObjectMarker").rect)
        assert not overlaps(drawn_text(game.find("UIBeforeBattleCountdown/status")), killer_on_screen(game, killer))
        game.wait_for_screen("BattleResultsScreen")


def on_screen_width(game, half_width, at):
    """How many of the view's points a ribbon of that half width spans at that point of the scene."""
    scene = game.call("battle_scene")
    distance = math.dist(scene["camera"], at)
    return 2 * half_width / (2 * distance * math.tan(math.radians(scene["fov"]) / 2)) * game.find("battleScene").width


def test_a_killer_far_off_sees_the_camera_rise_over_the_wreck_and_its_tracer_drawn_as_far_as_it(game, server, device):
    # Far off, within the player's sight across the field, a little to the right of his bow.
    killer, before = killed_from_the_side(game, server, 7, metres=220, degrees=15)
    me = player(server)
    game.wait_until(lambda: pivot_height(game, me) >= before + RISE - 0.01, "the camera to rise over the wreck")
    ribbon = game.wait_until(lambda: game.call("battle_scene")["death_tracer_ribbon"], "the death tracer")
    assert ribbon["segments"] > 0 and ribbon["alpha"] > 0, ribbon
    # It is seen as far as the killer, and not only beside the wreck.
    start, end = game.call("battle_scene")["death_tracer_ends"]
    far, near = ribbon["half_widths"]
    assert on_screen_width(game, far, start) >= THINNEST_SEEN, ribbon
    assert on_screen_width(game, near, end) >= THINNEST_SEEN, ribbon
    game.shot("battle/death-camera-far", settle=0)
