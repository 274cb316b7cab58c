"""What journeys share about the garage."""
from .login import log_in, wait_for_account

CAROUSEL = "voduvList/list"


def wait_for_garage(game):
    """Until the main view is shown and nothing is being loaded."""
    __tracebackhide__ = True
    game.wait_for_screen("GarageScreen")
    game.wait_for("mainControls")
    wait_until_idle(game)


def wait_until_idle(game):
    __tracebackhide__ = True
    game.wait_gone(":FadePopup")
    game.wait_gone("LoadingControl")


def wait_for_garage_of(game, nickname):
    """Until that player is in the garage. Returns the server's description of the session."""
    __tracebackhide__ = True
    session = wait_for_account(game, nickname)
    wait_for_garage(game)
    game.wait_for_text(nickname, below="header")
    return session


def enter_garage(game, nickname="Rookie"):
    """Logs in and returns the game. A player with victories is offered notifications, and declines."""
    wait_for_garage(log_in(game, nickname))
    if game.is_visible("PushNotificationsOfferDialog"):
        game.tap("PushNotificationsOfferDialog/CancelButton")
    return game


def select_vehicle(game, name):
    """Taps the cell with this name, after scrolling to it if need be."""
    strip = game.find(CAROUSEL)

    def is_in_reach():
        return any(strip.x < label.centre[0] < strip.x + strip.width for label in game.find_all(f"{CAROUSEL}/@{name}"))

    for step in [-0.6] * 10 + [0.6] * 10:
        if is_in_reach():
            break
        game.drag(strip.centre, by=(step * strip.width * 0.8, 0))
        game.advance(0.5)
    game.tap(f"{CAROUSEL}/@{name}", force=True)
    game.advance(0.5)  # or the next tap would make a double tap of it
    wait_until_idle(game)


def open_menu(game):
    game.tap("menuButton")
    game.wait_until(lambda: game.is_visible("hangarMenu/menu") and game.find("hangarMenu/menu").x == 0, "the menu")


def owned(server, name):
    """The server's description of one of the player's vehicles."""
    return server.call("player")["player"]["vehicles"][name]


class Wire:
    """The account commands that reach the server from now on."""

    def __init__(self, game):
        self._game = game
        self._commands = []
        game.server.call("account_commands")

    def sent(self, *ids):
        """Those with any of these ids so far, oldest first: id, request, arguments and result."""
        self._commands += self._game.server.call("account_commands")["commands"]
        return [command for command in self._commands if command["id"] in ids]

    def wait_for(self, id, count=1):
        __tracebackhide__ = True
        self._game.wait_until(lambda: len(self.sent(id)) >= count, f"command {id}")
        return self.sent(id)[count - 1]
