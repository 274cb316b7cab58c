"""Where the player's vehicle is headed: arrows on the ground round it in the arcade view, and in the sniper view the
indicator's silhouette, which turns its turret with the real one."""
import math

from harness.battle import enter_battle

STICK_X, STICK_Y = 8, 9  # the gamepad's left stick


def arrows(game):
    return (game.call("battle_scene") or {}).get("arrows") or {}


def indicator(game):
    return (game.call("battle_scene") or {}).get("tank_direction") or {}


def own_turret_yaw(game):
    scene = game.call("battle_scene") or {"vehicles": []}
    return next(vehicle["turret_yaw"] for vehicle in scene["vehicles"] if vehicle["player"])


def same_angle(a, b):
    return abs(math.remainder(a - b, 2 * math.pi)) < 0.02


def test_a_slight_push_forward_right_shows_curved_arrows_of_eight_elements_one_filled(game, server, device):
    enter_battle(game, server)
    game.wait_until(lambda: arrows(game).get("under_player"), "the arrows under the player's vehicle")
    assert not arrows(game)["shown"], "no arrows while the joypad rests"

    # Hardly off rest: the lowest of the sixteen speed levels.
    game.gamepad(STICK_X, 0.06)
    game.gamepad(STICK_Y, 0.06)
    game.wait_until(lambda: arrows(game)["side"] == 3 and arrows(game)["shown"],
                    lambda: f"the arrows forward and right, not {arrows(game)}")
    game.advance(0.5)
    shown = arrows(game)
    assert shown["elements"] == 8 and shown["filled"] == 1, shown
    game.shot("vehicles/arrows")

    # Looking through the gun, the vehicle and its arrows are out of sight; the indicator shows the silhouette with
    # arrows of its own, and its turret turns with the real one.
    assert not indicator(game)["shown"], "no indicator in the arcade view"
    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/sniperSight")
    game.wait_until(lambda: not arrows(game)["shown"], "the arrows hidden in the sniper view")
    game.wait_until(lambda: indicator(game)["shown"] and indicator(game)["follows"], "the indicator")
    game.wait_until(lambda: indicator(game)["arrows"]["shown"] and indicator(game)["arrows"]["side"] == 3,
                    lambda: f"the indicator's arrows forward and right, not {indicator(game)['arrows']}")
    before = own_turret_yaw(game)
    game.drag("battleScene", by=[250, 0], seconds=0.5)
    game.wait_until(lambda: abs(math.remainder(own_turret_yaw(game) - before, 2 * math.pi)) > 0.05,
                    "the turret turned")
    game.advance(0.5)
    game.wait_until(lambda: same_angle(indicator(game)["turret_yaw"], own_turret_yaw(game)),
                    lambda: f"the silhouette's turret at {indicator(game)['turret_yaw']}, the real one at "
                            f"{own_turret_yaw(game)}")
    game.shot("vehicles/sniper-indicator")

    # Back in the arcade view they show the joypad as it is at once.
    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/arcadeSight")
    game.wait_until(lambda: arrows(game)["shown"] and arrows(game)["side"] == 3, "the arrows back")
    game.gamepad(STICK_X, 0.0)
    game.gamepad(STICK_Y, 0.0)
    game.wait_until(lambda: not arrows(game)["shown"], "the arrows gone with the joypad at rest")
