"""What lies under the camera's aim: an enemy there is outlined, unless it is too near in the sniper view, and a wreck
never counts."""
import math

from harness.battle import enter_battle, freeze_bots, place_before, report


def scene(game):
    return game.call("battle_scene") or {"vehicles": [], "under_aim": -1}


def outlined(game, vehicle):
    return next(shown for shown in scene(game)["vehicles"] if shown["id"] == vehicle["id"])["outline"]["shown"]


def settled(game, server, vehicle, since):
    """The vehicle shown where the server has it, a second of the server's time after it was put there: by then the
    filter has had enough samples of it standing to forget the jump, which it would otherwise carry on along the
    vehicle's heading whenever the game runs ahead of the server's samples."""
    battle = report(server)
    placed = next(v for v in battle["vehicles"] if v["id"] == vehicle["id"])["position"]
    shown = next(v for v in scene(game)["vehicles"] if v["id"] == vehicle["id"])["position"]
    return battle["seconds"] >= since + 1 and math.dist((placed[0], placed[2]), shown[:2]) < 0.3


def test_the_enemy_under_the_aim_is_outlined_but_not_too_near_in_the_sniper_view_and_a_wreck_is_never_aimed_at(
        game, server):
    enter_battle(game, server)
    me, enemy = freeze_bots(server)

    place_before(server, me, enemy, 16)
    game.wait_until(lambda: scene(game)["under_aim"] == enemy["id"], "the enemy under the aim")
    game.wait_until(lambda: outlined(game, enemy), "the enemy outlined")

    # In the sniper view it stays outlined; nine metres off it is still the vehicle under the aim, but not outlined.
    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/sniperSight")
    # The ray under the aim is tested on a clock of its own, ten times a second.
    game.wait_until(lambda: scene(game)["under_aim"] == enemy["id"] and outlined(game, enemy),
                    "the enemy under the sniper's aim, outlined")
    place_before(server, me, enemy, 9)
    moved = report(server)["seconds"]
    game.wait_until(
        lambda: settled(game, server, enemy, moved) and scene(game)["under_aim"] == enemy["id"] and
        not outlined(game, enemy), "the near enemy settled under the aim without an outline")
    game.advance(1)
    assert not outlined(game, enemy), "the outline stays off"

    # Its wreck, where it stood, is no target.
    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/arcadeSight")
    place_before(server, me, enemy, 16)
    game.wait_until(lambda: scene(game)["under_aim"] == enemy["id"], "the enemy under the aim again")
    server.call("arena_vehicle", action="kill", vehicle=enemy["id"])
    game.wait_until(lambda: scene(game)["under_aim"] != enemy["id"], "the wreck to be no target")
    game.advance(1)
    assert scene(game)["under_aim"] != enemy["id"]
