"""The way back from a battle to its results."""

GARAGE, CONNECTING = 2, 28


def return_from_battle(game, server, **result):
    """A screen of another group stands in for the battle, so that the garage is loaded afresh."""
    game.call("show_screen", id=CONNECTING)
    game.wait_for_screen(CONNECTING)
    game.call("battle_ended", arena=server.call("battle_result", **result)["arena"])
    game.call("show_screen", id=GARAGE)
