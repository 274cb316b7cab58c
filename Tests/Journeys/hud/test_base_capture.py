"""The bars of a base capture come and go with it."""
from harness.battle import enter_battle, freeze_bots, report


def test_a_capture_undone_by_the_capturers_end_takes_its_bar_away_and_leaves_the_other(game, server, device):
    enter_battle(game, server)
    me, enemy = freeze_bots(server)

    # The enemy's base is held at 60 while an enemy stands in the player's base and captures it.
    server.call("arena_base", team=3 - me["team"], points=60)
    x, _, z = next(base for base in report(server)["bases"] if base["team"] == me["team"])["centre"]
    server.call("arena_vehicle", action="move", vehicle=enemy["id"], x=x, z=z)
    game.wait_until(lambda: game.is_visible("ownBase") and game.text("ownBase/points") not in ("", None, "0"),
                    "the own base's capture")
    game.wait_for("enemyBase")
    game.shot("hud/base-capture-both")

    # The capturer is destroyed: its capture is undone, and its bar goes whole, the enemy's staying as it was.
    enemy_bar = game.find("enemyBase").rect
    server.call("arena_vehicle", action="kill", vehicle=enemy["id"], by=me["id"])
    game.wait_gone("ownBase")
    game.advance(1)
    assert not game.is_visible("ownBase"), "an empty bar stays"
    assert game.find("enemyBase").rect == enemy_bar and game.text("enemyBase/points") == "60"
    game.shot("hud/base-capture-reset")
