"""Battles one after another in the same game: back in the garage, the vehicle is free for the next one."""
from harness.battle import fight_battle
from harness.garage import enter_garage

BATTLES = 6
BATTLE_SCREEN = "9"


def test_battles_follow_one_another_in_the_same_game(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Veteran")
    for battle in range(BATTLES):
        asked = game.status().screen_requests.get(BATTLE_SCREEN, 0)
        fight_battle(game, server, seed=7 + battle)
        # Each battle's first list of vehicles asks for the battle screen once, however often the screen served.
        assert game.status().screen_requests[BATTLE_SCREEN] == asked + 1, f"battle {battle + 1}"
        # The lock that the battle put on the vehicle is gone as soon as the garage is back; only the Mallet, which
        # the account starts with in a battle, stays locked.
        game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
        assert game.texts().count("In battle") == 1
