"""Into a battle of the development server, for the journeys of its HUD."""
from .garage import enter_garage, wait_for_garage


def report(server):
    """The server's view of the battle: its period, vehicles and the player's calls."""
    return server.call("arena_report")["battle"]


def enter_battle(game, server):
    """On SaltFlats with bots, until the battle runs."""
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")


def fight_battle(game, server, seed=7):
    """From the garage into a battle that the server ends as soon as it is loaded; back in the garage after its
    results."""
    __tracebackhide__ = True
    server.call("arena", map="salt_flats", seed=seed, countdown=0)
    game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to be loaded")
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
