"""Battles one after another in the same game: back in the garage, the vehicle is free for the next one."""
from harness.garage import enter_garage, wait_for_garage


def report(server):
    return server.call("arena_report")["battle"]


def start_battle(game, server):
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to be loaded")


def finish_battle(game, server):
    """The server ends the battle at once; its results, then the garage, follow."""
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)


def test_a_second_battle_starts_and_loads_after_the_first_has_ended(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    start_battle(game, server)
    finish_battle(game, server)

    # The lock that the battle put on the vehicle is gone from the garage as soon as it is back.
    game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
    assert game.texts().count("In battle") == 1, "only the Mallet, which the account starts with in a battle"

    server.call("arena", map="salt_flats", seed=8, countdown=0)
    start_battle(game, server)
    finish_battle(game, server)
