"""A whole battle against the server's bots, from the battle button back to the garage."""
from harness.garage import enter_garage, owned, select_vehicle, wait_for_garage

BATTLE, AFTER_BATTLE = 3, 4


def battle(server):
    return server.call("arena_report")["battle"]


def test_the_bots_fight_and_the_player_comes_back_with_the_results(game, server):
    server.call("arena", seed=5, waiting=20, countdown=3, battle=40, results=3)
    enter_garage(game)
    select_vehicle(game, "Siskin")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: battle(server)["period"] == BATTLE, "the battle to begin", timeout=60)

    # The bots of both teams drive off toward each other's base, and the first shells fly.
    game.wait_until(lambda: any(v["shots"] > 0 for v in battle(server)["vehicles"]), "a shot", timeout=60)
    report = battle(server)
    assert any(v["speed"] != 0 for v in report["vehicles"] if v["bot"])
    game.shot("arena/bots-fighting")

    game.wait_until(lambda: battle(server)["period"] == AFTER_BATTLE, "the end of the battle", timeout=90)
    wait_for_garage(game)
    assert owned(server, "Siskin")["lock"] == 0
    assert game.screen == "GarageScreen"
