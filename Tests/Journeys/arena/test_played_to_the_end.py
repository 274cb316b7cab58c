"""Battles played with the player's own hands only, to each of their ends: the server's lone bot stands still ahead to be
destroyed, is bidden to fire at the player until he is destroyed, or waits with him for the time to run out."""
import math
import time

from harness.battle import be_destroyed_by, gone_to_results, player, report, shoot_until_dead, vehicle
from harness.garage import enter_garage, wait_for_garage
from harness.program import PATIENCE
from harness.server import ServerError

BATTLE, AFTER_BATTLE = 3, 4


def into_battle(game, server, battle=300, team=1):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=3, countdown=3, battle=battle, results=2, team=team)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: report(server)["period"] == BATTLE, "the battle to begin", timeout=2 * PATIENCE)
    return next(v for v in report(server)["vehicles"] if v["bot"])


def battle_scene(game):
    scene = game.call("battle_scene")
    assert scene, f"the battle scene gone, on {game.screen}"
    return scene


def results_say(game, *texts):
    game.wait_for_screen("BattleResultsScreen")
    for text in texts:
        game.wait_for_text(text, below="Banner")
    game.back()
    wait_for_garage(game)


def test_a_battle_won_by_destroying_the_last_enemy(game, server):
    bot = into_battle(game, server)
    # The bot stands broadside a short drive ahead, rather than at its far base, which a slow build would take minutes
    # to find and reach.
    server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    me = player(server)
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=bot["id"], x=x + 60 * math.sin(me["yaw"]),
                z=z + 60 * math.cos(me["yaw"]), yaw=me["yaw"] + math.pi / 2)
    shoot_until_dead(game, server, bot["name"])
    # The game leaves the battle as soon as its results come: their details count the kill, the player's one.
    game.wait_for_screen("BattleResultsScreen")
    game.tap("Tabs/Details")
    game.wait_until(lambda: game.texts("StatisticsPage/DamagedAndKills")[-1].split("/")[-1] == "1", "the kill")
    game.tap("Tabs/Personal")
    results_say(game, "Victory!", "All enemy vehicles destroyed")


def test_a_battle_lost_by_being_destroyed_shows_the_view_after_death(game, server):
    # Two a side, so that the battle goes on after the player's death while the view after it is watched: the ally
    # waits off to the player's side, out of the line of fire, the second enemy at its base, and the ally falls to the
    # server once the view has been seen.
    into_battle(game, server, team=2)
    me = player(server)
    x, _, z = me["position"]
    others = [v for v in report(server)["vehicles"] if v["bot"]]
    bot = next(v for v in others if v["team"] != me["team"])
    ally = next(v for v in others if v["team"] == me["team"])
    for idle in (v for v in others if v["id"] != bot["id"]):
        server.call("arena_vehicle", action="freeze", vehicle=idle["id"])
    server.call("arena_vehicle", action="move", vehicle=ally["id"], x=x + 40 * math.cos(me["yaw"]),
                z=z - 40 * math.sin(me["yaw"]))
    be_destroyed_by(game, server, bot)
    # The bot would turn on the ally next, and its end would end the battle before the view after death is seen.
    server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    # The server has it first: the view after death starts once the game has heard of the kill.
    game.wait_until(lambda: not any(v["player"] and v["alive"] for v in battle_scene(game)["vehicles"]),
                    "the game to show the player's vehicle destroyed")
    before = battle_scene(game)["camera"]
    game.wait_until(lambda: battle_scene(game)["camera"] != before,
                    "the view after death to move away from the wreck")
    game.advance(1.5)
    game.shot("arena/destroyed")
    assert vehicle(server, ally["name"])["alive"]
    server.call("arena_vehicle", action="kill", vehicle=ally["id"])
    results_say(game, "Defeat", "All allied vehicles destroyed")


def test_a_battle_that_runs_out_of_time_is_a_draw(game, server):
    bot = into_battle(game, server, battle=20)
    server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    end = time.monotonic() + 60

    def over():
        try:
            return report(server)["period"] == AFTER_BATTLE
        except ServerError:
            return gone_to_results(game)

    while not over():
        assert time.monotonic() < end, "the time to run out"
        game.advance(0.5)
    results_say(game, "Draw", "Time is up")
