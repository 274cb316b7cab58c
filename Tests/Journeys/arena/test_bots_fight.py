"""A whole battle against the server's bots, from the battle button through its results back to the garage."""
from harness.garage import enter_garage, owned, select_vehicle, wait_for_garage
from harness.program import PATIENCE

BATTLE, AFTER_BATTLE = 3, 4


def battle(server):
    return server.call("arena_report")["battle"]


def test_the_bots_fight_and_the_player_comes_back_to_the_garage(game, server):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", seed=5, waiting=20, countdown=3, battle=40, results=3)
    enter_garage(game)
    select_vehicle(game, "Siskin")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: battle(server)["period"] == BATTLE, "the battle to begin", timeout=2 * PATIENCE)

    # The bots of both teams drive off toward the other's base, and the shells fly once they are near enough.
    game.wait_until(lambda: any(v["hits"] > 0 for v in battle(server)["vehicles"]), "a hit", timeout=2 * PATIENCE)
    assert any(v["speed"] != 0 for v in battle(server)["vehicles"] if v["bot"])
    game.shot("arena/bots-fighting")

    game.wait_until(lambda: battle(server)["period"] == AFTER_BATTLE, "the end of the battle", timeout=3 * PATIENCE)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
    assert owned(server, "Siskin")["lock"] == 0
