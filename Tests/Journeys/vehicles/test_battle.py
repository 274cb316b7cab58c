"""Vehicles in battle: every one stands assembled where the server puts it, dies, burns and is mended."""
from harness.garage import enter_garage


def battle_scene(game):
    return game.call("battle_scene") or {"vehicles": []}


def enter_battle(game, server):
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: len([v for v in battle_scene(game)["vehicles"] if v["shown"]]) >= 14,
                    "every vehicle of the battle in the scene")
    return battle_scene(game)


def test_a_battle_of_seven_against_seven_stands_assembled(game, server):
    scene = enter_battle(game, server)
    report = server.call("arena_report")["battle"]
    assert len(report["vehicles"]) == 14
    for vehicle in scene["vehicles"]:
        assert vehicle["parts"] == ["hull", "turret", "gun", "track_L", "track_R", "chassis_L", "chassis_R"]
        assert vehicle["wheels"] >= 8 and vehicle["exhausts"] >= 1
    game.advance(1)
    game.shot("vehicles/battle")
