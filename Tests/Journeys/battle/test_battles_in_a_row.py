"""Battles one after another in the same game: back in the garage, the vehicle is free for the next one."""
from harness.battle import fight_battle
from harness.garage import enter_garage

BATTLES = 6


def test_battles_follow_one_another_in_the_same_game(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Veteran")
    for battle in range(BATTLES):
        fight_battle(game, server, seed=7 + battle)
        # The lock that the battle put on the vehicle is gone as soon as the garage is back; only the Mallet, which
        # the account starts with in a battle, stays locked.
        game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
        assert game.texts().count("In battle") == 1
