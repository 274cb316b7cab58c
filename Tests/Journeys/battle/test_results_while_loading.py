"""Results that reach the game while its battle still loads."""
from harness.garage import enter_garage, wait_for_garage

AFTER_BATTLE = 4


def test_results_that_come_while_the_battle_loads_take_the_player_out_as_soon_as_it_shows(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    # The server would keep the player in the finished battle for far longer than any wait here.
    server.call("arena", map="pine_ridge", results=600)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_until(lambda: game.screen == "ArenaLoadingScreen", "the loading screen")
    server.call("arena_finish", winner=1)
    assert server.call("arena_report")["battle"]["period"] == AFTER_BATTLE
    assert game.screen == "ArenaLoadingScreen"

    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
