"""Battles one after another in the same game: back in the garage, the vehicle is free for the next one."""
import json
import pathlib

from harness.battle import fight_battle, report
from harness.garage import enter_garage, wait_for_garage
from harness.program import BUILD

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


def test_on_the_settings_of_play_each_battle_draws_its_own_seed_and_the_log_keeps_it(start_server, start_game):
    # The settings file of `./dev play`, its queue's wait included.
    settings = json.loads((BUILD / "devserver.json").read_text())
    server = start_server(battle_seed=settings["battle_seed"], queue_seconds=1)
    game = start_game(server=server)
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Veteran")
    drawn = []
    for _ in range(2):
        game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
        game.tap("battleButton")
        game.wait_for_screen("BattleScreen")
        game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to be loaded")
        battle = report(server)
        drawn.append(battle["seed"])
        assert f'battle {battle["arena"]}: ' in server.log and f'"seed":{battle["seed"]}' in server.log
        again = json.loads((pathlib.Path(server.resources) / "replays" / f'{battle["arena"]}.json').read_text())
        assert again["seed"] == battle["seed"]
        server.call("arena_finish", winner=1)
        game.wait_for_screen("BattleResultsScreen")
        game.back()
        wait_for_garage(game)
    assert drawn[0] != drawn[1], drawn
