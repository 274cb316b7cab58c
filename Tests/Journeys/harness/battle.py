"""Into a battle of the development server, for the journeys of its HUD."""
from .garage import enter_garage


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
