"""The way back from a battle to its results."""

GARAGE, CONNECTING = 2, 28


def come_back(game, arena):
    """A screen of another group stands in for the battle, so that the garage is loaded afresh."""
    game.call("show_screen", id=CONNECTING)
    game.wait_for_screen(CONNECTING)
    game.call("battle_ended", arena=arena)
    game.call("show_screen", id=GARAGE)


def return_from_battle(game, server, **result):
    """The server records the battle; returns its arena."""
    arena = server.call("battle_result", **result)["arena"]
    come_back(game, arena)
    return arena
