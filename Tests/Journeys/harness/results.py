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


def figures_at_rest(game):
    """Every rolling digit of the personal page shows one cell squarely in its window: the figures have counted up."""
    digits = [c for root in game.tree("PersonalPage") for c in root.walk() if c.type == "UIAnimatedDigit"]
    return bool(digits) and all(cell.y == digit.y for digit in digits for cell in digit.children
                                if cell.name == "Value1")


def figure(amount):
    """An amount as the game writes it, its digits grouped by three."""
    return f"{amount:,}".replace(",", " ")
